/*
 * Collects the describing functions that bindings files enrol during static initialisation, and
 * later runs them in the order of their paths, telling the binder each file's folder first.
 */
#include "bindings/bindings.h"

#include "engine/base/files.h"

namespace bindings {
namespace {

// A static inside the function exists from the first call on, whichever file's initialiser runs
// first. The keys only view the names, so these must outlive the map, as __FILE__ does.
auto& Blocks() {
    static std::multimap<std::string_view, void (*)(engine::Binder&)> blocks;
    return blocks;
}

}  // namespace

bool Enrol(const char* file, void (*describe)(engine::Binder&)) {
    constexpr std::string_view kRoot = "bindings/";
    const std::string_view path = file;
    const size_t root = path.rfind(kRoot);
    // "/work/bindings/engine/a.cpp" is kept as "engine/a.cpp"; a path without the root keeps only
    // its file name.
    Blocks().emplace(root == std::string_view::npos ? engine::FileName(path) : path.substr(root + kRoot.size()),
                     describe);
    return true;
}

void RegisterAll(engine::Binder& lua) {
    for (const auto& [file, describe] : Blocks()) {
        lua.SetFolder(std::string(engine::ParentFolder(file)));
        describe(lua);
    }
}

}  // namespace bindings
