/*
 * Loads a role's skeleton by its id and ties the children of its object to it, and plays
 * animations on the skeleton of the "Hero" object. An id has to be set before `LoadCharacterRes`.
 * The animation methods use the handle that `Awake` finds, and play on track 0, so a new animation
 * takes the place of the one before.
 */
#include "src/world/roles/roles.h"

#include "engine/animation/skeleton/bone_follower.h"
#include "src/resources/resource_manager.h"
#include "src/services/util/scenes.h"

namespace GameHost {

ENGINE_COMPONENT(RoleResController);
ENGINE_COMPONENT(SkeletonAnimationHandle);

void RoleResController::InitData(std::optional<std::string> id) {
    if (GetTransform().ChildCount() > 0) spineID = std::move(id);
}

void RoleResController::LoadCharacterRes() {
    // Cleared first, so that a load that stops early or throws does not leave the former success
    // standing.
    loaded_ = false;
    if (!spineID) return engine::LogError("{} spine资源ID为空", Name());
    const engine::Handle<engine::WorldSkeleton> spine = Require<engine::WorldSkeleton>();
    spine->skeletonData = ResourceManager::Instance->GetSkeletonDataAsset(*spineID);
    spine->Initialize(true);
    // A child that already has a follower keeps it, so loading again only points it at the
    // skeleton.
    for (const engine::Transform* child : GetTransform().Children())
        child->GetObject().GetOrAddComponent<engine::BoneFollower>().skeleton = spine;
    loaded_ = true;
}

void SkeletonAnimationHandle::Awake() {
    const engine::SceneObject* hero = Util::GetSceneObj_Path("Hero");
    if (!hero) throw engine::Error("there is no root object \"Hero\"");
    skeletonAnimation = hero->GetComponent<engine::WorldSkeleton>();
}

void SkeletonAnimationHandle::SetFlip(float horizontal) const {
    // Only the sign counts: -0.3 gives a horizontal scale of -1. The vertical scale is kept.
    if (horizontal != 0)
        skeletonAnimation->SetSkeletonScale({horizontal > 0 ? 1 : -1, skeletonAnimation->SkeletonScale().y});
}

void SkeletonAnimationHandle::PlaySpineIdle() const {
    if (skeletonAnimation->IsValid()) skeletonAnimation->SetAnimation(0, "idle", true);
}

void SkeletonAnimationHandle::PlaySkillSpineAnim(const std::string& animName, bool isLoop,
                                                 const engine::Callback<void()>&) const {
    skeletonAnimation->SetAnimation(0, animName, isLoop);
}

void SkeletonAnimationHandle::HandleStateChanged(const std::string& animName, bool /*isLoop*/,
                                                 const engine::Callback<void()>&) {
    skeletonAnimation->SetAnimation(0, animName, true);
    previousState = currentState;
}

engine::Vec2 SkeletonAnimationHandle::GetBonePos(const std::string& boneName) const {
    const engine::Bone* bone = skeletonAnimation->FindBone(boneName);
    // An unknown bone gives (0, 0), the same as a bone at the origin.
    return bone ? engine::Vec2(bone->x, bone->y) : engine::Vec2(0);
}

}  // namespace GameHost
