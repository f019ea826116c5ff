/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * local position for the transform. The setters end in `Refresh`, which moves the transform,
 * stores the rectangle and, if that differs, goes on to the child rectangles, the object's UI
 * elements and the layout. A move made on the transform itself comes back through
 * `OnTransformChanged`, and `placed_` tells the two directions apart. The other methods map the
 * rectangle or a screen point between spaces.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace engine {

ENGINE_COMPONENT(UIRect);

void UIRect::Describe(Fields& fields) {
    fields("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_);
    fields("anchoredPosition", anchoredPosition_)("sizeDelta", sizeDelta_);
}

void UIRect::OnAttached() {
    GetTransform().SetScriptExtension(this);
    WatchTransform();
    placed_ = anchoredPosition_ = GetTransform().LocalPosition();
    Refresh();
}

void UIRect::OnEnable() {
    if (UIRect* parent = Parent()) Layout::MarkDirty(*parent);
}

// The parent has to arrange its children again whether this one comes or goes.
void UIRect::OnDisable() { OnEnable(); }

void UIRect::OnChildrenChanged() {
    Layout::MarkDirty(*this);
    if (Canvas* canvas = Canvas::Of(GetObject())) canvas->MarkRearranged();
}

void UIRect::OnTransformChanged() {
    const Vec2 position = GetTransform().LocalPosition();
    // `Refresh` sets `placed_` before it moves the transform, so its own write ends here. A move
    // from elsewhere goes on and becomes a new anchored position.
    if (position == placed_) return;
    placed_ = position;
    anchoredPosition_ = position - AnchorPoint();
}

void UIRect::Change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) Refresh();
}

Rect UIRect::ParentRect() const { return Parent() ? Parent()->rect_ : Rect(); }

Vec2 UIRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors. In a parent with its lower left at (-100,
    // -50) and a size of (200, 100), anchors 0 and 1 with a pivot of 0.25 give (-50, -25).
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void UIRect::Refresh() {
    Transform& transform = GetTransform();
    placed_ = AnchorPoint() + anchoredPosition_;
    if (placed_ != Vec2(transform.LocalPosition())) transform.SetLocalPosition({placed_, transform.LocalPosition().z});

    // With equal anchors the parent's size drops out and the delta is the size. With anchors 0 and
    // 1 in a parent 200 wide, a delta of -20 gives 180, which a pivot of 0.5 lays from -90 to 90.
    const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Children read `rect_` through `ParentRect`, so it must be stored before they refresh. It is
    // relative to the pivot, so a mere move leaves it equal and stops here; the children follow
    // through their transforms.
    if (std::exchange(rect_, rect) == rect) return;
    for (Transform* child : transform.Children()) {
        if (UIRect* childRect = Of(*child)) childRect->Refresh();
    }
    for (UIElement* component : GetObject().GetComponents<UIElement>()) component->OnRectChanged();
    Layout::MarkDirty(*this);
}

void UIRect::SetAnchoredPosition3D(Vec3 position) {
    // Passing `placed_` for x and y changes the depth alone, so `OnTransformChanged` sees no move.
    // The next line then sets the other two through the anchors.
    GetTransform().SetLocalPosition({placed_, position.z});
    SetAnchoredPosition(position);
}

void UIRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    // Solves `OffsetMin` for the position. Offsets of 10 and -30 with a pivot of 0.5 give a delta
    // of -40 and a position of -10. Both fields are set before the single `Refresh`, so no state
    // between them is seen.
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Refresh();
}

void UIRect::SetSize(int axis, float size) {
    Vec2 delta = sizeDelta_;
    // The size formula of `Refresh` turned round: for a size of 50 between anchors 0 and 0.5 of a
    // parent 200 wide, the delta is 50 - 100 = -50.
    delta[axis] = size - ParentRect().Size()[axis] * (anchorMax_ - anchorMin_)[axis];
    SetSizeDelta(delta);
}

