#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"
#include "src/core/game_settings.h"

namespace GameHost {

/// The start-up component: it adds the managers to its own object, and starts the scripts at the end of the first
/// frame.
class GameMain final : public GameSettings {
public:
    /// Set on creation, a step earlier than `Instance`.
    static inline engine::Handle<GameMain> s_Instance;

    std::vector<engine::Handle<engine::SceneObject>> ListDontRelease;
    VersionType_Type enum_WebUrl = VersionType_Type::Run_Android;
    engine::Ref<engine::TextAsset> ab_Lua_Base;  ///< The bytes of the embedded base script bundle.

    void Describe(engine::Fields& fields) override;

    engine::SceneObject* GetGameObj_DontRelease(const std::string& name) const;

private:
    void Awake() override;
    void Start() override;

    engine::Routine InitNotch();
    void Init();
};

/// Keeps its object across scene changes.
class DontRelease final : public engine::Component {
    void Awake() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace GameHost
