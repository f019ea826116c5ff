/*
 * Runs a play from its start event to its completion, around a body that the heirs supply. `Play`
 * and `PlayUntilFinish` both begin in `BeforePlayTransition`, which gives the play a number.
 * Listeners may start another play at any event, so code that continues after one compares its
 * number with `play_`.
 */
#include "src/ui/transition/transition.h"

namespace GameHost {

engine::Routine Transition::PlayUntilFinish() {
    const uint64_t play = BeforePlayTransition();
    // If an `onStart` listener plays again, `play_` moves from, say, 3 to 4, and play 3 ends here
    // without completing. `Stop` leaves the number alone, so a stopped play skips the body but
    // still completes.
    if (play == play_ && !stopped_) co_await DoTransition();
    if (play == play_) AfterTransitionFinish();
}

void Transition::Play() {
    if (const uint64_t play = BeforePlayTransition(); play != play_ || stopped_) return;
    // The play keeps the record, which a script may have let go of.
    OnPlay([self = engine::Ref<Transition>(this)] { self->AfterTransitionFinish(); });
}

void Transition::Pause() {
    if (std::exchange(isPlaying_, false)) OnPause();
}

void Transition::Resume() {
    if (isPlaying_ || finished_ || stopped_) return;
    isPlaying_ = true;
    OnResume();
}

void Transition::Stop(bool finish) {
    // The flags come first: completing raises an event, whose listeners may play again.
    isPlaying_ = false;
    stopped_ = true;
    OnStop(finish);
}

void Transition::Describe(engine::Fields& fields) {
    const auto describe = [&](const char* name, auto& event, std::vector<StoredListener>& listeners) {
        fields(name, listeners);
        // Made even when the field is absent, as a play throws without both events.
        if (fields.IsLoading() && !event) event = engine::New<engine::Event<>>();
        if (!fields.Has(name)) return;
        for (const StoredListener& listener : listeners) event->Add(listener);
    };
    describe("onStart", onStart, startListeners_);
    describe("onComplete", onComplete, completeListeners_);
}

uint64_t Transition::BeforePlayTransition() {
    if (!onStart || !onComplete) throw engine::Error("the transition has no {}", onStart ? "onComplete" : "onStart");
    // Must precede the flags below, since `Stop` sets `stopped_`. The target is reset before
    // `onStart`, so listeners find it in its start state.
    Stop(false);
    const uint64_t play = ++play_;
    isPlaying_ = true;
    finished_ = stopped_ = false;
    ResetState();
    (*onStart)();
    return play;
}

void Transition::AfterTransitionFinish() {
    isPlaying_ = false;
    finished_ = true;
    if (onComplete) (*onComplete)();
}

}  // namespace GameHost
