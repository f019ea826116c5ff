/*
 * Turns the settings of 3D colliders into a `ColliderShape` and tells the 3D space when they
 * change. Setters, enabling and moves end in `Changed`, which only queues the collider. The space
 * asks for `Shape` with the current scale at the next cast or step, so several changes in between
 * cost one update.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/space_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(Collider);
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);
ENGINE_COMPONENT(MeshCollider);

RigidBody* Collider::AttachedBody() const {
    for (Transform* at = &GetTransform(); at; at = at->Parent()) {
        auto* body = at->GetObject().GetComponent<RigidBody>();
        // A disabled body is passed over, and the search goes on above it.
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider::OnDisable() { Physics::Get().Solids().Remove(*this); }

void Collider::Changed() {
    if (IsActiveAndEnabled()) Physics::Get().Solids().Queue(*this);
}

ColliderShape BoxCollider::Shape(Vec3 scale) const { return {ColliderShape::Kind::Box, glm::abs(size_ * scale) / 2.f}; }

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size_);
}

ColliderShape SphereCollider::Shape(Vec3 scale) const {
    scale = glm::abs(scale);
    return {ColliderShape::Kind::Sphere, {std::abs(radius_) * std::max({scale.x, scale.y, scale.z}), 0, 0}};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius_);
}

ColliderShape CapsuleCollider::Shape(Vec3 scale) const {
    scale = glm::abs(scale);
    const int axis = std::clamp(direction_, 0, 2);
    // The two axes across the capsule set its radius. With radius 0.5, height 2, direction 1 and
    // scale (1, 3, 2), it is 0.5 * 2 = 1, and half the straight part is 2 * 3 / 2 - 1 = 2.
    const float radius = std::abs(radius_) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return {ColliderShape::Kind::Capsule, {radius, std::max(height_ * scale[axis] / 2 - radius, 0.f), 0}, axis};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius_)("height", height_)("direction", direction_);
}

Mesh* MeshCollider::SharedMesh() const {
    const auto* filter = mesh_ ? nullptr : GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.Get() : mesh_.Get();
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    // The same mesh may have other triangles now, so the shape made from it must go.
    if (IsActiveAndEnabled()) Physics::Get().Solids().Remove(*this);
    Change(mesh_, std::move(mesh));
}

ColliderShape MeshCollider::Shape(Vec3 scale) const {
    const RigidBody* body = AttachedBody();
    // `RigidBody::Changed` queues the colliders again, so a switch of `isKinematic` is seen here.
    const bool convex = convex_ || IsTrigger() || (body && !body->IsKinematic());
    return {ColliderShape::Kind::Mesh, scale, 1, SharedMesh(), convex};
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("sharedMesh", mesh_)("convex", convex_);
}

}  // namespace engine
