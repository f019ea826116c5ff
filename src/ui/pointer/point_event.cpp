/*
 * Turns pointer events into down, move and up reports and adds a pinch, judged from the touches
 * during a drag, and a long press, timed in Update. OnPointerDown resets the timing, OnDrag gives
 * a pinch precedence over a move, and Update stands still while a pinch lasts. All share
 * `vec2_lastPoint`, which is both the origin for the move threshold and the position that a long
 * press reports.
 */
#include "src/ui/pointer/point_event.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace GameHost {

using engine::Touch;
using engine::TouchPhase;

ENGINE_COMPONENT(PointEvent);

void PointEvent::Describe(engine::Fields& fields) {
    fields("OnPointerMove_MinLen", OnPointerMove_MinLen)("continueTime", continueTime);
    fields("loopIntervalTime", loopIntervalTime)("is_DoPressEvent", is_DoPressEvent);
}

void PointEvent::SetOnPointerMove_Action(PositionAction action, float minLen) {
    OnPointerMove_Action = std::move(action);
    OnPointerMove_MinLen = minLen;
}

void PointEvent::AddLongPressEvent(float contTime, float loopInterTime, LongPressAction funcCB) {
    longPressFunCB = std::move(funcCB);
    continueTime = contTime;
    loopIntervalTime = loopInterTime;
}

void PointEvent::OnPointerDown(engine::PointerEventData& eventData) {
    isStart = false;
    isDoLongPress = true;
    delayTime = 0;
    vec2_lastPoint = eventData.position;
    OnPointerDown_Action(&GetObject(), eventData.position.x, eventData.position.y);

    const std::vector<Touch>& touches = engine::Input::Get().Touches();
    // The pinch's starting distance is taken only as one of exactly two touches comes down;
    // otherwise the earlier values stay.
    if (touches.size() != 2 || (touches[0].phase != TouchPhase::Began && touches[1].phase != TouchPhase::Began)) return;
    vec2_DoublePoint_1 = touches[0].position;
    vec2_DoublePoint_2 = touches[1].position;
    vec2_DoubleLen = glm::distance(vec2_DoublePoint_1, vec2_DoublePoint_2);
}

void PointEvent::OnPointerUp(engine::PointerEventData& eventData) {
    isStart = isDoLongPress = false;
    // Counting restarts at release, so the next hold reports from 1 again.
    doCount = 0;
    OnPointerUp_Action(&GetObject(), eventData.position.x, eventData.position.y);
}

void PointEvent::OnDrag(engine::PointerEventData& eventData) {
    isDoubleMove = Pinch();
    const bool moves = !isDoubleMove && OnPointerMove_Action &&
                       glm::distance(vec2_lastPoint, eventData.position) >= OnPointerMove_MinLen;
    // The point also follows a pinch, so a move after it is measured from there and not from where
    // the pinch began.
    if (isDoubleMove || moves) vec2_lastPoint = eventData.position;
    if (moves) OnPointerMove_Action(&GetObject(), eventData.position.x, eventData.position.y);
}

bool PointEvent::Pinch() {
    const std::vector<Touch>& touches = engine::Input::Get().Touches();
    if (!OnPointerDoubleMove_Action || touches.size() != 2) return false;
    // Copies, so that the positions stored after the callback are the ones it was told about, even
    // if the touch list changes meanwhile.
    const Touch first = touches[0], second = touches[1];
    // A pinch that rests or has moved too little still returns true, which keeps OnDrag from
    // reporting a move instead.
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return true;
    if (std::max(glm::distance(first.position, vec2_DoublePoint_1),
                 glm::distance(second.position, vec2_DoublePoint_2)) <= OnPointerMove_MinLen) {
        return true;
    }
    // The starting length is not updated here: from 300 pixels, distances of 200 and then 180
    // report 100 and then 120.
    OnPointerDoubleMove_Action(&GetObject(), vec2_DoubleLen - glm::distance(first.position, second.position));
    vec2_DoublePoint_1 = first.position;
    vec2_DoublePoint_2 = second.position;
    return true;
}

void PointEvent::Update() {
    if (isDoubleMove || !is_DoPressEvent || !isDoLongPress || (isStart && !longPressFunCB)) return;
    delayTime += engine::Time::deltaTime;
    if (!isStart) {
        isStart = delayTime >= continueTime;
        // The timer starts over for the second stage, so with `continueTime` 1 and an interval of
        // 0.5 the first report comes after about 1.5 seconds.
        if (isStart) delayTime = 0;
    } else if (delayTime >= loopIntervalTime) {
        longPressFunCB(++doCount, vec2_lastPoint.x, vec2_lastPoint.y);
        if (loopIntervalTime > 0) {
            delayTime = 0;
        } else {
            isStart = false;
        }
    }
}

}  // namespace GameHost
