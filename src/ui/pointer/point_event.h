#pragma once

#include "engine/ui/pointer/pointer_events.h"

namespace GameHost {

/// Reports down, move and up with the screen position, a two-finger pinch, and a long press that repeats.
class PointEvent : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::DragHandler {
public:
    using PositionAction = engine::Callback<void(engine::SceneObject*, float, float)>;
    /// Gets how much closer the fingers are than when the second came down.
    using PinchAction = engine::Callback<void(engine::SceneObject*, float)>;
    /// Gets the number of the report, from 1, and the last reported position.
    using LongPressAction = engine::Callback<void(int, float, float)>;

    PositionAction OnPointerDown_Action, OnPointerMove_Action, OnPointerUp_Action;

    void SetOnPointerDown_Action(PositionAction action) { OnPointerDown_Action = std::move(action); }
    /// Moves shorter than `minLen` pixels add up until they reach it.
    void SetOnPointerMove_Action(PositionAction action, float minLen);
    void SetOnPointerUp_Action(PositionAction action) { OnPointerUp_Action = std::move(action); }
    void SetDoubleMove_Action(PinchAction action) { OnPointerDoubleMove_Action = std::move(action); }

    /// With an interval of 0 or less it waits `contTime` again between reports.
    virtual void AddLongPressEvent(float contTime, float loopInterTime, LongPressAction funcCB);
    virtual void ChangeLongPressEventState(bool is_TriggerEvent) { isStart = is_TriggerEvent; }
    virtual void Change_IsDo(bool is_Do) { isDoLongPress = is_Do; }
    virtual void Set_IsDoPressEvent(bool isDoPressEvent) { is_DoPressEvent = isDoPressEvent; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;
    /// Whether the drag belongs to a pinch, reported or not.
    bool Pinch();

    engine::Vec2 vec2_lastPoint{0};
    float OnPointerMove_MinLen = 0.1f;

    PinchAction OnPointerDoubleMove_Action;
    engine::Vec2 vec2_DoublePoint_1{0}, vec2_DoublePoint_2{0};
    float vec2_DoubleLen = 0;
    bool isDoubleMove = false;  ///< Freezes the long press until the next drag event.

    LongPressAction longPressFunCB;
    float continueTime = 1, loopIntervalTime = -1, delayTime = 0;
    bool is_DoPressEvent = true;
    bool isDoLongPress = false;  ///< A press is held.
    bool isStart = false;        ///< It has been held long enough to be reported.
    int doCount = 0;
};

}  // namespace GameHost
