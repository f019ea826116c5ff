#include "src/startup/script_behaviours.h"

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/scene/transform.h"
#include "src/startup/lua_manager.h"

namespace GameHost {

ENGINE_COMPONENT(BattleLuaBehaviour);
ENGINE_COMPONENT(MonoEvent);

void BattleLuaBehaviour::Awake() {
    luaManager = LuaManager::Instance;
    if (luaScript.empty()) return;
    const std::string path = engine::ReplaceAll(luaScript, ".", "/");
    module = engine::FileName(path);
    engine::LogInfo(" module: {} this.luaScript: {}.lua", module, path);

    luaManager->LuaDoFile(path + ".lua");
    const std::optional<engine::Values> results = luaManager->LuaCall(module, "New", {});
    const auto* made = results && !results->empty() ? results->front().If<engine::ScriptRef>() : nullptr;
    if (made && (*made)->IsTable()) self = *made;
    Forward("Awake", &GetTransform());
}

void BattleLuaBehaviour::Start() { Forward("Start", &GetTransform()); }

void BattleLuaBehaviour::Forward(const char* function, const engine::Value& argument) {
    if (!self || !self->IsAlive() || !luaManager) return;
    luaManager->LuaCall(module, function, argument.IsNil() ? engine::Values{self} : engine::Values{self, argument});
}

}  // namespace GameHost
