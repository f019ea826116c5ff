/*
 * Puts two overlapping images on a canvas and asks the UI system what lies under a point,
 * comparing both the names it returns and its counter of full raycasts. The counter tells a
 * remembered answer from a computed one: it must stand still while nothing changes, and the names
 * must be right at once after a change. The last test leaves the images aside and sends points of
 * a rectangle through a camera and back. `SetUp` builds the scene and runs one frame before a test
 * begins.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/ui_system.h"
#include "tests/harness/host_test.h"

namespace engine {
namespace {

/// Two overlapping images, "top" above "bottom", with "top" in a group and below a holder of its own.
class HitTests : public harness::HostTest {
protected:
    void SetUp() override {
        Start();
        canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
        bottom = &Put("bottom", canvas->GetTransform());
        // Made after `bottom`, so it is the later sibling, and `top` inside it lies above.
        holder = &SceneObject::Create("holder", &canvas->GetTransform());
        group = &holder->AddComponent<CanvasGroup>();
        top = &Put("top", holder->GetTransform());
        Step();
    }

    static Image& Put(std::string name, Transform& parent) {
        auto& image = SceneObject::Create(std::move(name), &parent).AddComponent<Image>();
        image.GetUIRect().SetSizeDelta(Vec2(100));
        return image;
    }

    // Keeps the order of the hits, topmost first, so the tests check the stacking as well as the
    // set.
    std::vector<std::string> Under(Vec2 point) {
        std::vector<Graphic*> hits;
        UISystem::Get().Raycast(point, hits);
        std::vector<std::string> names;
        for (const Graphic* hit : hits) names.push_back(hit->Name());
        return names;
    }

    /// Inside both, off their centres.
    Vec2 Centre() const { return Vec2(canvas->GetTransform().Position()) + Vec2(20); }

    Canvas* canvas = nullptr;
    SceneObject* holder = nullptr;
    CanvasGroup* group = nullptr;
    Image *bottom = nullptr, *top = nullptr;
};

TEST_F(HitTests, TheSameQuestionIsAnsweredAgainWithoutTestingEveryGraphic) {
    const std::vector<std::string> both{"top", "bottom"};
    EXPECT_EQ(Under(Centre()), both);
    // Read after the first question, so what that one cost does not matter; the same point three
    // frames later must add nothing.
    const int64_t full = UISystem::Get().FullRaycasts();
    Step(3);
    EXPECT_EQ(Under(Centre()), both);
    EXPECT_EQ(UISystem::Get().FullRaycasts(), full);
    // The point is 20 + 80 = 100 from the centre, beyond the half width of 50. Being a new point,
    // it costs exactly one full raycast.
    EXPECT_EQ(Under(Centre() + Vec2(80, 0)), std::vector<std::string>{});
    EXPECT_EQ(UISystem::Get().FullRaycasts(), full + 1);
}

TEST_F(HitTests, EveryChangeOfWhatLiesUnderThePointIsSeen) {
    Transform& moved = top->GetTransform();
    const std::vector<std::string> both{"top", "bottom"}, lower{"bottom"};
    // The cases run in order on one scene, and each starts from what the one before left, so a
    // change must be followed by its undoing. "new" stays from the last but one case into the
    // last. `top` is destroyed last because the earlier changes use it and `moved`. The point's
    // offset of 20 matters for "shrunk": a rectangle of size 1 would still be hit at its centre.
    const struct {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> expected;
    } cases[] = {
        {"moved away", [&] { moved.SetLocalPosition(Vec3(300, 0, 0)); }, lower},
        {"moved back", [&] { moved.SetLocalPosition(Vec3(0)); }, both},
        {"its parent moved", [&] { holder->GetTransform().SetLocalPosition(Vec3(0, 300, 0)); }, lower},
        {"its parent moved back", [&] { holder->GetTransform().SetLocalPosition(Vec3(0)); }, both},
        {"shrunk", [&] { top->GetUIRect().SetSizeDelta(Vec2(1)); }, lower},
        {"grown", [&] { top->GetUIRect().SetSizeDelta(Vec2(100)); }, both},
        {"scaled to nothing", [&] { moved.SetLocalScale(Vec3(0, 1, 1)); }, lower},
        {"scaled back", [&] { moved.SetLocalScale(Vec3(1)); }, both},
        {"no target", [&] { top->raycastTarget = false; }, lower},
        {"a target again", [&] { top->raycastTarget = true; }, both},
        {"its group lets pointers through", [&] { group->blocksRaycasts = false; }, lower},
        {"its group blocks them again", [&] { group->blocksRaycasts = true; }, both},
        {"disabled", [&] { top->SetEnabled(false); }, lower},
        {"enabled", [&] { top->SetEnabled(true); }, both},
        {"its parent inactive", [&] { holder->SetActive(false); }, lower},
        {"its parent active", [&] { holder->SetActive(true); }, both},
        {"put below", [&] { holder->GetTransform().SetSiblingIndex(0); }, {"bottom", "top"}},
        {"put above", [&] { holder->GetTransform().SetSiblingIndex(1); }, both},
        {"moved out of the canvas", [&] { moved.SetParent(nullptr); }, lower},
        {"moved back in", [&] { moved.SetParent(&holder->GetTransform()); }, both},
        {"one added", [&] { Put("new", canvas->GetTransform()); }, {"new", "top", "bottom"}},
        {"destroyed", [&] { top->GetObject().DestroyNow(); }, {"new", "bottom"}},
    };
    for (const auto& [change, apply, expected] : cases) {
        // Asking twice leaves a remembered answer behind, so a change that fails to discard it
        // would show up as the old names below. The answer is then checked both before and after a
        // frame, since either could hide a stale one.
        EXPECT_EQ(Under(Centre()), Under(Centre())) << change;
        apply();
        EXPECT_EQ(Under(Centre()), expected) << change;
        Step();
        EXPECT_EQ(Under(Centre()), expected) << change << ", a frame later";
    }
}

TEST_F(HitTests, AFingerAtRestIsFollowedAgainOnlyAfterAChange) {
    Input::Get().Press(Centre());
    Step(2);
    EXPECT_EQ(EventSystem::Get().RaycastAll(Centre()).front(), &top->GetObject());
    const int64_t full = UISystem::Get().FullRaycasts();
    Step(5);
    EXPECT_EQ(UISystem::Get().FullRaycasts(), full);

    top->GetTransform().SetLocalPosition(Vec3(300, 0, 0));
    Step();
    // The counter is compared before `RaycastAll` is called, so the increase comes from the frame
    // itself, in which the resting finger is followed again.
    EXPECT_GT(UISystem::Get().FullRaycasts(), full);
    EXPECT_EQ(EventSystem::Get().RaycastAll(Centre()).front(), &bottom->GetObject());
}

TEST_F(HitTests, APointSeenThroughACameraLandsWhereItIsOnATurnedAndStretchedRectangle) {
    auto& camera = SceneObject::Create("Eye").AddComponent<Camera>();
    camera.GetTransform().SetPosition(Vec3(0, 0, -50));
    Transform& stand = SceneObject::Create("Stand").GetTransform();
    // Unequal scale above a turned child shears it: after the 40 degrees around y, stretching x by
    // 2 and z by 1 leaves the board's z axis no longer perpendicular to its surface. The way back
    // must therefore use the real plane.
    stand.SetLocalScale(Vec3(2, 0.5f, 1));
    stand.SetLocalEulerAngles(Vec3(0, 0, 30));
    auto& rect = SceneObject::Create("Board", &stand).AddComponent<UIRect>();
    rect.GetTransform().SetLocalEulerAngles(Vec3(0, 40, 0));
    rect.GetTransform().SetLocalPosition(Vec3(1, 2, 3));
    for (const Vec2 local : {Vec2(0), Vec2(10, -5), Vec2(-30, 20)}) {
        const Vec3 screen = camera.WorldToScreenPoint(rect.GetTransform().TransformPoint(Vec3(local, 0)));
        const std::optional<Vec2> found = rect.ScreenToLocal(Vec2(screen), &camera);
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->x, local.x, 0.05f);
        EXPECT_NEAR(found->y, local.y, 0.05f);
    }
    // Seen edge on, and from behind the camera.
    rect.GetTransform().SetLocalEulerAngles(Vec3(0, 90, 0));
    // With x at 0 and the stand no longer turned, the rectangle's plane runs through the camera,
    // so the ray lies within it and meets it at no single point.
    rect.GetTransform().SetLocalPosition(Vec3(0, 2, 3));
    stand.SetLocalEulerAngles(Vec3(0));
    EXPECT_FALSE(rect.ScreenToLocal(Vec2(camera.WorldToScreenPoint(rect.GetTransform().Position())), &camera));
    // The rectangle is now at about z = -97, behind the camera at -50, while the screen point
    // belongs to something straight ahead. Its plane could be met only backwards along the ray.
    stand.SetPosition(Vec3(0, 0, -100));
    rect.GetTransform().SetLocalEulerAngles(Vec3(0));
    EXPECT_FALSE(rect.ScreenToLocal(Vec2(camera.WorldToScreenPoint(Vec3(0, 0, 100))), &camera));
}

}  // namespace
}  // namespace engine
