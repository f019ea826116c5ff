/*
 * Looks up the player and its bone anew in each LateUpdate, so that no bone pointer outlives a
 * rebuilt skeleton, and turns the bone's place in skeleton space into a world position for its
 * object.
 */
#include "engine/animation/skeleton/bone_follower.h"

#include <cmath>

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(BoneFollower);

void BoneFollower::LateUpdate() {
    Transform& own = GetTransform();
    const SkeletonPlayer* player = nullptr;
    if (skeleton) {
        player = skeleton->GetComponent<SkeletonPlayer>();
    } else if (own.Parent()) {
        player = own.Parent()->GetObject().GetComponentInParent<SkeletonPlayer>();
    }
    const Bone* bone = player ? player->FindBone(boneName.empty() ? Name() : boneName) : nullptr;
    if (!bone) return;

    const Transform& space = dynamic_cast<const Component&>(*player).GetTransform();
    if (space.IsWithin(own)) return;  // It would carry the bone away with it, further in every frame.
    own.SetPosition(space.TransformPoint(Vec3(bone->matrix[3]) * player->UnitLength()));
    if (!followRotation) return;
    // The bone's x axis gives the angle whatever its length: an axis of (0, 2) gives atan2(2, 0),
    // which is 90 degrees.
    const float degrees = glm::degrees(std::atan2(bone->matrix[0].y, bone->matrix[0].x));
    own.SetRotation(space.Rotation() * AngleAxis(degrees, {0, 0, 1}));
}

}  // namespace engine
