#pragma once

#include <string>

#include "engine/scene/component.h"

namespace GameHost {

class LuaManager;

/// Binds a script module to its object: the module's "New" makes an instance, whose steps follow the component's.
class BattleLuaBehaviour final : public engine::Component {
public:
    std::string luaScript = "Modules.Battle.Utils.BattleEffect";

    void Describe(engine::Fields& fields) override { fields("luaScript", luaScript); }

    void GetNumberFont(int number) { Forward("GetNumberFont", number); }

private:
    void Awake() override;
    void Start() override;
    void Update() override { Forward("Update"); }
    void OnDestroy() override { Forward("OnDestroy"); }

    void Forward(const char* function, const engine::Value& argument = {});

    engine::Handle<LuaManager> luaManager;
    std::string module;
    engine::ScriptRef self;
};

/// Hands the physics step and the late step to two callbacks.
class MonoEvent final : public engine::Component {
public:
    void SetFixedUpdate(engine::Callback<void()> func) { func_FixedUpdate = std::move(func); }
    void SetLateUpdate(engine::Callback<void()> func) { func_LateUpdate = std::move(func); }

private:
    void FixedUpdate() override { func_FixedUpdate(); }
    void LateUpdate() override { func_LateUpdate(); }

    engine::Callback<void()> func_FixedUpdate, func_LateUpdate;
};

}  // namespace GameHost
