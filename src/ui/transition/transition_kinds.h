#pragma once

#include <vector>

#include "engine/tween/motions.h"
#include "engine/ui/graphics/graphic.h"
#include "src/ui/transition/tween_transition.h"
#include "src/ui/transition/value_getters.h"

// The six kinds of tween transition. A kind whose type field holds a number outside its enum animates nothing.

namespace GameHost {

enum class MoveType {
    Local,
    World,
    LocalX,
    LocalY,
    LocalZ,
    WorldX,
    WorldY,
    WorldZ,
    AnchorPos,
    AnchorPosX,
    AnchorPosY,
    AnchorPos3D,
};
ENGINE_ENUM(MoveType, Local, World, LocalX, LocalY, LocalZ, WorldX, WorldY, WorldZ, AnchorPos, AnchorPosX, AnchorPosY,
            AnchorPos3D)

enum class ESizeType { Size_X, Size_Y, Size_XY };
ENGINE_ENUM(ESizeType, Size_X, Size_Y, Size_XY)

enum class EScaleType { Axis_XYZ, Axis_X, Axis_Y, Axis_Z };
ENGINE_ENUM(EScaleType, Axis_XYZ, Axis_X, Axis_Y, Axis_Z)

/// Each replaces one part of a value and keeps the rest.
namespace Extension {

void SetAlpha(engine::Graphic& graphic, float alpha);
void SetScaleX(engine::Transform& transform, float value);
void SetScaleY(engine::Transform& transform, float value);
void SetScaleZ(engine::Transform& transform, float value);

}  // namespace Extension

/// Fades the canvas group of its target's object, or else its graphic.
class FadeTransition final : public TweenTransition {
public:
    engine::Handle<engine::Component> target;
    engine::Ref<FloatGetter> initValue, destValue;

    void ResetState() override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Tween* MakeTween() override;
    engine::Component* RealTarget();

    engine::Handle<engine::Component> realTarget_;  ///< Kept while it exists, even if `target` is changed.
};

class MoveTransition final : public TweenTransition {
public:
    engine::Handle<engine::Transform> target;
    MoveType moveType = MoveType::Local;
    engine::Ref<Vector3Getter> initVector3, destVector3;
    engine::Ref<Vector2Getter> initVector2, destVector2;
    engine::Ref<FloatGetter> initFloat, destFloat;

    void ResetState() override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Tween* MakeTween() override;
};

class PathTransition final : public TweenTransition {
public:
    engine::Handle<engine::Transform> target;
    std::vector<engine::Vec3> path;
    engine::PathType pathType = engine::PathType::Linear;
    engine::PathMode pathMode = engine::PathMode::Full3D;
    int resolution = 10;
    engine::Space space = engine::Space::World;

    void Describe(engine::Fields& fields) override;

private:
    engine::Tween* MakeTween() override;
};

class RectSizeTransition final : public TweenTransition {
public:
    engine::Handle<engine::UIRect> target;
    ESizeType sizeType = ESizeType::Size_X;
    engine::Ref<Vector2Getter> initValue, destValue;
    engine::Ref<FloatGetter> initFloat, destFloat;

    void ResetState() override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Tween* MakeTween() override;
    /// The present size with the parts that `sizeType` names replaced.
    std::optional<engine::Vec2> SizeFrom(const engine::Ref<Vector2Getter>& both, const engine::Ref<FloatGetter>& one);
};

class RotateTransition final : public TweenTransition {
public:
    engine::Handle<engine::Transform> target;
    engine::RotateMode rotateMode = engine::RotateMode::Shortest;
    engine::Space space = engine::Space::World;
    engine::Vec3 InitVector3{0}, destVector3{0};  ///< Euler angles.

    void ResetState() override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Tween* MakeTween() override;
};

class ScaleTransition final : public TweenTransition {
public:
    engine::Handle<engine::Transform> target;
    EScaleType scaleType = EScaleType::Axis_XYZ;
    engine::Ref<Vector3Getter> initVector3, destVector3;
    engine::Ref<FloatGetter> initFloat, destFloat;

    void ResetState() override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Tween* MakeTween() override;
};

}  // namespace GameHost
