/*
 * Checks that a handle on an object of its own drives the skeleton of the object named "Hero". The
 * handle is first used while no skeleton data is loaded; a role controller then loads the data
 * from a bundle, and looping, flipping and bone positions are checked on the result.
 */
#include "engine/scene/scene_object.h"
#include "src/world/roles/roles.h"
#include "tests/harness/host_test.h"

namespace GameHost {
namespace {

using HeroHandle = harness::HostTest;

TEST_F(HeroHandle, DrivesTheSkeletonOfTheHero) {
    Start();
    auto& skeleton = engine::SceneObject::Create("Hero").AddComponent<engine::WorldSkeleton>();
    auto& handle = engine::SceneObject::Create("handle").AddComponent<SkeletonAnimationHandle>();
    // Playing before the data is loaded must pass quietly and leave no current animation.
    handle.PlaySpineIdle();
    EXPECT_FALSE(handle.GetCurrentAnimation(0)) << "there is no skeleton yet";

    harness::WriteBundle(game / "StreamingAssets/ab_spine_7_skeletondata",
                         {{"Assets/NewRes/Spine/7_SkeletonData.asset",
                           R"({"skeleton": "7.json", "atlas": "7.txt", "texture": "7.png", "scale": 0.5})"},
                          {"Assets/NewRes/7.json", R"({"bones": [{"name": "hand", "x": 20, "y": 5}],
                                      "animations": {"idle": {"duration": 0.1}, "run": {"duration": 0.1}}})"},
                          {"Assets/NewRes/7.txt", ""},
                          {"Assets/NewRes/7.png", Lua("return Testing.Png(2, 2, Color.red)").As<std::string>()}});
    Lua(R"(local role = SceneObject.Find("Hero"):AddComponent("RoleResController")
        role.spineID = "7"
        role:LoadCharacterRes()
        role.object:GetComponent("WorldSkeleton").onComplete:Add(function() ends = ends + 1 end))");
    // The counter is set before any frame runs, because the onComplete handler adds to it. A clip
    // of 0.1 that plays once ends at most once, so more than one end means that it loops.
    const auto repeats = [&] {
        Lua("ends = 0");
        Step(15);
        return Lua("return ends").As<int>() > 1;
    };

    handle.PlaySkillSpineAnimCS("run", false, {});
    EXPECT_FALSE(repeats());
    handle.currentState = CharacterState::Run;
    // The same arguments played once above; in the Run state the clip loops although false is
    // passed.
    handle.HandleStateChanged("run", false, {});
    EXPECT_TRUE(repeats() && handle.previousState == CharacterState::Run);
    handle.PlaySpineIdle();
    EXPECT_TRUE(repeats() && handle.GetCurrentAnimation(0)->name == "idle");

    // Only the sign counts, so -0.3 gives a full -1. The order matters too: 0 comes after a
    // negative value to show that it keeps the last direction.
    for (const auto& [horizontal, scale] : {std::pair{-0.3f, -1.f}, {0.f, -1.f}, {5.f, 1.f}}) {
        handle.SetFlip(horizontal);
        EXPECT_EQ(skeleton.SkeletonScale(), engine::Vec2(scale, 1)) << horizontal;
    }
    // The bone lies at (20, 5) in the data, and the scale of 0.5 makes that (10, 2.5).
    EXPECT_EQ(handle.GetBonePos("hand"), engine::Vec2(10, 2.5)) << "in units, not pixels";
    // An unknown bone gives the zero vector instead of an error.
    EXPECT_EQ(handle.GetBonePos("tail"), engine::Vec2(0));
}

}  // namespace
}  // namespace GameHost