void UIRect::PlaceFromStart(int axis, float inset, float size) {
    // The axis number doubles as the anchor, 0 for the left edge and 1 for the top. As y grows
    // upwards, an inset from the top counts negative: inset 10, size 30 and pivot 0.5 put the
    // pivot at -25 and the upper edge at -10.
    anchorMin_[axis] = anchorMax_[axis] = float(axis);
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = axis == 0 ? inset + size * pivot_.x : -inset - size * (1 - pivot_.y);
    Refresh();
}

void UIRect::Stretch() {
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    SetOffsets(Vec2(0), Vec2(0));
}

std::array<Vec3, 4> UIRect::WorldCorners() const {
    const auto corner = [&](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    const Vec2 min = rect_.Min(), max = rect_.Max();
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect UIRect::RectIn(const Transform& other) const {
    const Transform& transform = GetTransform();
    // Straight to the parent where that is meant, which keeps whole numbers whole.
    const Mat4 matrix = &other == &transform ? Mat4(1)
                        : &other == transform.Parent()
                            ? Compose(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale())
                            : other.InverseWorldMatrix() * transform.WorldMatrix();
    const Vec3 a(rect_.Min(), 0), b(rect_.Max(), 0);
    const Bounds bounds = Bounds{glm::min(a, b), glm::max(a, b)}.Transformed(matrix);
    return Rect::FromCorners(bounds.min, bounds.max);
}

Rect UIRect::BoundsWithChildrenIn(const Transform& other) const {
    Rect bounds = RectIn(other);
    for (const UIRect* each : GetObject().GetComponentsInChildren<UIRect>()) {
        const Rect rect = each->RectIn(other);
        bounds = Rect::FromCorners(glm::min(bounds.Min(), rect.Min()), glm::max(bounds.Max(), rect.Max()));
    }
    return bounds;
}

std::optional<Vec2> UIRect::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const Transform& transform = GetTransform();
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0)};
    // The rectangle's plane is spanned by the first two columns of the world matrix, which spares an inverse.
    const Mat4& world = transform.WorldMatrix();
    const Vec3 x(world[0]), y(world[1]), origin(world[3]);
    const Vec3 normal = glm::cross(x, y);
    const float area = glm::dot(normal, normal);
    if (area > 1e-20f) {
        const float slope = glm::dot(normal, ray.direction);
        // `slope` grows with the length of the normal, so the limit is scaled by that length, and
        // large and small rectangles count as edge-on at the same angle.
        if (std::abs(slope) < 1e-6f * std::sqrt(area)) return std::nullopt;
        const float distance = glm::dot(normal, origin - ray.origin) / slope;
        // With a camera, a negative distance lies behind the ray's start. An overlay's plane may
        // be on either side of the screen's, so there it is accepted.
        if (camera && distance < 0) return std::nullopt;
        const Vec3 offset = ray.At(distance) - origin;
        // Finds how many of `x` and of `y` make up the offset. With x = (2, 0, 0), y = (0, 3, 0)
        // and an offset of (4, 3, 0), the area is 36 and the products are 72 and 36, which gives
        // (2, 1).
        return Vec2(glm::dot(glm::cross(offset, y), normal), glm::dot(glm::cross(x, offset), normal)) / area;
    }
    // Scaled to nothing along an axis, which then maps to 0.
    const Vec3 forward = transform.Forward();
    const float slope = glm::dot(forward, ray.direction);
    if (std::abs(slope) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(forward, transform.Position() - ray.origin) / slope;
    if (camera && distance < 0) return std::nullopt;
    return transform.InverseTransformPoint(ray.At(distance));
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    // What is scaled to nothing would map every point onto its pivot.
    const Mat4& world = GetTransform().WorldMatrix();
    if (Vec3(world[0]) == Vec3(0) || Vec3(world[1]) == Vec3(0)) return false;
    const std::optional<Vec2> point = ScreenToLocal(screenPoint, camera);
    return point && rect_.Contains(*point);
}

UIRect& UIElement::GetUIRect() const {
    UIRect* rect = UIRect::Of(GetTransform());
    return rect ? *rect : GetObject().GetOrAddComponent<UIRect>();
}

}  // namespace engine
