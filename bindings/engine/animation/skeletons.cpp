#include "bindings/bindings.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/skeleton/world_skeleton.h"

using namespace engine;

namespace {

/// The members that the world and the UI form of a skeleton share.
template <class T>
ClassBinder<T> BindSkeletonPlayer(ClassBinder<T> binder) {
    return binder.Field("skeletonData", &T::skeletonData)
        .Field("animationName", &T::animationName)
        .Field("loop", &T::loop)
        .Field("timeScale", &T::timeScale)
        .Field("unscaledTime", &T::unscaledTime)
        .ReadOnlyField("onComplete", &T::onComplete)
        .Property("isValid", &T::IsValid)
        .Property("skeletonScale", &T::SkeletonScale, &T::SetSkeletonScale)
        .Method("Initialize", &T::Initialize, {"overwrite"})
        .Method("SetAnimation", &T::SetAnimation, {"track", "name", "loop"})
        .Method("AddAnimation", &T::AddAnimation, {"track", "name", "loop", {"delay", 0}})
        .Method("ClearTrack", &T::ClearTrack, {"track"})
        .Method("GetCurrentAnimation", &T::CurrentAnimation, {"track"})
        .Method("SetSlotsToSetupPose", &T::SetSlotsToSetupPose);
}

}  // namespace

BINDINGS(lua) {
    lua.Class<SkeletonClip>("SkeletonClip")
        .ReadOnlyField("name", &SkeletonClip::name)
        .ReadOnlyField("duration", &SkeletonClip::duration);

    lua.Class<SkeletonData, Asset>("SkeletonData").Method("FindAnimation", &SkeletonData::FindAnimation, {"name"});

    BindSkeletonPlayer(lua.Class<WorldSkeleton, MeshRenderer>("WorldSkeleton")).Field("color", &WorldSkeleton::color);
    BindSkeletonPlayer(lua.Class<SkeletonGraphic, Graphic>("SkeletonGraphic"));

    lua.Class<BoneFollower, Component>("BoneFollower")
        .Field("skeleton", &BoneFollower::skeleton)
        .Field("boneName", &BoneFollower::boneName)
        .Field("followRotation", &BoneFollower::followRotation);
}
