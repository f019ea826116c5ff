#pragma once

#include <optional>
#include <string>

#include "engine/animation/skeleton/world_skeleton.h"

namespace GameHost {

/// Loads a role's skeleton into the one on its object, and binds its children to the bones of their names.
class RoleResController final : public engine::Component {
public:
    std::optional<std::string> spineID;

    /// Ignored on an object without children.
    void InitData(std::optional<std::string> id);
    void LoadCharacterRes();
    /// False after a load that had no id, until one succeeds.
    bool GetIsLoaded() const { return loaded_; }

    void Describe(engine::Fields& fields) override { fields("spineID", spineID); }

private:
    bool loaded_ = true;
};

enum class CharacterState { None, Idle, Walk, Run, Crouch, Rise, Fall, Attack };
ENGINE_ENUM(CharacterState, None, Idle, Walk, Run, Crouch, Rise, Fall, Attack)

/// Drives the skeleton of the root object "Hero". The callbacks that its members take are not called.
class SkeletonAnimationHandle final : public engine::Component {
public:
    std::vector<std::string> spineName{"idle", "run", "skill_1b"};
    engine::Event<const std::string&> onAnimChange;  ///< Never raised.
    engine::Handle<engine::WorldSkeleton> skeletonAnimation;
    CharacterState previousState = CharacterState::None, currentState = CharacterState::None;
    engine::Ref<engine::SkeletonClip> TargetAnimation;

    /// By the sign; 0 changes nothing.
    void SetFlip(float horizontal) const;
    void PlaySpineIdle() const;
    void PlaySkillSpineAnim(const std::string& animName, bool isLoop, const engine::Callback<void()>& callBack) const;
    void PlaySkillSpineAnimCS(const std::string& animName, bool isLoop,
                              const engine::Callback<void()>& endAction) const {
        PlaySkillSpineAnim(animName, isLoop, endAction);
    }
    /// Always loops.
    void HandleStateChanged(const std::string& animName, bool isLoop, const engine::Callback<void()>& callBack);
    engine::SkeletonClip* GetCurrentAnimation(int layerIndex) const {
        return skeletonAnimation->CurrentAnimation(layerIndex);
    }
    engine::Vec2 GetBonePos(const std::string& boneName) const;

    void Describe(engine::Fields& fields) override {
        fields("spineName", spineName)("skeletonAnimation", skeletonAnimation)("currentState", currentState);
    }

private:
    void Awake() override;
};

}  // namespace GameHost
