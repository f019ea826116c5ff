#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

/// Bad input or misuse that the host survives. Inside a bound member it becomes a script error that names class and
/// member; inside a step of the frame it is logged, and the frame goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The name of a class without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
