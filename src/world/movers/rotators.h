#pragma once

#include "engine/base/curve.h"
#include "engine/scene/transform.h"

namespace GameHost {

/// Spins about the vertical at 100 degrees a second.
class Rotate final : public engine::Component {
    void Start() override { angle = GetTransform().EulerAngles(); }
    void Update() override;

    engine::Vec3 angle{0};
};

/// Turns by so many degrees in each frame, however long that is.
class Rotation final : public engine::Component {
public:
    float xForceDirection = 0, yForceDirection = 0, zForceDirection = 0;
    float speedMultiplier = 1;
    bool worldPivote = false;  ///< About the world's axes, not its own.

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;
};

/// Swings about an axis of its parent's space by `Curve` times `MaxAngle`. Without a `LoopLength` it stands still.
class LocalRotator final : public engine::Component {
public:
    float MaxAngle = 15, LoopLength = 0, Offset = 0;
    engine::Curve Curve;  ///< Over the time 0 to 1.
    engine::Vec3 Axis{0, 1, 0};

    void Describe(engine::Fields& fields) override;

private:
    void Start() override { startRotation = GetTransform().LocalRotation(); }
    void OnEnable() override { elapsedTime = Offset; }
    void Update() override;

    engine::Quat startRotation = engine::kNoRotation;
    float elapsedTime = 0;
};

/// Sets its renderer's sorting order.
class MeshRendererOrder final : public engine::Component {
public:
    int Order = 0;

    void Describe(engine::Fields& fields) override { fields("Order", Order); }

private:
    void OnFieldsLoaded() override;
    void OnEnable() override;
};

}  // namespace GameHost
