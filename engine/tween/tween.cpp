/*
 * Plays every tween from one list. Each frame `Tweens::Step` adds the frame time to a tween's
 * elapsed time and hands it to `Seek`, which sets the started and completed state, calls the
 * callbacks and lets `Present` turn the time into a cycle and an eased part for `ShowAt`. A
 * sequence overrides `ShowAt` to seek its entries, so nested tweens follow their parent and `Step`
 * passes them over. Ending a tween only sets a flag; `Step` drops its functions and removes it
 * later, when none of them is running.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/time.h"

namespace engine {
namespace {

// Five steps of 0.02f must end a tween of 0.1f. Relative, because the rounding grows with the length.
constexpr double kTolerance = 1e-6;
// Sequences are stepped and freed recursively.
constexpr int kMaxNesting = 32;

// NaN fails the comparison too, and so becomes 0.
float NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

/// A UI rectangle and its transform are one target.
bool SameObject(Object* a, Object* b) { return a && b && a->ScriptFace() == b->ScriptFace(); }

bool IsNumber(const Value& value) { return value.If<double>() || value.If<int64_t>(); }

// A nil id matches no key, so tweens without an id are never found by it. Numbers are compared as
// doubles, so an integer key finds a floating one.
bool SameId(const Value& id, const Value& key) {
    if (const auto* text = id.If<std::string>()) return key.If<std::string>() && *text == *key.If<std::string>();
    if (const auto* object = id.If<Ref<Object>>()) {
        return key.If<Ref<Object>>() && SameObject(object->Get(), key.If<Ref<Object>>()->Get());
    }
    return IsNumber(id) && IsNumber(key) && id.As<double>() == key.As<double>();
}

}  // namespace

Tween::Tween(Object* target, float duration, Begin begin)
    : subject_(target), begin_(std::move(begin)), duration_(NotNegative(duration)) {}

Tween& Tween::Start(Object* target, float duration, Begin begin) {
    return *Tweens::Get().tweens_.emplace_back(New<Tween>(target, duration, std::move(begin)));
}

// The delay is the duration of a tween that shows nothing, so its completion comes when the time
// is up.
Tween& Tween::DelayedCall(float delay, Callback<void()> function, bool unscaledTime) {
    return Start(nullptr, delay, nullptr).SetUnscaledTime(unscaledTime).OnComplete(std::move(function));
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // `Present` prefers a curve that is not empty, so the old one must go for the ease to count.
    return SetEaseCurve({});
}

Tween& Tween::SetEaseCurve(Curve curve) {
    easeCurve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    RequireFree();
    delay_ = NotNegative(seconds);
    return *this;
}

Tween& Tween::SetLoops(int cycles, LoopStyle style) {
    RequireFree();
    // INT_MAX is how a script's math.huge arrives.
    cycles_ = cycles < 0 || cycles == std::numeric_limits<int>::max() ? kEndless : std::max(cycles, 1);
    loopStyle_ = style;
    return *this;
}

Tween& Tween::From() {
    if (!IsActive() || std::exchange(reversed_, true)) return *this;
    // Runs `begin_` now instead of after the delay, so the value to return to is the one from
    // before the jump.
    Present(0, false);
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetId(Value id) {
    if (IsNumber(id)) {
        id = id.As<double>();
    } else if (!id.IsNil() && !id.If<std::string>() && !id.If<Ref<Object>>()) {
        throw Error("an id is a text, a number or an object, not {}", id.Kind());
    }
    // `Release` may have run already, and nothing would drop a reference stored after it.
    if (IsActive()) id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (IsActive()) target_ = target;
    return *this;
}

Tween& Tween::OnStart(Callback<void()> function) {
    if (IsActive()) onStart_ = std::move(function);
    return *this;
}

Tween& Tween::OnUpdate(Callback<void()> function) {
    if (IsActive()) onUpdate_ = std::move(function);
    return *this;
}

Tween& Tween::OnComplete(Callback<void()> function) {
    if (IsActive()) onComplete_ = std::move(function);
    return *this;
}

Tween& Tween::OnKill(Callback<void()> function) {
    if (IsActive()) onKill_ = std::move(function);
    return *this;
}

void Tween::Rewind() {
    paused_ = true;
    // -1 lies before any delay, as delays are not negative. `Seek` keeps it as the elapsed time,
    // hence the reset to 0 that follows.
    Seek(-1);
    elapsed_ = 0;
}

void Tween::Kill(bool complete) {
    if (complete && IsActive()) {
        // Called from its own last step, which is about to report.
        if (completed_ && !nested_) return;
        // Without this the length would be infinite. With a delay of 1 and a duration of 2 it now
        // ends at 3.
        if (cycles_ == kEndless) cycles_ = 1;
        Seek(Length());
    }
    ended_ = true;
}

double Tween::Length() const {
    return cycles_ == kEndless ? std::numeric_limits<double>::infinity() : delay_ + double(duration_) * cycles_;
}

Routine Tween::WaitForEnd() {
    while (IsActive()) co_await NextFrame();
}

void Tween::RequireFree() const {
    // `Insert` has already counted the length of this tween into the duration of its sequence.
    if (nested_) throw Error("the timing of a tween in a sequence cannot be changed");
}

// Every callback and every setter can kill, rewind or complete this tween, so its state is read anew after each.
void Tween::Seek(double time) {
    if (!IsActive()) return;
    elapsed_ = time;
    if (time < delay_) {
        completed_ = false;
        // Clearing `started_` lets `OnStart` run again on the next pass. It is cleared before
        // `Present` because a sequence reads it there to rewind its entries.
        if (std::exchange(started_, false)) Present(0, false);
        return;
    }

    const bool atEnd = time >= Length() * (1 - kTolerance);
    // A sequence goes on seeking entries that are past their end; this keeps them from completing
    // again.
    if (atEnd && completed_) return;
    completed_ = atEnd;
    if (!std::exchange(started_, true)) onStart_();
    if (!IsActive() || !started_) return;
    Present(time - delay_, atEnd);
    if (IsActive()) onUpdate_();
    if (!IsActive() || !completed_) return;
    // A nested tween stays alive after completing, since its sequence may rewind or repeat it.
    ended_ = !nested_;
    reported_ = true;
    onComplete_();
}

void Tween::Present(double time, bool atEnd) {
    const double cycles = duration_ > 0 ? time / duration_ : 0;
    // With a duration of 2, time 5 gives 2.5 cycles: cycle 2 at 0.5. At the end the quotient is
    // whole and would fall at the start of a cycle that does not exist, so the last one is shown
    // at 1.
    const double cycle = atEnd ? cycles_ - 1 : std::floor(cycles);
    float t = atEnd ? 1 : float(cycles - cycle);
    if (loopStyle_ == LoopStyle::BackAndForth && std::fmod(cycle, 2) != 0) t = 1 - t;
    // Eased after the turn, so the way back retraces the same curve.
    t = easeCurve_.IsEmpty() ? Eased(ease_, t) : easeCurve_.Evaluate(t);
    // A failure ends the tween without reporting completion, so `Step` will call `OnKill`.
    if (!Guarded("tween", [&] { ShowAt(reversed_ ? 1 - t : t, cycle); })) ended_ = true;
}

void Tween::ShowAt(float t, double cycle) {
    if (begin_) show_ = std::exchange(begin_, nullptr)();
    const float laps = loopStyle_ == LoopStyle::Incremental ? float(cycle) : 0;
    // Reversed, the laps are subtracted: from 0 to 10, the first cycle runs from 10 to 0 and the
    // second from 0 to -10.
    if (show_) show_(t, reversed_ ? -laps : laps);
}

void Tween::Release() {
    ended_ = true;
    id_ = nullptr;
    begin_ = nullptr;
    show_ = nullptr;
    onStart_ = onUpdate_ = onComplete_ = onKill_ = nullptr;
}

// Linear, so that the entries keep their own timing.
Sequence::Sequence(Object* target) : Tween(target, 0, nullptr) { SetEase(Ease::Linear); }

Sequence& Sequence::Start(Object* target) {
    const Ref<Sequence> sequence = New<Sequence>(target);
    Tweens::Get().tweens_.emplace_back(sequence);
    return *sequence;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    if (!IsActive() || !tween.IsActive()) return *this;
    // Also bars adding to a sequence inside another, which has already taken its length and depth.
    RequireFree();
    if (&tween == this || tween.nested_) throw Error("a tween can be in only one sequence, and not in itself");
    if (started_ || reversed_ || tween.started_) throw Error("a sequence must be put together before it starts");
    if (tween.cycles_ == kEndless) throw Error("an endless tween cannot be in a sequence");
    if (const auto* inner = dynamic_cast<Sequence*>(&tween)) {
        if (inner->depth_ >= kMaxNesting) throw Error("sequences cannot be nested more than {} deep", kMaxNesting);
        depth_ = std::max(depth_, inner->depth_ + 1);
    }

    tween.nested_ = true;
    lastStart_ = NotNegative(time);
    duration_ = std::max(duration_, float(lastStart_ + tween.Length()));
    // Equal starts keep the order of insertion, so of two entries that set one property, the later
    // added wins when playing forwards.
    const auto place = std::upper_bound(entries_.begin(), entries_.end(), lastStart_,
                                        [](float start, const Entry& entry) { return start < entry.start; });
    entries_.insert(place, {lastStart_, &tween});
    return *this;
}

void Sequence::ShowAt(float t, double cycle) {
    // The cycle that is left is played to its end first, so that no entry misses its completion.
    if (const double left = std::exchange(cycle_, cycle); cycle > left) {
        const bool turns = loopStyle_ == LoopStyle::BackAndForth;
        const bool backwards = reversed_ != (turns && std::fmod(left, 2) != 0);
        MoveTo(backwards ? 0 : 1);
        // Rewinds the entries, so that they can start and complete again in the next cycle. When
        // turning, that cycle goes on from where this one ended.
        if (!turns && !backwards) MoveTo(-1);
    }
    // An ease may dip below 0, but a negative position is kept for "before the start".
    MoveTo(started_ || reversed_ ? std::max(t, 0.f) : -1);
}

void Sequence::MoveTo(float t) {
    const bool forwards = t >= std::exchange(position_, t);
    // Indexed, and checked at each turn: an entry's callback may steer the sequence.
    for (size_t i = 0; i < entries_.size() && IsActive() && position_ == t; ++i) {
        // A copy, whose `Ref` keeps the tween alive if a callback changes the list. Going back,
        // the order is reversed, so the earliest entry has the last word.
        const Entry entry = entries_[forwards ? i : entries_.size() - 1 - i];
        // Halfway through 4 seconds, an entry that starts at 1 is sought to 1. At the end its own
        // length is used, so rounding cannot leave it just short.
        entry.tween->Seek(t < 0 ? -1 : t >= 1 ? entry.tween->Length() : double(t) * duration_ - entry.start);
    }
}

void Sequence::Release() {
    Tween::Release();
    for (const Entry& entry : std::exchange(entries_, {})) entry.tween->Release();
}

Tweens::~Tweens() {
    for (const Ref<Tween>& tween : tweens_) tween->Release();
}

void Tweens::Step() {
    // Tweens that callbacks make meanwhile are appended, and wait for the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.paused_ || tween.nested_) continue;
        tween.Seek(tween.elapsed_ + (tween.unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime));
    }
    // Only here, where none of their functions is running.
    // The killed are kept until their callbacks have run, so that none of them is taken for a tween made meanwhile.
    std::vector<std::pair<Ref<Tween>, Callback<void()>>> killed;
    std::erase_if(tweens_, [&](const Ref<Tween>& tween) {
        if (!tween->IsActive()) {
            if (!tween->reported_ && !tween->nested_) killed.emplace_back(tween, tween->onKill_);
            tween->Release();
        }
        // Nested tweens leave too, as their sequence holds them. `Release` has set `ended_` for
        // those whose target was destroyed.
        return tween->ended_ || tween->nested_;
    });
    // After the list is whole again, as these may make tweens.
    for (const auto& [tween, onKill] : killed) onKill();
}

std::vector<Ref<Tween>> Tweens::Matching(const Value& key) const {
    Object* object = key.If<Ref<Object>>() ? key.If<Ref<Object>>()->Get() : nullptr;
    // References in a list of its own, since completing a tween can run callbacks that add to
    // `tweens_`.
    std::vector<Ref<Tween>> found;
    for (const Ref<Tween>& tween : tweens_) {
        if (!tween->IsActive() || tween->nested_) continue;
        if (SameId(tween->id_, key) || SameObject(tween->subject_.Get(), object) ||
            SameObject(tween->target_.Get(), object)) {
            found.push_back(tween);
        }
    }
    return found;
}

int Tweens::Kill(const Value& key, bool complete) {
    const std::vector<Ref<Tween>> found = Matching(key);
    for (const Ref<Tween>& tween : found) tween->Kill(complete);
    return int(found.size());
}

}  // namespace engine
