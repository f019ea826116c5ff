#pragma once

#include <functional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/curve.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine {

/// Whether each further cycle starts again, goes back the way it came, or goes on from where the last one ended.
enum class LoopStyle { Restart, BackAndForth, Incremental };
ENGINE_ENUM(LoopStyle, Restart, BackAndForth, Incremental)

/// A change over time. `Tweens` owns it and steps it once a frame, from when it is made until it completes or is
/// killed, or its target is destroyed, which ends it without completing. Keep a `Ref` to steer it; once it has ended,
/// every operation does nothing. `motions.h` makes the usual kinds.
class Tween : public Object {
public:
    static constexpr int kEndless = -1;

    /// Shows the state at `t`, 0 at the start and 1 at the end. `laps` counts the whole ways that incremental loops
    /// add.
    using Show = std::function<void(float t, float laps)>;
    /// Called once, when the delay is over, to read the value to start from.
    using Begin = std::function<Show()>;

    /// `target` may be null. Neither function is called after it has ended, so both may capture it as a raw pointer.
    static Tween& Start(Object* target, float duration, Begin begin);
    /// Calls `function` after so many seconds.
    static Tween& DelayedCall(float delay, Callback<void()> function, bool unscaledTime = true);

    /// Use `Start`: one that is only constructed is never stepped.
    Tween(Object* target, float duration, Begin begin);

    Tween& SetEase(Ease ease);
    /// The curve's time and value both run from 0 to 1.
    Tween& SetEaseCurve(Curve curve);
    Tween& SetDelay(float seconds);
    /// `cycles` counts the first one too; a negative number, or `INT_MAX`, is endless.
    Tween& SetLoops(int cycles, LoopStyle style = LoopStyle::Restart);
    /// Jumps to the end value now, and plays back to the value that the target had.
    Tween& From();
    Tween& SetUnscaledTime(bool unscaled);
    /// A text, a number or an object, by which `Tweens` finds it.
    Tween& SetId(Value id);
    /// An object by which `Tweens` finds it and with which it ends, besides the one it was made for.
    Tween& SetTarget(Object* target);

    /// When the delay is over.
    Tween& OnStart(Callback<void()> function);
    /// After each change of the value.
    Tween& OnUpdate(Callback<void()> function);
    Tween& OnComplete(Callback<void()> function);
    /// When it has ended without reporting completion: killed without `complete`, failed, or its target destroyed.
    /// Called once, in the next step of the tweens, so that whoever waits for its end can go on. Not for a tween in a
    /// sequence, which ends with its sequence.
    Tween& OnKill(Callback<void()> function);

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    /// Back to before the delay, and paused.
    void Rewind();
    /// With `complete`, it first jumps to its end (an endless one to that of its first cycle) and reports completion.
    void Kill(bool complete = false);

    /// False once it has ended in any way.
    bool IsActive() const { return !ended_ && !subject_.Expired() && !target_.Expired(); }
    bool IsPlaying() const { return IsActive() && !paused_; }
    /// Of one cycle.
    float Duration() const { return duration_; }
    /// The delay and all cycles; infinite for an endless one.
    double Length() const;

    /// Ends when the tween has ended in any way.
    Routine WaitForEnd();

protected:
    /// Shows the state at the part `t` of the way through `cycle`.
    virtual void ShowAt(float t, double cycle);
    /// Ends it, and drops what it holds: a script's callback often holds the tween in turn.
    virtual void Release();

private:
    friend class Sequence;
    friend class Tweens;

    void Seek(double time);
    void Present(double time, bool atEnd);
    void RequireFree() const;

    Handle<Object> subject_, target_;
    Value id_;
    Begin begin_;
    Show show_;
    Callback<void()> onStart_, onUpdate_, onComplete_, onKill_;
    Curve easeCurve_;
    Ease ease_ = Ease::Default;
    LoopStyle loopStyle_ = LoopStyle::Restart;
    int cycles_ = 1;
    float duration_, delay_ = 0;
    double elapsed_ = 0;
    bool reversed_ = false, unscaled_ = false, paused_ = false, nested_ = false;
    bool started_ = false, completed_ = false, ended_ = false;
    bool reported_ = false;  ///< Its completion has been reported.
};

/// Tweens on one timeline, played as one. It takes over the tweens that it is given, which must not have been stepped
/// yet and cannot be endless. Its own ease is linear at first, and its incremental loops restart.
class Sequence final : public Tween {
public:
    static Sequence& Start(Object* target = nullptr);

    explicit Sequence(Object* target);

    /// After all that it holds so far.
    Sequence& Append(Tween& tween) { return Insert(Duration(), tween); }
    /// Together with the tween that was added last.
    Sequence& Join(Tween& tween) { return Insert(lastStart_, tween); }
    Sequence& Insert(float time, Tween& tween);

private:
    struct Entry {
        float start;
        Ref<Tween> tween;
    };

    void ShowAt(float t, double cycle) override;
    void Release() override;
    void MoveTo(float t);

    std::vector<Entry> entries_;  ///< By their start.
    float lastStart_ = 0, position_ = 0;
    double cycle_ = 0;
    int depth_ = 1;
};

/// Owns and steps the tweens that have not ended, in the order they were made.
class Tweens : public Service<Tweens> {
public:
    Tweens() = default;
    ~Tweens();

    void Step();

    /// The active tweens that have `key` as their id or their target, except those inside sequences.
    std::vector<Ref<Tween>> Matching(const Value& key) const;
    /// Kills those, and returns how many they were.
    int Kill(const Value& key, bool complete = false);

private:
    friend class Sequence;
    friend class Tween;

    std::vector<Ref<Tween>> tweens_;
};

}  // namespace engine
