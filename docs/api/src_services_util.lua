---@meta
-- Written by mirelake-api; do not edit.

--- The hits of one ray cast, as `Util.Ray_PosToPos` fills them.
---@class PhysicsRayHitData : HostObject
---@overload fun(): PhysicsRayHitData # A record of 20 empty hits, with `count` 0.
---@field hits HostList<RaycastHit?> # A host list of 20 hits (index 1 first), in no order; only the first `count` are from the last cast, the rest left over from earlier ones.
---@field count integer # How many of `hits` the last cast filled, 0 to 20.
PhysicsRayHitData = {}
GameHost.PhysicsRayHitData = PhysicsRayHitData
