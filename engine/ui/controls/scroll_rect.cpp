/*
 * Moves the content's anchored position by drag, wheel, coasting or a normalised position, and
 * reports changes from `LateUpdate`. Drag and wheel events move it at once. `LateUpdate` lets it
 * coast while no drag is held; during a drag with inertia it measures the speed into `velocity`,
 * which the next coast uses up. These three ways ask `Overshoot` how far a position lies past the
 * content's ends, and write through `MoveContent`.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

/// How far content follows a drag past its end: less and less, and never by the view's whole size.
float Stretched(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 100, a drag 100 past the end shows as about 35: (1 - 1 / 1.55) * 100.
    return std::copysign((1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize, overshoot);
}

/// One step of a critically damped spring: changes `speed`, and returns how far from rest it is afterwards.
float Spring(float distance, float& speed, float smoothSeconds, float seconds) {
    // The spring's motion is solved exactly, so a long frame cannot make it swing wildly. With
    // `smoothSeconds` 0.1, omega is 20: from 10 units off at no speed, 0.1 seconds leave (10 + 20)
    // * e^-2, about 4.1. The floor keeps an elasticity of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothSeconds, 1e-4f), decay = std::exp(-omega * seconds);
    const float carried = (speed + omega * distance) * seconds;
    speed = (speed - omega * carried) * decay;
    return (distance + carried) * decay;
}

}  // namespace

ENGINE_COMPONENT(ScrollRect);

void ScrollRect::Describe(Fields& fields) {
    fields("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical);
    fields("movementType", movementType)("elasticity", elasticity)("inertia", inertia);
    fields("decelerationRate", decelerationRate)("scrollSensitivity", scrollSensitivity);
}

Rect ScrollRect::ContentBounds() const {
    const Rect bounds = content->RectIn(View().GetTransform());
    // Content smaller than the view is padded to its size, shared out by the pivot: 60 wide in a
    // view of 100 gains 20 on both sides at pivot 0.5, and all 40 on the right at 0.
    const Vec2 lack = glm::max(View().Size() - bounds.Size(), Vec2(0));
    const Vec2 min = bounds.Min() - lack * content->Pivot();
    return Rect::FromCorners(min, min + bounds.Size() + lack);
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
    if (movementType == MovementType::Unrestricted) return Vec2(0);
    const Rect view = View().GetRect(), bounds = ContentBounds();
    const Vec2 shift = position - content->AnchoredPosition();
    // With the view from 0 to 100, bounds from 0 to 300 and a shift of 20, a gap opens on the
    // left: the first term gives -20, the second 0.
    Vec2 back =
        glm::min(view.Min() - bounds.Min() - shift, Vec2(0)) + glm::max(view.Max() - bounds.Max() - shift, Vec2(0));
    for (int axis : {0, 1}) {
        if (std::abs(back[axis]) < 0.001f || !(axis == 0 ? horizontal : vertical)) back[axis] = 0;
    }
    return back;
}

void ScrollRect::MoveContent(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 position(0);
    if (!content) return position;
    const Rect view = View().GetRect(), bounds = ContentBounds();
    for (int axis : {0, 1}) {
        const float hidden = (bounds.Size() - view.Size())[axis], before = (view.Min() - bounds.Min())[axis];
        // A view of 100 that starts 50 into content of 300 gives 50 / 200 = 0.25. With nothing
        // hidden the result is 0 or 1, which avoids dividing by zero.
        position[axis] = hidden > 0.001f ? before / hidden : float(before > 0.001f);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1}) SetNormalizedPositionAlong(axis, position[axis]);
}

void ScrollRect::SetNormalizedPositionAlong(int axis, float position) {
    const Rect view = View().GetRect(), bounds = ContentBounds();
    Vec2 moved = content->AnchoredPosition();
    // Does not go through `MoveContent`, so it also moves an axis that is switched off for drags
    // and the wheel.
    moved[axis] += (view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min())[axis];
    content->SetAnchoredPosition(moved);
    velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const std::optional<Vec2> point = View().ScreenToLocal(eventData.position, eventData.pressCamera.Get());
    dragging_ = content && point;
    if (!dragging_) return;
    pointerStart_ = *point;
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const std::optional<Vec2> point = View().ScreenToLocal(eventData.position, eventData.pressCamera.Get());
    if (!dragging_ || !content || !point) return;
    // Counted from the start of the drag, not from the last event, so that the stretch below is
    // not applied on top of itself.
    Vec2 position = contentStart_ + *point - pointerStart_;
    const Vec2 back = Overshoot(position);
    position += back;
    if (movementType == MovementType::Elastic)
        position -= Vec2(Stretched(back.x, View().Size().x), Stretched(back.y, View().Size().y));
    MoveContent(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content) return;
    Vec2 notches = -eventData.scrollDelta;
    // Without vertical scrolling, a plain wheel moves the content sideways.
    if (!vertical && notches.x == 0) notches.x = -notches.y;
    const Vec2 position = content->AnchoredPosition() + notches * scrollSensitivity;
    // The whole overshoot is taken back, so even elastic content stops at its end here.
    MoveContent(position + Overshoot(position));
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::Coast(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 back = Overshoot(position);
    if (back == Vec2(0) && velocity == Vec2(0)) return;
    for (int axis : {0, 1}) {
        if (movementType == MovementType::Elastic && back[axis] != 0) {
            // The spring's rest is the content's end, at `position + back`, so the content starts
            // `-back` away from it.
            const float left = Spring(-back[axis], velocity[axis], elasticity, seconds);
            position[axis] += back[axis] + (std::abs(left) < 0.05f ? 0 : left);
            if (std::abs(left) < 0.05f) velocity[axis] = 0;
            continue;
        }
        // A power of the elapsed time makes the slowdown independent of the frame rate: at 0.135,
        // half a second leaves about 0.37 of the speed.
        velocity[axis] *= inertia ? std::pow(std::clamp(decelerationRate, 0.f, 1.f), seconds) : 0;
        // Written as a negation so that a NaN speed is also set to 0.
        if (!(std::abs(velocity[axis]) >= 1)) velocity[axis] = 0;
        position[axis] += velocity[axis] * seconds;
    }
    if (movementType == MovementType::Clamped) {
        const Vec2 stop = Overshoot(position);
        position += stop;
        velocity *= Vec2(stop.x == 0, stop.y == 0);
    }
    MoveContent(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float seconds = Time::unscaledDeltaTime;
    if (seconds > 0 && !dragging_) Coast(seconds);
    const Vec2 position = content->AnchoredPosition();
    // Must run before `lastPosition_` is overwritten. Blending evens out jerky frames: one of 0.02
    // seconds counts for a fifth.
    if (seconds > 0 && dragging_ && inertia)
        velocity = glm::mix(velocity, (position - lastPosition_) / seconds, std::min(seconds * 10, 1.f));

    const Rect view = View().GetRect(), bounds = ContentBounds();
    if (position == lastPosition_ && view == lastView_ && bounds == lastContent_) return;
    lastPosition_ = position;
    lastView_ = view;
    lastContent_ = bounds;
    onValueChanged(NormalizedPosition());
}

}  // namespace engine
