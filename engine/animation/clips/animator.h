#pragma once

#include <map>
#include <string>

#include "engine/animation/animated.h"
#include "engine/animation/clips/animator_controller.h"
#include "engine/animation/clips/clip_player.h"

namespace engine {

/// Runs a controller's state machine on its object and those below it. When its object is switched off it forgets its
/// state and parameters, so that an effect plays from its start each time it is shown; merely disabled, it pauses.
class Animator final : public Component, public Animated {
public:
    float speed = 1;

    AnimatorController* Controller() const { return controller_.Get(); }
    void SetController(Ref<AnimatorController> controller);

    /// The objects follow in the next animation step. These throw `Error` for an unknown state or parameter.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);
    float GetParameter(const std::string& name) const;
    /// A flag or a trigger is set with 1 and cleared with 0.
    void SetParameter(const std::string& name, float value);

    bool HasState(std::string_view state) const { return controller_ && controller_->FindState(state); }
    /// During a transition these are of the state being entered. Empty and 0 without a controller.
    std::string StateName() const;
    /// Above 1 once the state's clip has played through.
    float NormalizedTime() const { return current_.player ? float(current_.player->normalizedTime) : 0; }
    bool IsInTransition() const { return controller_ && previous_.player; }

    /// Plays `clip` in place of the state machine, which waits, for as long as the caller keeps the player or until the
    /// next such call.
    [[nodiscard]] Ref<ClipPlayer> PlayClip(Ref<AnimationClip> clip);

    void Describe(Fields& fields) override;

private:
    using State = AnimatorController::State;
    using Exit = AnimatorController::Exit;

    struct Playing {
        const State* state = nullptr;  ///< Good while `controller_` is.
        Ref<ClipPlayer> player;
    };

    void OnEnable() override { Animations::Get().Add(*this); }
    void OnDisable() override;
    void Animate(float deltaTime) override;

    void Reset();
    void Enter(const State& state, float blendSeconds);
    const State& RequireState(std::string_view name) const;
    bool IsOpen(const Exit& exit) const;
    const Exit* FindOpenExit() const;

    Ref<AnimatorController> controller_;
    std::map<std::string, float> changedParameters_;
    Playing current_, previous_;
    float blendTime_ = 0, blendDuration_ = 0;
    Handle<ClipPlayer> override_;
};

}  // namespace engine
