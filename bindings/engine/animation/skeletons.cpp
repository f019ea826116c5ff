/*
 * Gives scripts the 2D skeletons: their data and clips, a form for the world and one for the
 * canvas, and a component that ties an object to a bone. The two forms have different base classes
 * but play animations alike, so one template describes their common members and each adds only
 * what is its own. Data flows from the shared asset through Initialize into a player, whose tracks
 * then pose it in each animation step.
 */
#include "bindings/bindings.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/skeleton/world_skeleton.h"

using namespace engine;

namespace {

/// The members that the world and the UI form of a skeleton share.
template <class T>
ClassBinder<T> BindSkeletonPlayer(ClassBinder<T> binder) {
    // The members are taken from T, so both forms must offer all of them under the same names. The
    // event is read-only: scripts can listen to it but not replace it. The data and the animation
    // name are plain fields, so writing them rebuilds nothing; a script that changes either calls
    // Initialize with true afterwards. The header skeleton_player.h has a template of the same
    // name and signature in namespace engine, and including it here would make the calls below
    // ambiguous.
    return binder
        .Field("skeletonData", &T::skeletonData, "The skeleton it shows; a change shows after `Initialize(true)`.")
        .Field(
            "animationName", &T::animationName,
            "The animation that `Initialize` plays on track 0, unless it is \"\"; setting it plays nothing by itself.")
        .Field("loop", &T::loop, "Whether the animation of `animationName` loops; false by default.")
        .Field("timeScale", &T::timeScale,
               "How fast its animations play, as a factor; 1 by default, 0 or less holds them.")
        .Field("unscaledTime", &T::unscaledTime,
               "Whether it runs on real time rather than the game's scaled time; false by default.")
        .ReadOnlyField("onComplete", &T::onComplete,
                       "Raised with an animation's name and its track when the animation reaches its end, or a looping "
                       "one the end of a round; at most once a frame for a track, after the frame's pose is made.")
        .Property("isValid", &T::IsValid, "Whether it has a skeleton, and its data has not been released since.")
        .Property("skeletonScale", &T::SkeletonScale, &T::SetSkeletonScale,
                  "The scale of the whole skeleton, (1, 1) by default; -1 in x turns it to face the other way.")
        .Method("Initialize", &T::Initialize, {"overwrite"},
                "Builds the skeleton from `skeletonData` with empty tracks, and plays `animationName` on track 0; "
                "without `overwrite`, only if it has none yet. It is done without `overwrite` when the object wakes.")
        .Method("SetAnimation", &T::SetAnimation, {"track", "name", "loop"},
                "Plays the animation `name` from its start on `track` (0 or more) in place of what plays and waits "
                "there, shows its first pose at once, and gives it. A higher track overrides a lower one where both "
                "move the same thing. An unknown animation logs a warning, changes nothing and gives nil; a negative "
                "track is an error.")
        .Method("AddAnimation", &T::AddAnimation, {"track", "name", "loop", {"delay", 0}},
                "Queues the animation `name` on `track`: it starts `delay` seconds (0 by default) after the one "
                "before it completes (a looping one at the end of its present round), or at once on an empty track. "
                "Gives it; an unknown animation or a bad track as for `SetAnimation`.")
        .Method("ClearTrack", &T::ClearTrack, {"track"},
                "Empties `track`, and poses the skeleton without it; an empty track is left as it is.")
        .Method("GetCurrentAnimation", &T::CurrentAnimation, {"track"},
                "The animation that plays on `track`, or nil for an empty one. One that has ended stays, holding its "
                "last pose.")
        .Method("SetSlotsToSetupPose", &T::SetSlotsToSetupPose, {},
                "Shows the images and colours that the skeleton was set up with, until an animation next sets them.");
}

}  // namespace

BINDINGS(lua) {
    // Has no base class and no writable member. A clip belongs to data that several skeletons may
    // share, so a changed name or duration would reach them all.
    lua.Class<SkeletonClip>("SkeletonClip", "One named animation of a skeleton.")
        .ReadOnlyField("name", &SkeletonClip::name, "Its name.")
        .ReadOnlyField("duration", &SkeletonClip::duration, "Its length, in seconds.");

    // An unknown name gives nil here without an error, so scripts can use this to test for an
    // animation before they play it.
    lua.Class<SkeletonData, Asset>("SkeletonData",
                                   "A 2D skeleton with its images and animations, loaded from an `.asset` file; the "
                                   "skeletons that show it share it.")
        .Method("FindAnimation", &SkeletonData::FindAnimation, {"name"}, "Its animation of that name, or nil.");

    // The class is opened first and handed to the template, which returns the same binder; the
    // colour chained after the call is therefore added to WorldSkeleton alone.
    BindSkeletonPlayer(lua.Class<WorldSkeleton, MeshRenderer>(
                           "WorldSkeleton",
                           "Draws and plays a 2D skeleton in its object's x-y plane, a unit of the skeleton to a world "
                           "unit, in the frame's animation step. Its pose is the mesh of the object's `MeshFilter`. "
                           "Without a material of its own it uses its data's. Each track plays one animation at a "
                           "time; tracks are numbered from 0."))
        .Field("color", &WorldSkeleton::color, "A tint over all its images; white by default.");
    // Nothing is chained here: beyond the common members, this form has what it inherits from
    // Graphic. Its base makes it part of a canvas, where the world form is a MeshRenderer.
    BindSkeletonPlayer(lua.Class<SkeletonGraphic, Graphic>(
        "SkeletonGraphic",
        "Draws and plays a 2D skeleton on a canvas, its origin at the rectangle's pivot, 100 UI units to a unit of the "
        "skeleton, in the frame's animation step; the rectangle serves only to catch the pointer. Each track plays one "
        "animation at a time; tracks are numbered from 0."));

    // Following in LateUpdate matters, because that comes after the animation step: the bone
    // already has this frame's pose, and the object does not trail a frame behind. All three
    // settings are plain fields, so a script may change the skeleton or the bone at any time
    // without a further call. The empty defaults let an object named after a bone and placed below
    // its skeleton follow it with nothing set.
    lua.Class<BoneFollower, Component>(
           "BoneFollower",
           "Puts its object on a bone of a skeleton in `LateUpdate`. While there is no such bone, or the skeleton is "
           "on its object or below it, it leaves the object alone.")
        .Field("skeleton", &BoneFollower::skeleton,
               "The `WorldSkeleton` or `SkeletonGraphic` to follow, or any component of its object; nil (the default) "
               "for the nearest one above its object.")
        .Field("boneName", &BoneFollower::boneName, "The bone to follow; \"\" (the default) for its object's name.")
        .Field("followRotation", &BoneFollower::followRotation,
               "Whether it takes the bone's turn about z as well; true by default.");
}
