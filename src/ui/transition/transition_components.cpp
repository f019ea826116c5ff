#include "src/ui/transition/transition_components.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace GameHost {

using namespace engine;

ENGINE_COMPONENT(MonoTransition);
ENGINE_COMPONENT(MoveTransitionMono);
ENGINE_COMPONENT(PathTransitionMono);
ENGINE_COMPONENT(RotateTransitionMono);
ENGINE_COMPONENT(ScaleTransitionMono);
ENGINE_COMPONENT(AnimationTransitionMono);

Routine AnimationTransitionMono::PlayUntilFinish() {
    if (player_) Stop(false);
    // At once, or a combiner that plays this again would take it for finished.
    finished_ = false;
    const uint64_t play = ++play_;
    co_await EndOfFrame();
    if (play != play_) co_return;

    isPlaying_ = true;
    if (clip && anim) player_ = anim->PlayClip(clip);
    for (double time = 0; player_ && time < Length();) {
        if (isPlaying_) time += Time::deltaTime;
        co_await NextFrame();
        if (play != play_) co_return;
    }
    // The animator steps after this routine, and would otherwise be left a frame short of the last pose.
    if (player_) ShowEnd();
    if (play == play_) Stop(false);
}

void AnimationTransitionMono::Stop(bool finish) {
    if (player_ && finish) {
        if (clip && anim && anim->HasState(clip->name)) anim->Play(clip->name, 1);
        ShowEnd();
    }
    if (player_) {
        if (!isPlaying_) SetRunning(true);
        LogInfo("Destroy");
        player_ = nullptr;
    }
    ++play_;
    isPlaying_ = false;
    finished_ = true;
}

void AnimationTransitionMono::Describe(Fields& fields) {
    MonoTransition::Describe(fields);
    fields("clip", clip)("anim", anim);
}

void AnimationTransitionMono::OnDestroy() {
    if (!isPlaying_) SetRunning(true);
}

void AnimationTransitionMono::SetRunning(bool running) {
    if (!player_) return;
    if (anim) anim->speed = running ? 1 : 0;
    isPlaying_ = running;
}

void AnimationTransitionMono::ShowEnd() {
    player_->normalizedTime = 1;
    player_->Pose();
}

}  // namespace GameHost
