/*
 * Binds one set of playback members, without help texts, for whichever skeleton class is given, so
 * that the classes bound through it look the same to scripts.
 */
#pragma once

#include "bindings/bindings.h"
#include "engine/animation/skeleton/skeleton_player.h"

namespace engine {

/// The members that the world and the UI form of a skeleton share.
template <class T>
ClassBinder<T> BindSkeletonPlayer(ClassBinder<T> binder) {
    // Each member is looked up in T, so a class that lacks one fails to compile. The binder is
    // returned for the caller to chain members of its own.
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

}  // namespace engine
