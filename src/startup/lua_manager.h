#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "src/core/script_route.h"

namespace engine {
class Binder;
class ScriptLooper;
class Vm;
}  // namespace engine

namespace GameHost {

/// Owns the one Lua state, from its own creation until `Close`.
class LuaManager final : public engine::Component, public engine::SingleInstance<LuaManager>, public ScriptRoute {
public:
    /// Describes the bound classes; set by the application before the first scene is loaded.
    static inline std::function<void(engine::Binder&)> registerBindings;

    /// Runs "Main.lua" and its function "Main", and starts the looper. Throws `Error` when either fails.
    void InitStart();
    void Close();

    void DoFile(const std::string& filename) { LuaDoFile(filename); }
    std::optional<engine::Values> LuaDoFile(const std::string& scriptName) override;
    void LuaDoFile_NetWork(const std::string& fileName) override { LuaDoFile(fileName); }
    bool CheckLuaFile(const std::string& fileName) const;

    std::optional<engine::Values> CallFunction(const std::string& funcName, const engine::Values& args) override;
    std::optional<engine::Values> LuaCall(const std::string& module, const std::string& name,
                                          const engine::Values& args) override;
    engine::ScriptRef LuaGetFunction(const std::string& module, const std::string& func) override;
    engine::ScriptRef LuaGetTable(const std::string& name) const;
    void LuaReleaseTable(engine::Value& table) const { table = {}; }
    void LuaGC() override;

private:
    void Awake() override;
    void OnDestroy() override;

    /// Null for another kind of value, and when the lookup could not run, which `failed` then tells.
    engine::ScriptRef Lookup(const std::string& dottedName, bool function, bool* failed = nullptr) const;

    engine::Ref<engine::Vm> lua;
    engine::Handle<engine::ScriptLooper> loop;
};

namespace LuaHelper {

/// The host's own class with that full name, as scripts know it; nil when there is none.
engine::Value GetType(const std::string& classname);

}  // namespace LuaHelper
}  // namespace GameHost
