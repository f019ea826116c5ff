#pragma once

#include <optional>
#include <string>

#include "engine/base/values/value.h"

namespace GameHost {

/// How the host reaches scripts by name. `LuaManager` is the one implementation; it opens and closes the route.
///
/// A call gives the script's results. It gives nothing when the VM is closed, the function is missing, or it fails,
/// which is logged with its traceback.
class ScriptRoute {
public:
    /// Null while there is no `LuaManager`.
    static ScriptRoute* Find() { return current_.Get(); }

    /// By dotted name. A missing function is logged as a warning.
    virtual std::optional<engine::Values> CallFunction(const std::string& funcName, const engine::Values& args) = 0;
    virtual std::optional<engine::Values> LuaCall(const std::string& module, const std::string& name,
                                                  const engine::Values& args) = 0;
    /// Null when there is none. The reference is released with its last copy.
    virtual engine::ScriptRef LuaGetFunction(const std::string& module, const std::string& func) = 0;

    /// These throw `Error` when the script is missing or fails.
    virtual std::optional<engine::Values> LuaDoFile(const std::string& scriptName) = 0;
    virtual void LuaDoFile_NetWork(const std::string& fileName) = 0;

    virtual void LuaGC() = 0;

protected:
    virtual ~ScriptRoute() = default;
    void OpenRoute() { current_ = this; }

private:
    static inline engine::Handle<ScriptRoute> current_;
};

namespace Util {

/// Calls the script function `module`.`func`, looking it up anew each time.
std::optional<engine::Values> CallMethod(const std::string& module, const std::string& func,
                                         const engine::Values& args = {});

}  // namespace Util
}  // namespace GameHost
