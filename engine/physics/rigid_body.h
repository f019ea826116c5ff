#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets gravity and collisions move its object, with the colliders on and below it. It turns about its object's origin.
///
/// A body that has come to rest sleeps, and costs nothing until something wakes it: a velocity set, a move of its
/// object, a change of its colliders or of `isKinematic`, or a moving body that meets it. The other fields count from
/// when it wakes.
class RigidBody final : public Component {
public:
    float mass = 1;
    float drag = 0, angularDrag = 0.05f;  ///< The rate at which it slows, per second.
    bool useGravity = true, freezeRotation = false;

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// In degrees a second.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 degrees);

    /// A kinematic body is moved only through its transform, and pushes the others aside.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);

    void Describe(Fields& fields) override;

private:
    friend class Space3D;

    void Awake() override { WatchTransform(); }
    void OnEnable() override { Changed(); }
    void OnTransformChanged() override { Wake(); }
    void OnDisable() override { Changed(); }
    bool IsOnePerObject() const override { return true; }
    void Changed();
    void Wake();

    Vec3 velocity_{0}, angularVelocity_{0};
    bool isKinematic_ = false;
};

}  // namespace engine
