/*
 * Casts rays into the physics world and the UI, and fits box colliders to meshes. `Ray_PosToPos`
 * writes into one shared record, so a caller must read its hits before the next cast, whereas
 * `Ray_ToHit` hands out a new object each time.
 */
#include "src/services/util/ray_casts.h"

#include <array>

#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/pointer/event_system.h"

namespace GameHost {

using namespace engine;

void PhysicsRayHitData::Replenish() {
    if (hits.size() < kCapacity) hits.resize(kCapacity);
    for (auto& hit : hits) {
        // Only empty places are filled, so hit objects already in the list stay the same objects
        // from cast to cast.
        if (!hit) hit = New<RaycastHit>();
    }
}

Ref<PhysicsRayHitData> Util::s_PhysicsRayHitData = New<PhysicsRayHitData>();

PhysicsRayHitData& Util::Ray_PosToPos(Vec3 startPos, Vec3 endPos) {
    // Scripts can reach this reference, so it may have been emptied since the last cast.
    if (!s_PhysicsRayHitData) s_PhysicsRayHitData = New<PhysicsRayHitData>();
    PhysicsRayHitData& record = *s_PhysicsRayHitData;
    // Has to come before the copying below, which dereferences an entry for each hit.
    record.Replenish();

    std::array<RaycastHit, PhysicsRayHitData::kCapacity> found;
    const float length = glm::distance(startPos, endPos);
    // Equal end points would make the direction 0 / 0, so they count as no hits. From (0, 0, 0) to
    // (0, 0, 5) the direction is (0, 0, 1) and the length 5.
    record.count = length > 0 ? Physics::Get().RaycastAll({startPos, (endPos - startPos) / length}, found, length) : 0;
    for (size_t i = 0; i < size_t(record.count); ++i) *record.hits[i] = found[i];
    return record;
}

bool Util::IsTouchUGUIObj(Vec3 touchPos) { return EventSystem::Get().IsOverUI(Vec2(touchPos)); }

Ref<RaycastHit> Util::Ray_ToHit(const Transform& camera_trans) {
    const Ray ray = camera_trans.Require<Camera>()->ScreenPointToRay(Input::Get().MousePosition());
    // A miss yields a default hit and not null, so the caller has to look inside it to tell.
    return New<RaycastHit>(Physics::Get().Raycast(ray).value_or(RaycastHit()));
}

bool Util::IsRaycastUI() {
    // Without an event system the answer is simply false.
    EventSystem* events = EventSystem::Find();
    return events && events->IsPointerOverUI();
}

void Util::SetSpineColliderSize(const Transform& trs) {
    const auto* filter = trs.GetComponent<MeshFilter>();
    // Without a mesh the collider keeps its size.
    if (!filter || !filter->sharedMesh) return;
    const Bounds bounds = filter->sharedMesh->GetBounds();
    if (auto* box = trs.GetComponent<BoxCollider>()) {
        box->SetSize(bounds.Size());
        box->SetCenter(bounds.Center());
    } else if (auto* flat = trs.GetComponent<BoxCollider2D>()) {
        flat->size = Vec2(bounds.Size());
        flat->offset = Vec2(bounds.Center());
    }
}

}  // namespace GameHost
