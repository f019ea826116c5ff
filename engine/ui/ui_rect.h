#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

/// An object's rectangle, placed by anchors in its parent's. Scripts see it and the transform as one value. It is right
/// at once after every change, and stays in step with the transform's local position whichever of the two is set.
/// Axis 0 is x and axis 1 is y.
class UIRect final : public Component {
public:
    /// Null when the object has none.
    static UIRect* Of(const Transform& transform) {
        return static_cast<UIRect*>(const_cast<Transform&>(transform).ScriptExtension());
    }
    UIRect* Parent() const { return GetTransform().Parent() ? Of(*GetTransform().Parent()) : nullptr; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    /// Of the pivot, from the point between the anchors that the pivot names.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor) { Change(anchorMin_, anchor); }
    void SetAnchorMax(Vec2 anchor) { Change(anchorMax_, anchor); }
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }
    void SetSizeDelta(Vec2 size) { Change(sizeDelta_, size); }
    Vec3 AnchoredPosition3D() const { return {anchoredPosition_, GetTransform().LocalPosition().z}; }
    void SetAnchoredPosition3D(Vec3 position);

    /// Of the lower left and upper right corners, from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In its own space, whose origin is the pivot.
    Rect GetRect() const { return rect_; }
    Vec2 Size() const { return rect_.Size(); }
    /// Keeps the anchors.
    void SetSize(int axis, float size);
    /// Anchors it to the parent's left or top edge, `inset` away from it.
    void PlaceFromStart(int axis, float inset, float size);
    /// Makes it fill its parent.
    void Stretch();

    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Around this rectangle, in the space of `other`.
    Rect RectIn(const Transform& other) const;
    /// The same, around it and all active rectangles below it.
    Rect BoundsWithChildrenIn(const Transform& other) const;

    /// Where a screen point, seen through `camera` or on the overlay for null, meets its plane; absent when it does
    /// not.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;

    void Describe(Fields& fields) override;
    Object* ScriptFace() override { return &GetTransform(); }

private:
    bool IsOnePerObject() const override { return true; }
    void OnAttached() override;
    void OnFieldsLoaded() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Refresh(); }
    void OnChildrenChanged() override;
    void OnTransformChanged() override;

    void Change(Vec2& field, Vec2 value);
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Refresh();

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, anchoredPosition_{0}, sizeDelta_{100};
    Rect rect_;
    Vec2 placed_{0};  ///< The local position that goes with `anchoredPosition_`.
};

/// The base of the components that need a rectangle; adding one gives the object a `UIRect`.
class UIElement : public Component {
public:
    UIRect& GetUIRect() const;

protected:
    /// An override calls this.
    void OnAttached() override { GetUIRect(); }
    /// The rectangle has another size or pivot, enabled or not. This must only take note, and call no script.
    virtual void OnRectChanged() {}

private:
    friend class UIRect;
};

}  // namespace engine
