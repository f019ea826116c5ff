#pragma once

#include <initializer_list>

#include "engine/tween/tween.h"
#include "src/ui/transition/transition.h"

namespace GameHost {

/// `Loop_n` repeats n times, and so plays n + 1 cycles.
enum class ELoop { Infinite = -1, None, Loop_1, Loop_2, Loop_3, Loop_4, Loop_5 };
ENGINE_ENUM(ELoop, Infinite, None, Loop_1, Loop_2, Loop_3, Loop_4, Loop_5)

enum class EStartValueType { Current, Custom };
ENGINE_ENUM(EStartValueType, Current, Custom)

/// A transition that makes one tween for each play.
class TweenTransition : public Transition {
public:
    float delay = 0;
    float duration = 0;  ///< Of one cycle.
    ELoop loop = ELoop::None;
    engine::LoopStyle loopType = engine::LoopStyle::Restart;
    engine::Ease ease = engine::Ease::Default;
    bool inverse = false;  ///< Jumps to the destination, and plays back to the start.
    EStartValueType startValueType = EStartValueType::Current;

    /// An endless one counts as one cycle.
    float Length() override;
    /// Rewinds the tween of the present play, and leaves it paused.
    void ResetState() override;

    void Describe(engine::Fields& fields) override;

    /// Of the first of `types` that `target` is exactly, or that its object has: that component. Else `target`.
    static engine::Component* GetTargetComponent(engine::Component* target,
                                                 std::initializer_list<const engine::ObjectType*> types);

protected:
    /// The kind's tween without the shared options; null when there is nothing to animate.
    virtual engine::Tween* MakeTween() = 0;

    bool HasCustomStart() const { return startValueType == EStartValueType::Custom; }

private:
    engine::Routine DoTransition() override;
    void OnPlay(engine::Callback<void()> finishCallback) override;
    void OnPause() override;
    void OnResume() override;
    void OnStop(bool finish) override;

    engine::Tween* GetTween();

    engine::Ref<engine::Tween> currentTween_;
};

}  // namespace GameHost
