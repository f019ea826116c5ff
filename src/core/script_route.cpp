/*
 * Joins the two names with a dot and calls through the current route, giving nothing when there is
 * none.
 */
#include "src/core/script_route.h"

namespace GameHost {

std::optional<engine::Values> Util::CallMethod(const std::string& module, const std::string& func,
                                               const engine::Values& args) {
    ScriptRoute* route = ScriptRoute::Find();
    return route ? route->CallFunction(module + '.' + func, args) : std::nullopt;
}

}  // namespace GameHost
