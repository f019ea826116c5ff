#include "src/ui/transition/tween_transition.h"

#include <algorithm>

namespace GameHost {

using engine::Component;
using engine::Tween;

float TweenTransition::Length() { return delay + duration * float(std::max(int(loop) + 1, 1)); }

void TweenTransition::ResetState() {
    if (currentTween_) currentTween_->Rewind();
}

void TweenTransition::Describe(engine::Fields& fields) {
    Transition::Describe(fields);
    fields("delay", delay)("duration", duration)("loop", loop)("loopType", loopType);
    fields("ease", ease)("inverse", inverse)("startValueType", startValueType);
}

Component* TweenTransition::GetTargetComponent(Component* target,
                                               std::initializer_list<const engine::ObjectType*> types) {
    if (!target) return nullptr;
    for (const engine::ObjectType* type : types) {
        if (typeid(*target) == type->id) return target;
        if (Component* sibling = target->GetObject().GetComponent(*type)) return sibling;
    }
    return target;
}

engine::Routine TweenTransition::DoTransition() {
    const engine::Ref<Tween> tween = GetTween();
    currentTween_ = tween;
    if (tween) co_await tween->WaitForEnd();
    if (currentTween_ == tween) currentTween_ = nullptr;
}

void TweenTransition::OnPlay(engine::Callback<void()> finishCallback) {
    Tween* tween = GetTween();
    currentTween_ = tween;
    if (!tween) return finishCallback();
    // A tween that ends otherwise than by `Stop` (its target destroyed, a script's kill) ends the play all the same,
    // unless a later play has taken its place by then.
    tween->OnComplete(finishCallback).OnKill([this, tween, finishCallback] {
        if (currentTween_.Get() == tween) finishCallback();
    });
}

void TweenTransition::OnPause() {
    if (currentTween_) currentTween_->Pause();
}

void TweenTransition::OnResume() {
    if (currentTween_) currentTween_->Play();
}

void TweenTransition::OnStop(bool finish) {
    // Let go of first, so that its end reports nothing more than `finish` asks for.
    if (const engine::Ref<Tween> tween = std::exchange(currentTween_, nullptr)) tween->Kill(finish);
}

Tween* TweenTransition::GetTween() {
    Tween* tween = MakeTween();
    if (!tween) return nullptr;
    tween->SetEase(ease).SetDelay(delay).SetLoops(loop == ELoop::Infinite ? Tween::kEndless : int(loop) + 1, loopType);
    return inverse ? &tween->From() : tween;
}

}  // namespace GameHost
