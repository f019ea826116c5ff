#include "bindings/engine/animation/skeleton_player.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/world_skeleton.h"

using namespace engine;

BINDINGS(lua) {
    lua.Class<SkeletonClip>("SkeletonClip")
        .ReadOnlyField("name", &SkeletonClip::name)
        .ReadOnlyField("duration", &SkeletonClip::duration);

    lua.Class<SkeletonData, Asset>("SkeletonData").Method("FindAnimation", &SkeletonData::FindAnimation, {"name"});

    BindSkeletonPlayer(lua.Class<WorldSkeleton, MeshRenderer>("WorldSkeleton")).Field("color", &WorldSkeleton::color);

    lua.Class<BoneFollower, Component>("BoneFollower")
        .Field("skeleton", &BoneFollower::skeleton)
        .Field("boneName", &BoneFollower::boneName)
        .Field("followRotation", &BoneFollower::followRotation);
}
