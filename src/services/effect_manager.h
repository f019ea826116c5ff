#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clips/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace GameHost {

/// Plays particle effects by name, the tap effect under each touch, and the click effects of buttons. It lives on
/// `GameMain`'s object, and reuses the instances that it has loaded. An effect that does not load plays nothing.
class EffectManager final : public engine::Component, public engine::SingleInstance<EffectManager> {
public:
    using Loaded = engine::Callback<void(engine::SceneObject*)>;

    /// The click effect's template, below "Prefab/".
    static inline std::string s_ClickEffect;

    /// These give a new instance, or null, and keep nothing.
    engine::SceneObject* LoadEffect(const std::string& resPath);
    void LoadEffect_Async(const std::string& resPath, Loaded callBack);

    /// Positions are in the world. Instances are reused by `name`, wherever they were loaded from.
    void PlayUIEffect(const std::string& name, engine::Vec3 pos);
    void PlayEffectForPath(const std::string& name, const std::string& resPath, engine::Vec3 pos);
    /// `callBack` gets the instance once it is playing, or null.
    void PlayEffectForPath_Async(const std::string& name, const std::string& resPath, engine::Vec3 pos,
                                 Loaded callBack);
    void PlayWareEquipEffect(engine::Vec3 pos);

    /// Only with a `callback` is the effect hidden when it has arrived.
    void LoadAndMoveEffect(const std::string& effect_Name, const std::string& effect_Path,
                           const engine::Transform& startPoint, const engine::Transform& targetPoint, float time,
                           engine::Callback<void()> callback);

    /// Adds one instance to the pool of click effects.
    void LoadUIClickEffect();
    /// A click that finds no idle instance shows nothing, and has one loaded for the next. `bindTarget` may be null.
    void PlayUIClickEffect(engine::Transform* bindTarget, float screenPosX, float screenPosY);

    /// Plays or queues an animation of the object's `SkeletonGraphic`. Returns its duration, after which, in unscaled
    /// time, `callBack` is called.
    float PlaySpineAnim2D(engine::SceneObject* go, const std::string& name, int trackIndex, bool isLoop,
                          engine::Callback<void()> callBack, bool isAdd);

private:
    struct UIClickEffect {
        bool isDestroy = false;  ///< The next instance that is loaded refills this slot.
        bool isUse = false;
        bool isBindTarget = false;
        engine::Handle<engine::SceneObject> go;
        engine::Handle<engine::Transform> transform, bindTarget;
        engine::Handle<engine::Animator> animator;
    };

    void Awake() override;
    void Start() override { Instance = this; }
    void Update() override;

    /// Logs an error the first time that it is missing.
    bool HasRoot();
    engine::SceneObject* FindIdle(const std::string& name);
    engine::SceneObject* FetchUIEffect(const std::string& name, const std::string& path);
    void FetchUIEffect_Async(const std::string& name, const std::string& path, Loaded callBack);
    /// The tap effect.
    void PlayClickEffect();
    void AddClickEffect(engine::SceneObject& instance);
    /// Hides a click effect under the root.
    void Park(engine::SceneObject& instance);

    engine::Handle<engine::UIRect> root;
    engine::Handle<engine::Camera> uiCamera;
    std::map<std::string, std::vector<engine::Handle<engine::SceneObject>>> dictUIEffect;
    std::string uiEffectPath = "Effects/Prefabs/UI/";
    engine::Handle<engine::Camera> guiCamera;
    engine::Handle<engine::Canvas> canvas;
    std::vector<UIClickEffect> _uiClickEffectList;
    bool reportedRoot_ = false, reportedCamera_ = false;
};

}  // namespace GameHost
