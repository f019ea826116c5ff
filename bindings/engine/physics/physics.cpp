#include "engine/physics/physics.h"

#include "bindings/bindings.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

Ref<RaycastHit> Raycast(Vec3 origin, Vec3 direction, std::optional<float> maxDistance, std::optional<int64_t> layers) {
    const auto hit = Physics::Get().Raycast({origin, direction}, maxDistance.value_or(Physics::kUnlimited),
                                            int(layers.value_or(Physics::kDefaultLayers)));
    return hit ? New<RaycastHit>(*hit) : nullptr;
}

}  // namespace

BINDINGS(lua) {
    lua.Static("Physics")
        .StaticProperty(
            "gravity", [] { return Physics::Get().gravity; }, [](Vec3 gravity) { Physics::Get().gravity = gravity; })
        .Function("Raycast", &Raycast, {"origin", "direction", Unlimited("maxDistance"), "layerMask"});

    lua.Class<RaycastHit>("RaycastHit")
        .ReadOnlyField("collider", &RaycastHit::collider)
        .ReadOnlyField("point", &RaycastHit::point)
        .ReadOnlyField("normal", &RaycastHit::normal)
        .ReadOnlyField("distance", &RaycastHit::distance)
        .Property("object", &RaycastHit::GetObject)
        .Property("transform", &RaycastHit::GetTransform);

    lua.Class<Collision>("Collision")
        .ReadOnlyField("collider", &Collision::collider)
        .ReadOnlyField("point", &Collision::point)
        .ReadOnlyField("normal", &Collision::normal)
        .ReadOnlyField("relativeVelocity", &Collision::relativeVelocity)
        .Property("object", [](Collision& self) { return self.collider ? &self.collider->GetObject() : nullptr; })
        .Property("transform",
                  [](Collision& self) { return self.collider ? &self.collider->GetTransform() : nullptr; });

    lua.Class<Collider, Component>("Collider")
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("center", &Collider::Center, &Collider::SetCenter)
        .Property("attachedBody", &Collider::AttachedBody);
    lua.Class<BoxCollider, Collider>("BoxCollider").Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    lua.Class<SphereCollider, Collider>("SphereCollider")
        .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
    lua.Class<CapsuleCollider, Collider>("CapsuleCollider")
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
    lua.Class<MeshCollider, Collider>("MeshCollider")
        .Property("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh)
        .Property("convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex);

    lua.Class<RigidBody, Component>("RigidBody")
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity)
        .Property("angularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity)
        .Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic);

    lua.Class<Collider2D, Component>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset);
    lua.Class<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
}
