#pragma once

#include <array>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace GameHost {

/// Scenery that changes as one when a collider on this component's object stands between camera and player.
class ObstructGroup : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> listObj;
    float ChangeAlpha = 0.3f;

    void Describe(engine::Fields& fields) override { fields("listObj", listObj)("ChangeAlpha", ChangeAlpha); }

protected:
    ObstructGroup() = default;
};

/// A group that `ObstructAlpha` fades to `ChangeAlpha`.
class ObstructAlphaObject final : public ObstructGroup {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> list;  ///< One for each of `listObj`.

private:
    void Awake() override;
};

/// A group that `RaycastCheck` hides.
class ObstructObject final : public ObstructGroup {
    void Awake() override {
        std::erase_if(listObj, [](const auto& object) { return !object; });
    }
};

/// On an object tagged "Cave": what the scripts are told while the camera looks through it.
class CaveObject final : public engine::Component {
public:
    float data = 0;

    void Describe(engine::Fields& fields) override { fields("data", data); }
};

/// Every tenth frame, changes the groups on the line from the camera to the player, and restores those that have left
/// it.
class OcclusionCheck : public engine::Component {
protected:
    OcclusionCheck() = default;

    /// Once a frame while the check is switched on.
    void Step(const engine::SceneObject* camera, const engine::SceneObject* player);
    /// Restores nothing.
    virtual void Forget() {
        listShow.clear();
        listShow_2.clear();
    }

    /// The group of a hit object, unless that is empty.
    virtual ObstructGroup* GroupOf(engine::SceneObject& hit) = 0;
    virtual void SetChanged(ObstructGroup& group, bool changed) = 0;
    virtual void OnChecked(std::span<const engine::RaycastHit> /*hits*/) {}

private:
    int checkTime = 0;
    std::array<engine::RaycastHit, 20> hits_;
    std::vector<engine::Handle<ObstructGroup>> listShow;    ///< Those that are changed.
    std::vector<engine::Handle<ObstructGroup>> listShow_2;  ///< Those of the latest check.
};

/// Gives each kind of check class-wide fields of its own.
template <class Check>
class OcclusionCheckOf : public OcclusionCheck, public engine::SingleInstance<Check> {
public:
    static inline engine::Handle<engine::SceneObject> s_MainCamera, s_posPlayer;
    static inline bool s_Check = false;

    /// Forgets the player and the changed groups, which stay as they are.
    static void Clear() {
        s_posPlayer = nullptr;
        if (OcclusionCheckOf* check = Check::GetInstance()) check->Forget();
    }

private:
    void Awake() override { Check::Instance = static_cast<Check*>(this); }
    void Update() override {
        if (s_Check) Step(s_MainCamera.Get(), s_posPlayer.Get());
    }
};

/// Gives obstructing groups a transparent copy of their material.
class ObstructAlpha final : public OcclusionCheckOf<ObstructAlpha> {
    ObstructGroup* GroupOf(engine::SceneObject& hit) override;
    void SetChanged(ObstructGroup& group, bool changed) override;
    void Forget() override {
        OcclusionCheck::Forget();
        dicShowMat.clear();
    }

    struct Faded {
        engine::Handle<engine::MeshRenderer> renderer;
        engine::Ref<engine::Material> before;
        int groups = 0;  ///< A renderer can be in several; it comes back with the last.
    };
    std::vector<Faded> dicShowMat;
};

/// Hides obstructing groups, and tells the script "LightSys" at every check whether the line runs through a cave.
class RaycastCheck final : public OcclusionCheckOf<RaycastCheck> {
    ObstructGroup* GroupOf(engine::SceneObject& hit) override;
    void SetChanged(ObstructGroup& group, bool changed) override;
    void OnChecked(std::span<const engine::RaycastHit> hits) override;
};

}  // namespace GameHost
