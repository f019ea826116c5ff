#include "src/ui/transition/transition_kinds.h"

#include "engine/ui/canvas.h"

namespace GameHost {

using namespace engine;

namespace {

template <class T>
T Read(const Ref<ValueGetter<T>>& record) {
    if (!record) throw Error("the transition lacks the record of a start or destination value");
    return record->GetValue();
}

template <class Vector>
Vector WithAxis(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// Takes the name of a value, or any number.
template <class Enum>
void DescribeOpenEnum(Fields& fields, const char* name, Enum& value) {
    std::variant<Enum, int> stored = value;
    fields(name, stored);
    value = std::visit([](auto held) { return Enum(held); }, stored);
}

/// The axis that `type` names in the run of `count` values from `first` on, if it is one of them.
template <class Enum>
std::optional<int> AxisOf(Enum type, Enum first, int count = 3) {
    if (type < first || int(type) >= int(first) + count) return std::nullopt;
    return int(type) - int(first);
}

}  // namespace

void Extension::SetAlpha(Graphic& graphic, float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }

void Extension::SetScaleX(Transform& transform, float value) {
    transform.SetLocalScale(WithAxis(transform.LocalScale(), 0, value));
}

void Extension::SetScaleY(Transform& transform, float value) {
    transform.SetLocalScale(WithAxis(transform.LocalScale(), 1, value));
}

void Extension::SetScaleZ(Transform& transform, float value) {
    transform.SetLocalScale(WithAxis(transform.LocalScale(), 2, value));
}

Component* FadeTransition::RealTarget() {
    if (!realTarget_) {
        realTarget_ = GetTargetComponent(target.Get(), {&ObjectType::Of<CanvasGroup>(), &ObjectType::Of<Graphic>()});
    }
    return realTarget_.Get();
}

Tween* FadeTransition::MakeTween() {
    if (auto* group = dynamic_cast<CanvasGroup*>(RealTarget()))
        return &TweenProperty(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, Read(destValue), duration);
    if (auto* graphic = dynamic_cast<Graphic*>(RealTarget()))
        return &TweenAlpha(*graphic, &Graphic::GetColor, &Graphic::SetColor, Read(destValue), duration);
    return nullptr;
}

void FadeTransition::ResetState() {
    Component* faded = RealTarget();
    if (!HasCustomStart()) return;
    if (auto* group = dynamic_cast<CanvasGroup*>(faded)) group->SetAlpha(Read(initValue));
    if (auto* graphic = dynamic_cast<Graphic*>(faded)) Extension::SetAlpha(*graphic, Read(initValue));
}

void FadeTransition::Describe(Fields& fields) {
    TweenTransition::Describe(fields);
    fields("target", target);
    DescribeRecord(fields, "initValue", initValue);
    DescribeRecord(fields, "destValue", destValue);
}

Tween* MoveTransition::MakeTween() {
    if (!target) return nullptr;
    if (moveType == MoveType::Local) return &TweenMove(*target, Space::Local, Read(destVector3), duration);
    if (moveType == MoveType::World) return &TweenMove(*target, Space::World, Read(destVector3), duration);
    if (const auto axis = AxisOf(moveType, MoveType::LocalX))
        return &TweenMoveAxis(*target, Space::Local, *axis, Read(destFloat), duration);
    if (const auto axis = AxisOf(moveType, MoveType::WorldX))
        return &TweenMoveAxis(*target, Space::World, *axis, Read(destFloat), duration);

    auto* rect = target->GetComponent<UIRect>();
    if (!rect) return nullptr;
    if (moveType == MoveType::AnchorPos)
        return &TweenProperty(*rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, Read(destVector2),
                              duration);
    if (const auto axis = AxisOf(moveType, MoveType::AnchorPosX, 2))
        return &TweenAxis(*rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, *axis, Read(destFloat),
                          duration);
    if (moveType == MoveType::AnchorPos3D)
        return &TweenProperty(*rect, &UIRect::AnchoredPosition3D, &UIRect::SetAnchoredPosition3D, Read(destVector3),
                              duration);
    return nullptr;
}

void MoveTransition::ResetState() {
    if (!target || !HasCustomStart()) return;
    if (moveType == MoveType::Local) target->SetLocalPosition(Read(initVector3));
    if (moveType == MoveType::World) target->SetPosition(Read(initVector3));
    if (const auto axis = AxisOf(moveType, MoveType::LocalX))
        target->SetLocalPosition(WithAxis(target->LocalPosition(), *axis, Read(initFloat)));
    if (const auto axis = AxisOf(moveType, MoveType::WorldX))
        target->SetPosition(WithAxis(target->Position(), *axis, Read(initFloat)));

    auto* rect = target->GetComponent<UIRect>();
    if (!rect) return;
    if (moveType == MoveType::AnchorPos) rect->SetAnchoredPosition(Read(initVector2));
    if (const auto axis = AxisOf(moveType, MoveType::AnchorPosX, 2))
        rect->SetAnchoredPosition(WithAxis(rect->AnchoredPosition(), *axis, Read(initFloat)));
    if (moveType == MoveType::AnchorPos3D) rect->SetAnchoredPosition3D(Read(initVector3));
}

void MoveTransition::Describe(Fields& fields) {
    TweenTransition::Describe(fields);
    fields("target", target);
    DescribeOpenEnum(fields, "moveType", moveType);
    DescribeRecord(fields, "initVector3", initVector3);
    DescribeRecord(fields, "destVector3", destVector3);
    DescribeRecord(fields, "initVector2", initVector2);
    DescribeRecord(fields, "destVector2", destVector2);
    DescribeRecord(fields, "initFloat", initFloat);
    DescribeRecord(fields, "destFloat", destFloat);
}

Tween* PathTransition::MakeTween() {
    return target ? &TweenPath(*target, space, path, duration, {pathType, resolution, pathMode}) : nullptr;
}

void PathTransition::Describe(Fields& fields) {
    TweenTransition::Describe(fields);
    fields("target", target)("path", path)("pathType", pathType)("pathMode", pathMode);
    fields("resolution", resolution)("space", space);
}

std::optional<Vec2> RectSizeTransition::SizeFrom(const Ref<Vector2Getter>& both, const Ref<FloatGetter>& one) {
    if (!target) return std::nullopt;
    if (sizeType == ESizeType::Size_XY) return Read(both);
    if (const auto axis = AxisOf(sizeType, ESizeType::Size_X, 2))
        return WithAxis(target->SizeDelta(), *axis, Read(one));
    return std::nullopt;
}

Tween* RectSizeTransition::MakeTween() {
    const std::optional<Vec2> size = SizeFrom(destValue, destFloat);
    return size ? &TweenProperty(*target, &UIRect::SizeDelta, &UIRect::SetSizeDelta, *size, duration) : nullptr;
}

void RectSizeTransition::ResetState() {
    if (!HasCustomStart()) return;
    if (const std::optional<Vec2> size = SizeFrom(initValue, initFloat)) target->SetSizeDelta(*size);
}

void RectSizeTransition::Describe(Fields& fields) {
    TweenTransition::Describe(fields);
    fields("target", target);
    DescribeOpenEnum(fields, "sizeType", sizeType);
    DescribeRecord(fields, "initValue", initValue);
    DescribeRecord(fields, "destValue", destValue);
    DescribeRecord(fields, "initFloat", initFloat);
    DescribeRecord(fields, "destFloat", destFloat);
}

Tween* RotateTransition::MakeTween() {
    return target ? &TweenRotate(*target, space, destVector3, duration, rotateMode) : nullptr;
}

void RotateTransition::ResetState() {
    if (!target || !HasCustomStart()) return;
    if (space == Space::Local) return target->SetLocalEulerAngles(InitVector3);
    target->SetEulerAngles(InitVector3);
}

void RotateTransition::Describe(Fields& fields) {
    TweenTransition::Describe(fields);
    fields("target", target)("rotateMode", rotateMode)("space", space);
    fields("InitVector3", InitVector3)("destVector3", destVector3);
}

Tween* ScaleTransition::MakeTween() {
    if (!target) return nullptr;
    if (scaleType == EScaleType::Axis_XYZ) return &TweenScale(*target, Read(destVector3), duration);
    const auto axis = AxisOf(scaleType, EScaleType::Axis_X);
    return axis ? &TweenScaleAxis(*target, *axis, Read(destFloat), duration) : nullptr;
}

void ScaleTransition::ResetState() {
    if (!target || !HasCustomStart()) return;
    switch (scaleType) {
        case EScaleType::Axis_XYZ: return target->SetLocalScale(Read(initVector3));
        case EScaleType::Axis_X: return Extension::SetScaleX(*target, Read(initFloat));
        case EScaleType::Axis_Y: return Extension::SetScaleY(*target, Read(initFloat));
        case EScaleType::Axis_Z: return Extension::SetScaleZ(*target, Read(initFloat));
    }
}

void ScaleTransition::Describe(Fields& fields) {
    TweenTransition::Describe(fields);
    fields("target", target);
    DescribeOpenEnum(fields, "scaleType", scaleType);
    DescribeRecord(fields, "initVector3", initVector3);
    DescribeRecord(fields, "destVector3", destVector3);
    DescribeRecord(fields, "initFloat", initFloat);
    DescribeRecord(fields, "destFloat", destFloat);
}

}  // namespace GameHost
