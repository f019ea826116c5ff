/*
 * Registers the transition components and implements the two that work without a record: a clip on
 * an animator, and a rectangle stretched by two tweens. The clip is timed by a routine that gives
 * up when its play number is outdated. The stretch is ended by callbacks of whichever tween ends
 * last. Both go through `Stop` to release what they play and to set their flags.
 */
#include "src/ui/transition/transition_components.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace GameHost {

using namespace engine;

ENGINE_COMPONENT(MonoTransition);
ENGINE_COMPONENT(FadeTransitionMono);
ENGINE_COMPONENT(MoveTransitionMono);
ENGINE_COMPONENT(PathTransitionMono);
ENGINE_COMPONENT(RectSizeTransitionMono);
ENGINE_COMPONENT(RotateTransitionMono);
ENGINE_COMPONENT(ScaleTransitionMono);
ENGINE_COMPONENT(AnimationTransitionMono);
ENGINE_COMPONENT(StretchTransitionMono);

Routine AnimationTransitionMono::PlayUntilFinish() {
    if (player_) Stop(false);
    // At once, or a combiner that plays this again would take it for finished.
    finished_ = false;
    const uint64_t play = ++play_;
    co_await EndOfFrame();
    // Another play or a stop within the same frame has changed the number, so the clip of this one
    // never starts.
    if (play != play_) co_return;

    isPlaying_ = true;
    if (clip && anim) player_ = anim->PlayClip(clip);
    // Without a clip or an animator there is no player, and the play goes straight to its end. A
    // pause holds the time but not the routine.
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
        // A pause has set the animator's speed to 0, which would also hold whatever it plays next.
        // This must come before the player is dropped, as `SetRunning` does nothing without one.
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
    // Gives the animator its speed back when the component goes while paused.
    if (!isPlaying_) SetRunning(true);
}

void AnimationTransitionMono::SetRunning(bool running) {
    // Between `Play` and the end of the frame there is no player yet, so a pause has no effect
    // there.
    if (!player_) return;
    if (anim) anim->speed = running ? 1 : 0;
    isPlaying_ = running;
}

void AnimationTransitionMono::ShowEnd() {
    // Needs a player; the callers test for one.
    player_->normalizedTime = 1;
    player_->Pose();
}

float StretchTransitionMono::Length() {
    // With a width delayed by 0.5 s for 1 s and a height of 2 s at once, this is the larger of 1.5
    // and 2.
    return std::max(horizonDelay + horizonDuration, verticalDelay + verticalDuration);
}

void StretchTransitionMono::Play() {
    Stop(false);
    ResetState();
    // `Stop` has just set `finished_`, so whoever waits for a play without a target is let go at
    // once.
    if (!target) return;
    isPlaying_ = true;
    finished_ = false;

    Tween& horizon = Stretch(0, horizonDuration).SetDelay(horizonDelay).SetEase(horizonEase);
    Tween& vertical = Stretch(1, verticalDuration).SetDelay(verticalDelay).SetEase(verticalEase);
    tweens_ = {&horizon, &vertical};
    // The tween that ends later closes the play; on a tie it is the vertical one.
    Tween& last = horizonDelay + horizonDuration > verticalDelay + verticalDuration ? horizon : vertical;
    last.OnComplete({this, [this] {
                         // The tweens are let go first, and then both axes get their exact end
                         // size.
                         Stop(false);
                         if (target) target->SetSizeDelta(destSize);
                     }});
    // Killed otherwise than by `Stop`, as when the target is destroyed: the play ends where it is.
    last.OnKill({this, [this, killed = &last] {
                     if (std::find(tweens_.begin(), tweens_.end(), killed) != tweens_.end()) Stop(false);
                 }});
}

void StretchTransitionMono::Pause() {
    for (const Ref<Tween>& tween : tweens_) tween->Pause();
    isPlaying_ = false;
}

void StretchTransitionMono::Resume() {
    if (finished_) return;
    for (const Ref<Tween>& tween : tweens_) tween->Play();
    isPlaying_ = true;
}

void StretchTransitionMono::Stop(bool finish) {
    // The list is emptied before the first kill, so the kill callback set in `Play` no longer
    // finds its tween there and does not stop the play a second time.
    for (const Ref<Tween>& tween : std::exchange(tweens_, {})) tween->Kill(finish);
    isPlaying_ = false;
    finished_ = true;
}

void StretchTransitionMono::ResetState() {
    if (target) target->SetSizeDelta(initSize);
}

void StretchTransitionMono::Describe(Fields& fields) {
    MonoTransition::Describe(fields);
    fields("target", target)("initSize", initSize)("destSize", destSize);
    fields("horizonDuration", horizonDuration)("horizonDelay", horizonDelay)("horizonEase", horizonEase);
    fields("verticalDuration", verticalDuration)("verticalDelay", verticalDelay)("verticalEase", verticalEase);
}

Tween& StretchTransitionMono::Stretch(int axis, float duration) {
    return TweenValue(target.Get(), initSize[axis], destSize[axis], duration, [rect = target.Get(), axis](float value) {
        // The size is read anew and just one axis changed, so the two tweens do not undo each
        // other's work on the same rectangle.
        Vec2 size = rect->SizeDelta();
        size[axis] = value;
        rect->SetSizeDelta(size);
    });
}

}  // namespace GameHost
