---@meta
-- Written by mirelake-api; do not edit.

---@class PhysicsRayHitData : HostObject
---@overload fun(): PhysicsRayHitData
---@field hits HostList<RaycastHit?>
---@field count integer
PhysicsRayHitData = {}
GameHost.PhysicsRayHitData = PhysicsRayHitData
