---@meta
-- Written by mirelake-api; do not edit.

---@class BoxCollider : Collider
---@field size Vec3
BoxCollider = {}

---@class BoxCollider2D : Collider2D
---@field size Vec2
BoxCollider2D = {}

---@class CapsuleCollider : Collider
---@field radius number
---@field height number
---@field direction integer
CapsuleCollider = {}

---@class Collider : Component
---@field isTrigger boolean
---@field center Vec3
---@field attachedBody RigidBody? # read-only
Collider = {}

---@class Collider2D : Component
---@field isTrigger boolean
---@field offset Vec2
Collider2D = {}

---@class Collision : HostObject
---@field collider Collider? # read-only
---@field point Vec3 # read-only
---@field normal Vec3 # read-only
---@field relativeVelocity Vec3 # read-only
---@field object SceneObject? # read-only
---@field transform Transform? # read-only
Collision = {}

---@class MeshCollider : Collider
---@field sharedMesh Mesh?
---@field convex boolean
MeshCollider = {}

---@class Physics
---@field gravity Vec3 # class-wide
Physics = {}

---@param origin Vec3
---@param direction Vec3
---@param maxDistance number? math.huge for no limit
---@param layerMask integer?
---@return RaycastHit?
function Physics.Raycast(origin, direction, maxDistance, layerMask) end

---@class RaycastHit : HostObject
---@field collider Collider? # read-only
---@field point Vec3 # read-only
---@field normal Vec3 # read-only
---@field distance number # read-only
---@field object SceneObject? # read-only
---@field transform Transform? # read-only
RaycastHit = {}

---@class RigidBody : Component
---@field mass number
---@field drag number
---@field angularDrag number
---@field useGravity boolean
---@field freezeRotation boolean
---@field velocity Vec3
---@field angularVelocity Vec3
---@field isKinematic boolean
RigidBody = {}

---@class SphereCollider : Collider
---@field radius number
SphereCollider = {}
