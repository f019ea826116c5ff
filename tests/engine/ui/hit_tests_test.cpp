#include "engine/input/input.h"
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
    const int64_t full = UISystem::Get().FullRaycasts();
    Step(3);
    EXPECT_EQ(Under(Centre()), both);
    EXPECT_EQ(UISystem::Get().FullRaycasts(), full);
    EXPECT_EQ(Under(Centre() + Vec2(80, 0)), std::vector<std::string>{});
    EXPECT_EQ(UISystem::Get().FullRaycasts(), full + 1);
}

TEST_F(HitTests, EveryChangeOfWhatLiesUnderThePointIsSeen) {
    Transform& moved = top->GetTransform();
    const std::vector<std::string> both{"top", "bottom"}, lower{"bottom"};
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
    EXPECT_GT(UISystem::Get().FullRaycasts(), full);
    EXPECT_EQ(EventSystem::Get().RaycastAll(Centre()).front(), &bottom->GetObject());
}

}  // namespace
}  // namespace engine
