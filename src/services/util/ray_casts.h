#pragma once

#include <vector>

#include "engine/physics/physics.h"

namespace GameHost {

/// The hits of one cast, in no order. Entries beyond `count` are left over from earlier casts.
struct PhysicsRayHitData final : engine::Object {
    static constexpr int kCapacity = 20;

    PhysicsRayHitData() { Replenish(); }
    /// Makes good what a script has taken out of `hits`.
    void Replenish();

    std::vector<engine::Ref<engine::RaycastHit>> hits;
    int count = 0;
};

namespace Util {

/// Each `Ray_PosToPos` overwrites it, and its hits in place.
extern engine::Ref<PhysicsRayHitData> s_PhysicsRayHitData;

/// These two allocate nothing.
PhysicsRayHitData& Ray_PosToPos(engine::Vec3 startPos, engine::Vec3 endPos);
bool IsTouchUGUIObj(engine::Vec3 touchPos);

/// The nearest hit under the mouse, or an empty one.
engine::Ref<engine::RaycastHit> Ray_ToHit(const engine::Transform& camera_trans);
/// Whether the pointer is over the UI.
bool IsRaycastUI();

/// Fits the object's box collider, a 3D one before a 2D one, to its mesh.
void SetSpineColliderSize(const engine::Transform& trs);

}  // namespace Util

}  // namespace GameHost
