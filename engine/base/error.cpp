/*
 * Shortens a type's runtime name for messages, falling back to the raw name when it cannot be
 * demangled.
 */
#include "engine/base/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Template arguments go first, since they may hold "::" themselves: "engine::Box<std::string>"
    // becomes "engine::Box", then "Box".
    name = name.substr(0, name.find('<'));
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
