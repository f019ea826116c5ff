#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets gravity and collisions move its object, with the colliders on and below it. It turns about its object's origin.
class RigidBody final : public Component {
public:
    float mass = 1;
    float drag = 0, angularDrag = 0.05f;  ///< The rate at which it slows, per second.
    bool useGravity = true, freezeRotation = false;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  ///< In degrees a second.

    /// A kinematic body is moved only through its transform, and pushes the others aside.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    bool IsOnePerObject() const override { return true; }
    void Changed();

    bool isKinematic_ = false;
};

}  // namespace engine
