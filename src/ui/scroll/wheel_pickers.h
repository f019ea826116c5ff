#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/label.h"
#include "src/ui/scroll/wheel_items.h"

namespace GameHost {

/// Turns the items below its first child through the places they stand on at set-up, like a drum. The item that leaves
/// one end comes back at the other with the next entry. "Reverse" is upwards.
class WheelPicker : public engine::UIElement,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler {
public:
    float oneShiftThreshold = 90;  ///< The pixels of a drag that make a whole step.

    void Init();
    void RefreshContentListLength();
    /// Draws the items towards their next slots by a drag of `delta`. Returns whether that has completed a step.
    bool ShiftListVertical(engine::Vec2 delta);
    void ShiftOneTime(bool reverse);
    /// Completes a step towards the slot that the middle item is nearer to. Returns its direction.
    bool AdjustLocationY();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void Describe(engine::Fields& fields) override { fields("oneShiftThreshold", oneShiftThreshold); }

protected:
    using Item = CircleScrollRectItemBase;

    WheelPicker() = default;

    /// Gives each item its next slot, and `place` the way there.
    void Step(bool reverse, const std::function<void(Item&, engine::Vec3 slot)>& place);

    std::vector<engine::Handle<Item>> listItems;  ///< From top to bottom, as they stood at set-up.
    bool dragging = false;
    bool needAdjust = false;  ///< The items have moved since the last whole step.

private:
    /// Links the items, given in child order, into a ring and records their slots.
    void InitValue(std::vector<Item*> items);

    std::vector<engine::Vec3> itemPositions;
    engine::Vec2 dragStartPostion{0};
};

/// The picker of `FormationLeftItem`s, of which one entry is selected.
class CircleScrollRect final : public WheelPicker {
public:
    void SetCurrIndex(int index);
    /// Brings an item that is off the centre one step towards it.
    void AutoMoveAllItem(const engine::SceneObject& go);
    /// A short drag of its own: down for status 2, else up.
    void UpdateItemMovePos(int status);

    /// Has no effect.
    void GetCurrPointItem() const {}

    void BeginDrag(engine::PointerEventData& eventData) { OnBeginDrag(eventData); }
    void EndDrag(engine::PointerEventData& eventData) { OnEndDrag(eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    static constexpr float Interval_Y = 18;

    void OnEnable() override;
    void Start() override;

    int mCurrIndex = 0;
};

/// A picker that turns on by itself, after a drag or a press of its button, by as many steps as the number in
/// `content` calls for.
class HalfCircleScrollRect final : public WheelPicker {
public:
    engine::Handle<engine::Text> content;
    engine::Handle<engine::Button> btn;

    /// Status 1 turns up and 2 down. Throws `Error` when the label holds no whole number.
    void UpdateItemMovePos(int status);
    /// The turn that follows a drag.
    void Func() { Turn(mReverse, mReverse); }
    /// Animated steps, until those that are due have been made.
    void ShiftOneTimeAA(bool reverse);

    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void Turn(bool up, bool reverse);

    int64_t mIndexId = 0;  ///< The steps still to turn.
    bool mReverse = false;
};

}  // namespace GameHost
