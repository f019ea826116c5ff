#include "src/startup/lua_manager.h"

#include "bindings/bindings.h"
#include "src/startup/script_behaviours.h"

using namespace GameHost;
using engine::VarArgs;

BINDINGS(lua) {
    lua.Class<LuaManager, engine::Component>("GameHost.LuaManager")
        .ReadOnlyStaticField("Instance", &LuaManager::Instance)
        .Function("GetInstance", &LuaManager::GetInstance)
        .Method("InitStart", &LuaManager::InitStart)
        .Method("DoFile", &LuaManager::DoFile, {"filename"})
        .Method("LuaDoFile", &LuaManager::LuaDoFile, {"scriptName"})
        .Method("LuaDoFile_NetWork", &LuaManager::LuaDoFile_NetWork, {"fileName"})
        .Method("CheckLuaFile", &LuaManager::CheckLuaFile, {"fileName"})
        .Method("CallFunction",
                [](LuaManager& self, std::string name, VarArgs args) { return self.CallFunction(name, args.values); },
                {"funcName", "args"})
        .Method("LuaCall",
                [](LuaManager& self, std::string module, std::string name, VarArgs args) {
                    return self.LuaCall(module, name, args.values);
                },
                {"module", "name", "args"})
        .Method("LuaGetFunction", &LuaManager::LuaGetFunction, {"module", "func"})
        .Method("LuaGetTable", &LuaManager::LuaGetTable, {"name"})
        .Method("LuaReleaseTable", [](LuaManager& self, engine::Value table) { self.LuaReleaseTable(table); },
                {"table"})
        .Method("LuaGC", &LuaManager::LuaGC)
        .Method("Close", &LuaManager::Close);

    lua.Class<MonoEvent, engine::Component>("MonoEvent")
        .Method("SetFixedUpdate", &MonoEvent::SetFixedUpdate, {"func"})
        .Method("SetLateUpdate", &MonoEvent::SetLateUpdate, {"func"});

    lua.Static("GameHost.LuaHelper").Function("GetType", &LuaHelper::GetType, {"classname"});
}
