---@meta
-- Written by mirelake-api; do not edit.

--- A box along its object's axes.
---@class BoxCollider : Collider
---@field size Vec3 # Its sides; (1, 1, 1) by default.
BoxCollider = {}

--- A rectangle that turns and scales with its object.
---@class BoxCollider2D : Collider2D
---@field size Vec2 # Its sides, in its object's space; (1, 1) by default.
BoxCollider2D = {}

--- A cylinder with a half ball at each end.
---@class CapsuleCollider : Collider
---@field radius number # 0.5 by default.
---@field height number # Its length from tip to tip; 2 by default.
---@field direction integer # The axis it lies along: 0 for x, 1 for y (the default), 2 for z; another number counts as the nearest of these.
CapsuleCollider = {}

--- A volume that rays hit and bodies rest on, while it is active and enabled; the base of the solid colliders. Its
--- sizes are in its object's space, and so scaled with it.
---@class Collider : Component
---@field isTrigger boolean # Whether it is a trigger, which stops nothing and reports the colliders that overlap it; rays hit it all the same. False by default.
---@field center Vec3 # Its centre, in its object's space; (0, 0, 0) by default.
---@field attachedBody RigidBody? # read-only; The nearest enabled `RigidBody` on its object or above it, which it moves with; or nil.
Collider = {}

--- An area of the x-y plane, at any depth. It stops nothing and no ray hits it; a trigger reports the others as they
--- come to overlap it and as they leave, after each fixed step.
---@class Collider2D : Component
---@field isTrigger boolean # Whether it reports what overlaps it; false by default.
---@field offset Vec2 # Its centre in its object's space; (0, 0) by default.
Collider2D = {}

--- A touch of two solid colliders, as one of them sees it, as the contact handlers receive it after a fixed step.
---@class Collision : HostObject
---@field collider Collider? # read-only; The other collider; nil once that has been destroyed.
---@field point Vec3 # read-only; Where they touch, in the world.
---@field normal Vec3 # read-only; The direction away from the other one, a unit vector.
---@field relativeVelocity Vec3 # read-only; The other one's velocity against this one's before the step, in units a second.
---@field object SceneObject? # read-only; The other collider's object, or nil.
---@field transform Transform? # read-only; The other collider's transform, or nil.
Collision = {}

--- The triangles of a mesh, or their convex hull when it is `convex`, a trigger or part of a moving body.
---@class MeshCollider : Collider
---@field sharedMesh Mesh? # The mesh; without one of its own, that of its object's `MeshFilter`. Set it again after changing the mesh.
---@field convex boolean # Whether it is the mesh's convex hull; false by default.
MeshCollider = {}

--- Rigid bodies, contacts and ray casts, in world units. Bodies move in the fixed steps, 50 a second of game time;
--- contacts are reported after each. In a mask of layers, bit n stands for layer n.
---@class Physics
---@field gravity Vec3 # class-wide; The pull on every body that uses gravity, in units a second per second; (0, -9.81, 0) by default.
Physics = {}

--- The nearest collider that a ray from `origin` along `direction` meets within `maxDistance` (no limit by default),
--- among the layers of `layerMask` (by default all but layer 2, which ray casts pass by; -1 for all); nil when it
--- meets none. It sees the colliders where they are now, triggers too, but not a convex one that it starts inside. A
--- direction of length 0, or a distance of 0 or less, meets nothing.
---@param origin Vec3
---@param direction Vec3
---@param maxDistance number? math.huge for no limit
---@param layerMask integer?
---@return RaycastHit?
function Physics.Raycast(origin, direction, maxDistance, layerMask) end

--- Where a ray met a collider.
---@class RaycastHit : HostObject
---@field collider Collider? # read-only; The collider it met; nil once that has been destroyed.
---@field point Vec3 # read-only; Where it met its surface, in the world.
---@field normal Vec3 # read-only; The direction straight out of the surface there, a unit vector.
---@field distance number # read-only; How far from the ray's origin, in world units.
---@field object SceneObject? # read-only; The collider's object, or nil.
---@field transform Transform? # read-only; The collider's transform, or nil.
RaycastHit = {}

--- Lets gravity and collisions move its object, with the colliders on it and below it, in the fixed steps; it turns
--- about its object's origin. One to an object. A body that has come to rest sleeps, and sends no contact events
--- while it and what it touches sleep. Setting its velocity, moving its transform, changing its colliders,
--- `isKinematic` or `Physics.gravity`, or a touch by an awake body wakes it.
---@class RigidBody : Component
---@field mass number # 1 by default.
---@field drag number # The part of its speed that it loses a second; 0 by default.
---@field angularDrag number # The part of its turning speed that it loses a second; 0.05 by default.
---@field useGravity boolean # Whether `Physics.gravity` pulls it; true by default.
---@field freezeRotation boolean # Whether it never turns; false by default.
---@field velocity Vec3 # Its velocity, in world units a second.
---@field angularVelocity Vec3 # How fast it turns about each of the world's axes, in degrees a second.
---@field isKinematic boolean # Whether it moves only as scripts move its transform, pushing the others aside; false by default.
RigidBody = {}

--- A ball, which stays round: the largest of its object's scales counts.
---@class SphereCollider : Collider
---@field radius number # 0.5 by default.
SphereCollider = {}
