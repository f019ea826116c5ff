/*
 * Gives scripts the physics world: ray casts, gravity, colliders, rigid bodies and the records of
 * contacts. Scripts set up colliders and bodies as components, the engine moves them in its fixed
 * steps, and the results come back as `Collision` objects in handlers or as a `RaycastHit` from a
 * cast. The flat `Collider2D` family stands apart from the solid one and shares no base with it
 * but `Component`.
 */
#include "engine/physics/physics.h"

#include "bindings/bindings.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

// Distance and layers are optional so that a script can leave out either, or pass nil for the
// distance and still give a mask. The defaults are filled in here from constants of `Physics`.
Ref<RaycastHit> Raycast(Vec3 origin, Vec3 direction, std::optional<float> maxDistance, std::optional<int64_t> layers) {
    // In a mask, layers 8 and 9 are 256 + 512 = 768, and all layers but layer 2 are -5. The mask
    // arrives as a 64-bit integer and is cut to its low 32 bits: layer 31, which is 2147483648 in
    // Lua, keeps its bit, while anything from bit 32 up is lost.
    const auto hit = Physics::Get().Raycast({origin, direction}, maxDistance.value_or(Physics::kUnlimited),
                                            int(layers.value_or(Physics::kDefaultLayers)));
    // The hit is copied into a new object that the script may hold for as long as it likes, so a
    // later cast does not change an earlier result. A miss has to be tested first, as there is
    // then nothing to dereference; it becomes nil.
    return hit ? New<RaycastHit>(*hit) : nullptr;
}

}  // namespace

