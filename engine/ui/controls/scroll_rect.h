#pragma once

#include "engine/ui/pointer/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
ENGINE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

/// Moves `content` behind `viewport` with drags, inertia and the wheel. It does not clip: that takes a `RectMask`.
class ScrollRect : public UIElement,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Handle<UIRect> content;
    Handle<UIRect> viewport;  ///< Its own rectangle, unless set.
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< About the seconds it takes to spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< What is left of the speed after a second.
    float scrollSensitivity = 40;     ///< Units to a notch of the wheel.
    Vec2 velocity{0};

    /// With the normalised position, in the late step of a frame in which content or view have moved or changed size.
    Event<Vec2> onValueChanged;

    /// 0 shows the content's left or bottom end, and 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPositionAlong(int axis, float position);
    void StopMovement() { velocity = Vec2(0); }
    UIRect& View() const { return viewport ? *viewport : GetUIRect(); }

    void Describe(Fields& fields) override;

    void OnInitializePotentialDrag(PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// In the view's space; never smaller than the view.
    Rect ContentBounds() const;
    /// How far the content would have to go back to cover the view, if it stood at `position`.
    Vec2 Overshoot(Vec2 position) const;
    void MoveContent(Vec2 position);
    void Coast(float seconds);

    bool dragging_ = false;
    Vec2 pointerStart_{0}, contentStart_{0}, lastPosition_{0};
    Rect lastView_, lastContent_;
};

}  // namespace engine
