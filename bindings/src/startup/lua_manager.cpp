/*
 * Exposes the owner of the Lua state to scripts, together with a component that forwards engine
 * steps to callbacks and a lookup of host classes by name. `InitStart` runs the main script and
 * its `Main` function first and starts the looper after them, so nothing driven by the looper runs
 * while they do. Running a file raises an error on failure, whereas calling a function by name
 * logs the failure and gives nil. `Close` is final: there is no way back to a working state
 * afterwards.
 */
#include "src/startup/lua_manager.h"

#include "bindings/bindings.h"
#include "src/startup/script_behaviours.h"

using namespace GameHost;
using engine::VarArgs;

// The lambdas here unpack `VarArgs`, so that a script's trailing arguments reach the native call
// as one list of values.
BINDINGS(lua) {
    // Outside mode 0 the base bundle is searched before the writable root, so a script saved under
    // a name that the bundle also has is not the one that runs. A nil from `CallFunction` can mean
    // a missing function, a failed one or a closed state; the first two can be told apart in the
    // log.
    lua.Class<LuaManager, engine::Component>(
           "GameHost.LuaManager",
           "Owns the one Lua state, from its component's creation until `Close`; a second one destroys its own object "
           "at once. Scripts are found by the resource mode: in mode 0 in the game's script folders, otherwise in the "
           "base script bundle, the writable root, \"ab_lua\" and \"ab_config\", in that order.")
        .ReadOnlyStaticField("Instance", &LuaManager::Instance, "The one `LuaManager`, or nil.")
        .Function("GetInstance", &LuaManager::GetInstance, {}, "The same as `Instance`.")
        .Method("InitStart", &LuaManager::InitStart, {},
                "Runs \"Main.lua\" and its global function `Main` (if there is one), then starts the looper that "
                "drives `Looper` and the routines. A missing or failing script, a failing `Main` and a closed state "
                "are errors. The host calls it at start-up.")
        .Method("DoFile", &LuaManager::DoFile, {"filename"},
                "Runs the script `filename` (\".lua\" may be left out), and returns nothing. A missing or failing "
                "script is an error; once the state is closed it does nothing.")
        .Method("LuaDoFile", &LuaManager::LuaDoFile, {"scriptName"},
                "Runs the script `scriptName` and returns its results as a plain array; nil once the state is closed. "
                "A missing or failing script is an error.")
        .Method("LuaDoFile_NetWork", &LuaManager::LuaDoFile_NetWork, {"fileName"},
                "The same as `DoFile`; a script saved in the writable root is found there.")
        .Method("CheckLuaFile", &LuaManager::CheckLuaFile, {"fileName"},
                "Whether `DoFile` would find the script; logs nothing.")
        .Method(
            "CallFunction",
            [](LuaManager& self, std::string name, VarArgs args) { return self.CallFunction(name, args.values); },
            {"funcName", "args"},
            "Calls the global function of the dotted name `funcName` (\"Net.Proto.Send\"), looked up anew each time, "
            "and returns its results as a plain array. Nil when the function is missing (a warning in the log), when "
            "it fails (logged with its traceback) and once the state is closed.")
        .Method(
            "LuaCall",
            [](LuaManager& self, std::string module, std::string name, VarArgs args) {
                // `LuaCall` with "Net.Proto" and "Send" looks up "Net.Proto.Send". As a missing
                // function gives nil without a warning, it suits optional hooks, but a misspelt
                // name goes unnoticed.
                return self.LuaCall(module, name, args.values);
            },
            {"module", "name", "args"},
            "The same as `CallFunction(module .. \".\" .. name, ...)`, without a warning for a missing function.")
        .Method("LuaGetFunction", &LuaManager::LuaGetFunction, {"module", "func"},
                "The function `module`.`func`, or nil when that is missing or no function.")
        .Method("LuaGetTable", &LuaManager::LuaGetTable, {"name"},
                "The table of the dotted global name `name`, or nil when that is missing or no table.")
        .Method(
            "LuaReleaseTable", [](LuaManager& self, engine::Value table) { self.LuaReleaseTable(table); }, {"table"},
            "Does nothing: a table is freed once nothing refers to it.")
        .Method("LuaGC", &LuaManager::LuaGC, {},
                "Runs a full garbage collection, which also reclaims the host objects that only unreachable script "
                "values held.")
        .Method("Close", &LuaManager::Close, {},
                "Stops the looper and this component's routines, and closes the Lua state for good: later calls into "
                "scripts give nil. Destroying the component does it too.");

    // There is one slot for each step, so a second `SetLateUpdate` on the same component drops the
    // first callback instead of adding to it.
    lua.Class<MonoEvent, engine::Component>("MonoEvent",
                                            "Hands its object's physics step and late step to two script callbacks.")
        .Method("SetFixedUpdate", &MonoEvent::SetFixedUpdate, {"func"},
                "`func()` runs at each physics step, in place of any earlier one; nil stops it.")
        .Method("SetLateUpdate", &MonoEvent::SetLateUpdate, {"func"},
                "`func()` runs at each late step of a frame, after every update, in place of any earlier one; nil "
                "stops it.");

    // An unknown name gives nil rather than an error, so the caller has to check the result before
    // indexing it.
    lua.Static("GameHost.LuaHelper", "Looks up the host's classes by name.")
        .Function("GetType", &LuaHelper::GetType, {"classname"},
                  "The class table of the game's own class of that full name, as this reference gives it "
                  "(\"GameHost.ResourceManager\", but \"NetWork\", which has no namespace); nil for an engine "
                  "class, a wrong namespace or a name there is none of.");
}
