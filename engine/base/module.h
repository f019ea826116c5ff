#pragma once

#include <string_view>

namespace engine {

/// What the entry of the module `name` returns. Throws `Error` when it cannot be loaded. Any thread may call it.
const void* OpenModule(std::string_view name);

/// The interface of a module: a shared library beside the executable, made by `mirelake_module`. Modules hold the code
/// that links large libraries, which would slow every start of the host. One is loaded when it is first asked for, and
/// stays. `Interface::kModuleName` names it.
///
/// A module sees none of the host's symbols, so its interface uses only virtual functions and header-only types, and it
/// throws standard exceptions.
template <class Interface>
const Interface& LoadModule() {
    static const auto* const loaded = static_cast<const Interface*>(OpenModule(Interface::kModuleName));
    return *loaded;
}

}  // namespace engine

/// Makes a module's entry, once, outside any namespace.
#define ENGINE_MODULE(Interface, Implementation)                                  \
    extern "C" __attribute__((visibility("default"))) const void* ModuleEntry() { \
        static const Implementation implementation;                               \
        return static_cast<const Interface*>(&implementation);                    \
    }
