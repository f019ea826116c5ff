#include "src/startup/lua_manager.h"

#include "engine/device/application.h"
#include "engine/scene/scene_object.h"
#include "engine/script/vm.h"
#include "src/core/game_settings.h"
#include "src/startup/lua_file_utils.h"

namespace GameHost {

using engine::ScriptRef;
using engine::Values;

ENGINE_COMPONENT(LuaManager);

void LuaManager::Awake() {
    engine::LogInfo("LuaManager Awake");
    if (Instance) return GetObject().DestroyNow();
    Instance = this;
    OpenRoute();

    engine::Binder binder;
    if (registerBindings) registerBindings(binder);
    lua = engine::New<engine::Vm>(std::move(binder), *this);
    LuaFileUtils::Instance().searchPaths = {LuaConst::luaResDir()};
}

void LuaManager::OnDestroy() { Close(); }

void LuaManager::InitStart() {
    if (!lua) {
        engine::LogError("InitLuaPath lua == null");
        throw engine::Error("the Lua state is closed");
    }
    if (GameSettings::DebugMode == E_DebugMode::Local_Resouece) {
        LuaFileUtils::Instance().searchPaths = {LuaConst::luaResDir(), LuaConst::luaDir(), LuaConst::bindingDir(),
                                                LuaConst::KZ_LuaDir(),
                                                engine::Application::Get().DataPath() + "/Scripts"};
    }
    lua->Start([](const std::string& name) { return LuaFileUtils::Instance().ReadFile(name); });

    lua->Run("Main.lua");
    if (const ScriptRef main = Lookup("Main", true); main && !main->Call({})) throw engine::Error("Main failed");

    // The scripts may have closed the state already.
    if (!lua || loop) return;
    loop = &GetObject().AddComponent<engine::ScriptLooper>();
    loop->vm = lua;
}

void LuaManager::Close() {
    engine::LogInfo("lua Close");
    if (loop) loop->DestroyNow();
    if (lua) lua->Close();
    StopAllRoutines();
}

std::optional<Values> LuaManager::LuaDoFile(const std::string& scriptName) {
    return lua ? std::optional(lua->Run(scriptName)) : std::nullopt;
}

bool LuaManager::CheckLuaFile(const std::string& fileName) const {
    return LuaFileUtils::Instance().CheckLuaFile(fileName);
}

std::optional<Values> LuaManager::CallFunction(const std::string& funcName, const Values& args) {
    bool failed = false;
    const ScriptRef function = Lookup(funcName, true, &failed);
    // A lookup that failed has logged why.
    if (lua && !function && !failed) engine::LogWarning("there is no script function {}", funcName);
    return function ? function->Call(args) : std::nullopt;
}

std::optional<Values> LuaManager::LuaCall(const std::string& module, const std::string& name, const Values& args) {
    const ScriptRef function = LuaGetFunction(module, name);
    return function ? function->Call(args) : std::nullopt;
}

ScriptRef LuaManager::LuaGetFunction(const std::string& module, const std::string& func) {
    return Lookup(module + '.' + func, true);
}

ScriptRef LuaManager::LuaGetTable(const std::string& name) const { return Lookup(name, false); }

void LuaManager::LuaGC() {
    if (lua) lua->CollectGarbage();
}

ScriptRef LuaManager::Lookup(const std::string& dottedName, bool function, bool* failed) const {
    engine::Value found;
    if (lua && !engine::Guarded(dottedName, [&] { found = lua->Lookup(dottedName); }) && failed) *failed = true;
    const auto* script = found.If<ScriptRef>();
    return script && (function ? (*script)->IsFunction() : (*script)->IsTable()) ? *script : nullptr;
}

engine::Value LuaHelper::GetType(const std::string& classname) {
    engine::Vm& vm = engine::Vm::Get();
    const std::string name = classname.substr(classname.rfind('.') + 1);
    if (const engine::BoundClass* bound = vm.Bindings().Find(name)) {
        return bound->folder.starts_with("src/") && bound->FullName() == classname ? vm.ClassTable(name)
                                                                                   : engine::Value();
    }
    // A component that is not bound can still be added and searched for by its class.
    const engine::ComponentClass* component = engine::ComponentClass::Find(name);
    const bool isOurs =
        component && std::string_view(component->type.id.name()).find(GameSettings::AppName) != std::string_view::npos;
    return isOurs && (classname == name || classname == "GameHost." + name) ? vm.ClassTable(name) : engine::Value();
}

}  // namespace GameHost
