/*
 * Loads a module's shared library from the running executable's own folder and returns what its
 * entry function gives.
 */
#include "engine/base/module.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/base/error.h"

namespace engine {

const void* OpenModule(std::string_view name) {
    // The link leads to the binary itself, so the working directory does not matter.
    const auto path =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename(fmt::format("mirelake-{}.so", name));
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "ModuleEntry") : nullptr;
    if (!entry) throw Error("the module \"{}\" cannot be loaded: {}", name, dlerror());
    return reinterpret_cast<const void* (*)()>(entry)();
}

}  // namespace engine
