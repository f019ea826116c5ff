#pragma once

#include "engine/animation/clips/animator.h"
#include "src/ui/transition/mono_transition.h"
#include "src/ui/transition/transition_kinds.h"

namespace GameHost {

/// Holds one record, which templates and scripts know as `fieldName`, and passes every operation on to it.
template <class Record>
class ForwardingTransition : public MonoTransition {
public:
    engine::Ref<Record> record = engine::New<Record>();

    float Length() override { return record->Length(); }
    bool IsPlaying() const override { return record->IsPlaying(); }
    bool Finished() const override { return record->Finished(); }
    engine::Routine PlayUntilFinish() override { co_await record->PlayUntilFinish(); }
    void Play() override { record->Play(); }
    void Pause() override { record->Pause(); }
    void Resume() override { record->Resume(); }
    void Stop(bool finish) override { record->Stop(finish); }
    void ResetState() override { record->ResetState(); }

    void Describe(engine::Fields& fields) override {
        MonoTransition::Describe(fields);
        DescribeRecord(fields, fieldName_, record);
    }

protected:
    explicit ForwardingTransition(const char* fieldName) : fieldName_(fieldName) {
        // Loading, even from nothing, gives a record its events and its value records.
        engine::FromValue(engine::Value::Map(), *record);
    }

private:
    const char* fieldName_;
};

struct FadeTransitionMono final : ForwardingTransition<FadeTransition> {
    FadeTransitionMono() : ForwardingTransition("fadeTransition") {}
};

struct MoveTransitionMono final : ForwardingTransition<MoveTransition> {
    MoveTransitionMono() : ForwardingTransition("moveTransition") {}
};

struct PathTransitionMono final : ForwardingTransition<PathTransition> {
    PathTransitionMono() : ForwardingTransition("pathTransition") {}
};

struct RectSizeTransitionMono final : ForwardingTransition<RectSizeTransition> {
    RectSizeTransitionMono() : ForwardingTransition("rectSizeTransition") {}
};

struct RotateTransitionMono final : ForwardingTransition<RotateTransition> {
    RotateTransitionMono() : ForwardingTransition("rotateTransition") {}
};

struct ScaleTransitionMono final : ForwardingTransition<ScaleTransition> {
    ScaleTransitionMono() : ForwardingTransition("scaleTransition") {}
};

/// Plays a clip on an animator, from the end of the frame in which it is asked to.
class AnimationTransitionMono final : public MonoTransition {
public:
    engine::Ref<engine::AnimationClip> clip;
    engine::Handle<engine::Animator> anim;

    float Length() override { return clip ? clip->Length() : 0; }
    bool IsPlaying() const override { return isPlaying_; }
    bool Finished() const override { return finished_; }
    engine::Routine PlayUntilFinish() override;
    void Play() override { StartRoutine(PlayUntilFinish()); }
    void Pause() override { SetRunning(false); }
    void Resume() override { SetRunning(true); }
    void Stop(bool finish) override;
    void ResetState() override {}

    void Describe(engine::Fields& fields) override;

private:
    void OnDestroy() override;

    void SetRunning(bool running);
    void ShowEnd();

    engine::Ref<engine::ClipPlayer> player_;
    uint64_t play_ = 0;  ///< Changes with every play and stop, which ends the routine of the play before.
    bool isPlaying_ = false, finished_ = false;
};

/// Animates a rectangle's width and height, each with its own timing.
class StretchTransitionMono final : public MonoTransition {
public:
    engine::Handle<engine::UIRect> target;
    engine::Vec2 initSize{0}, destSize{0};
    float horizonDuration = 0, verticalDuration = 0, horizonDelay = 0, verticalDelay = 0;
    engine::Ease horizonEase = engine::Ease::Default, verticalEase = engine::Ease::Default;

    float Length() override;
    bool IsPlaying() const override { return isPlaying_; }
    bool Finished() const override { return finished_; }
    engine::Routine PlayUntilFinish() override { return IE_PlayAndWait(); }
    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop(bool finish) override;
    void ResetState() override;

    void Describe(engine::Fields& fields) override;

private:
    engine::Tween& Stretch(int axis, float duration);

    std::vector<engine::Ref<engine::Tween>> tweens_;  ///< Of the present play: the horizontal one, then the vertical.
    bool isPlaying_ = false, finished_ = false;
};

}  // namespace GameHost