BINDINGS(lua) {
    // The getter of `gravity` returns a copy, so changing a component of the vector it gives has
    // no effect until the vector is assigned back. At 50 steps a second, the default pull adds
    // 9.81 / 50, about 0.196 units a second, to a falling body's speed in each step.
    lua.Static("Physics",
               "Rigid bodies, contacts and ray casts, in world units. Bodies move in the fixed steps, 50 a second of "
               "game time; contacts are reported after each. In a mask of layers, bit n stands for layer n.")
        .StaticProperty(
            "gravity", [] { return Physics::Get().gravity; }, [](Vec3 gravity) { Physics::Get().gravity = gravity; },
            "The pull on every body that uses gravity, in units a second per second; (0, -9.81, 0) by default.")
        .Function("Raycast", &Raycast, {"origin", "direction", Unlimited("maxDistance"), "layerMask"},
                  "The nearest collider that a ray from `origin` along `direction` meets within `maxDistance` (no "
                  "limit by default), among the layers of `layerMask` (by default all but layer 2, which ray casts "
                  "pass by; -1 for all); nil when it meets none. It sees the colliders where they are now, triggers "
                  "too, but not a convex one that it starts inside. A direction of length 0, or a distance of 0 or "
                  "less, meets nothing.");

    // Point, normal and distance are a record of the moment of the cast and do not follow the
    // collider when it moves. `object` and `transform` are looked up through the collider, so they
    // can turn nil later while the other values stay.
    lua.Class<RaycastHit>("RaycastHit", "Where a ray met a collider.")
        .ReadOnlyField("collider", &RaycastHit::collider, "The collider it met; nil once that has been destroyed.")
        .ReadOnlyField("point", &RaycastHit::point, "Where it met its surface, in the world.")
        .ReadOnlyField("normal", &RaycastHit::normal, "The direction straight out of the surface there, a unit vector.")
        .ReadOnlyField("distance", &RaycastHit::distance, "How far from the ray's origin, in world units.")
        .Property("object", &RaycastHit::GetObject, "The collider's object, or nil.")
        .Property("transform", &RaycastHit::GetTransform, "The collider's transform, or nil.");

    // The collider is tested at each read, since it may be destroyed while a script still holds
    // the collision; without the test, `object` and `transform` would go through a null reference.
    // `relativeVelocity` is the other's velocity minus this one's: a body that runs at 5 along x
    // into a wall at rest reads -5 along x.
    lua.Class<Collision>("Collision",
                         "A touch of two solid colliders, as one of them sees it, as the contact handlers receive it "
                         "after a fixed step.")
        .ReadOnlyField("collider", &Collision::collider, "The other collider; nil once that has been destroyed.")
        .ReadOnlyField("point", &Collision::point, "Where they touch, in the world.")
        .ReadOnlyField("normal", &Collision::normal, "The direction away from the other one, a unit vector.")
        .ReadOnlyField("relativeVelocity", &Collision::relativeVelocity,
                       "The other one's velocity against this one's before the step, in units a second.")
        .Property(
            "object", [](Collision& self) { return self.collider ? &self.collider->GetObject() : nullptr; },
            "The other collider's object, or nil.")
        .Property(
            "transform", [](Collision& self) { return self.collider ? &self.collider->GetTransform() : nullptr; },
            "The other collider's transform, or nil.");

    // The box, sphere, capsule and mesh colliders below inherit these properties. `attachedBody`
    // has no setter: it follows from the hierarchy, so a script changes it by moving the object
    // under another parent or by enabling and disabling bodies.
    lua.Class<Collider, Component>("Collider",
                                   "A volume that rays hit and bodies rest on, while it is active and enabled; the "
                                   "base of the solid colliders. Its sizes are in its object's space, and so scaled "
                                   "with it.")
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger,
                  "Whether it is a trigger, which stops nothing and reports the colliders that overlap it; rays hit "
                  "it all the same. False by default.")
        .Property("center", &Collider::Center, &Collider::SetCenter,
                  "Its centre, in its object's space; (0, 0, 0) by default.")
        .Property("attachedBody", &Collider::AttachedBody,
                  "The nearest enabled `RigidBody` on its object or above it, which it moves with; or nil.");
    // The sides are full lengths, not halves: a size of (2, 2, 2) about the centre reaches from -1
    // to 1 on each axis, and on an object scaled by 3 from -3 to 3.
    lua.Class<BoxCollider, Collider>("BoxCollider", "A box along its object's axes.")
        .Property("size", &BoxCollider::Size, &BoxCollider::SetSize, "Its sides; (1, 1, 1) by default.");
    // With the default radius of 0.5 and scales of (1, 3, 2), the ball has a radius of 1.5 in
    // every direction, and so can stand out from a mesh that is stretched along one axis.
    lua.Class<SphereCollider, Collider>("SphereCollider",
                                        "A ball, which stays round: the largest of its object's scales counts.")
        .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius, "0.5 by default.");
    // The height includes both half balls: at the defaults, 2 tall with a radius of 0.5, the
    // straight part is 2 - 2 * 0.5 = 1 long. A `direction` of 5 counts as 2, and -1 as 0.
    lua.Class<CapsuleCollider, Collider>("CapsuleCollider", "A cylinder with a half ball at each end.")
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius, "0.5 by default.")
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight,
                  "Its length from tip to tip; 2 by default.")
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection,
                  "The axis it lies along: 0 for x, 1 for y (the default), 2 for z; another number counts as the "
                  "nearest of these.");
    // A trigger or a part of a moving body uses the hull even where `convex` was not set, so
    // hollows in the mesh are then filled for collisions and rays. Assigning the same mesh again
    // is meaningful here, as that is how a script makes its changes count.
    lua.Class<MeshCollider, Collider>(
           "MeshCollider",
           "The triangles of a mesh, or their convex hull when it is `convex`, a trigger or part of a moving body.")
        .Property("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh,
                  "The mesh; without one of its own, that of its object's `MeshFilter`. Set it again after changing "
                  "the mesh.")
        .Property("convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex,
                  "Whether it is the mesh's convex hull; false by default.");

    // `velocity`, `angularVelocity` and `isKinematic` go through setters, and setting them wakes a
    // sleeping body. Mass, drag and the other fields are plain members and are not among the
    // things that wake one, so a script that changes them on a body at rest should not count on an
    // immediate effect. An `angularVelocity` of 360 about one axis is a full turn a second, or 7.2
    // degrees a step.
    lua.Class<RigidBody, Component>(
           "RigidBody",
           "Lets gravity and collisions move its object, with the colliders on it and below "
           "it, in the fixed steps; it turns about its object's origin. One to an object. A body that has "
           "come to rest sleeps, and sends no contact events while it and what it touches "
           "sleep. Setting its velocity, moving its transform, changing its colliders, "
           "`isKinematic` or `Physics.gravity`, or a touch by an awake body wakes it.")
        .Field("mass", &RigidBody::mass, "1 by default.")
        .Field("drag", &RigidBody::drag, "The part of its speed that it loses a second; 0 by default.")
        .Field("angularDrag", &RigidBody::angularDrag,
               "The part of its turning speed that it loses a second; 0.05 by default.")
        .Field("useGravity", &RigidBody::useGravity, "Whether `Physics.gravity` pulls it; true by default.")
        .Field("freezeRotation", &RigidBody::freezeRotation, "Whether it never turns; false by default.")
        .Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity, "Its velocity, in world units a second.")
        .Property("angularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity,
                  "How fast it turns about each of the world's axes, in degrees a second.")
        .Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic,
                  "Whether it moves only as scripts move its transform, pushing the others aside; false by default.");

    // This derives from `Component` and not from `Collider`, so it has no `center` or
    // `attachedBody`, and a `RaycastHit` never holds one. Its settings are plain fields, written
    // without any code of the component running.
    lua.Class<Collider2D, Component>("Collider2D",
                                     "An area of the x-y plane, at any depth. It stops nothing and no ray hits it; a "
                                     "trigger reports the others as they come to overlap it and as they leave, after "
                                     "each fixed step.")
        .Field("isTrigger", &Collider2D::isTrigger, "Whether it reports what overlaps it; false by default.")
        .Field("offset", &Collider2D::offset, "Its centre in its object's space; (0, 0) by default.");
    // With an offset of (1, 0) and a size of (2, 1), it covers x from 0 to 2 and y from -0.5 to
    // 0.5 in its object's space, before the object's turn and scale.
    lua.Class<BoxCollider2D, Collider2D>("BoxCollider2D", "A rectangle that turns and scales with its object.")
        .Field("size", &BoxCollider2D::size, "Its sides, in its object's space; (1, 1) by default.");
}
