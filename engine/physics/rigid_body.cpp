/*
 * Holds a body's settings and tells the 3D space when to simulate, wake or drop it. Velocities set
 * here reach the solver at its next step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/space_3d.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);

void RigidBody::SetKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    if (IsActiveAndEnabled()) Changed();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    velocity_ = velocity;
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 degrees) {
    angularVelocity_ = degrees;
    Wake();
}

void RigidBody::Wake() {
    if (IsActiveAndEnabled()) Physics::Get().Solids().Wake(*this);
}

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass)("drag", drag)("angularDrag", angularDrag)("useGravity", useGravity);
    fields("freezeRotation", freezeRotation)("isKinematic", isKinematic_);
    fields("velocity", velocity_)("angularVelocity", angularVelocity_);
}

void RigidBody::Changed() {
    Physics::Get().Solids().SetSimulated(*this, IsActiveAndEnabled());
    // Enabling or disabling a body changes which one the colliders below belong to, and
    // `isKinematic` whether their meshes are convex, so each must be looked at again.
    for (Collider* collider : GetObject().GetComponentsInChildren<Collider>()) collider->Changed();
}

}  // namespace engine
