// Scrolling long lists against short ones, and what a screen of 1,000 images costs to keep up to date.

#include "bench/ratio.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_system.h"
#include "src/ui/scroll/chat_view.h"
#include "src/ui/scroll/recycling_view.h"
#include "tests/harness/test_host.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 40;

Canvas& BaseCanvas() { return SceneObject::Find("RootUI/CanvasBase")->Require<Canvas>(); }

/// A rectangle that hangs from its parent's top left corner.
UIRect& Hang(const Component& parent, Vec2 size) {
    auto& rect = SceneObject::Create("Box", &parent.GetTransform()).AddComponent<UIRect>();
    rect.SetPivot({0, 1});
    for (int axis : {0, 1}) rect.PlaceFromStart(axis, 0, size[axis]);
    return rect;
}

ScrollRect& NewScrollRect() {
    auto& scroll = Hang(BaseCanvas(), {400, 10 * kRowHeight}).GetObject().AddComponent<ScrollRect>();
    scroll.content = &Hang(scroll, {400, 0});
    return scroll;
}

/// Steps of one row, to and fro over the 50 rows from the middle of the list. Each must fill a row.
std::function<void()> ScrollSteps(ScrollRect& scroll, int rows, std::shared_ptr<int> fills) {
    return [&scroll, rows, fills] {
        constexpr int kSteps = 2000;
        *fills = 0;
        for (int step = 0; step < kSteps; ++step) {
            const int row = rows / 2 - 25 + std::abs(step % 100 - 50);
            scroll.content->SetAnchoredPosition({0, (float(row) + 0.5f) * kRowHeight});
            scroll.onValueChanged(scroll.NormalizedPosition());
        }
        if (*fills < kSteps) throw Error("{} steps filled only {} rows", kSteps, *fills);
    };
}

std::function<void()> RecyclingSteps(int cells) {
    ScrollRect& scroll = NewScrollRect();
    Hang(*scroll.content, {400, kRowHeight}).GetObject().AddComponent<Image>();
    auto& view = scroll.GetObject().AddComponent<GameHost::UICircularScrollView>();
    view.m_Direction = GameHost::e_Direction::Vertical;
    const auto fills = std::make_shared<int>();
    view.Init([fills](SceneObject*, int) { ++*fills; }, nullptr);
    view.ShowList(cells, nullptr);
    return ScrollSteps(scroll, cells, fills);
}

std::function<void()> ChatSteps(int items) {
    ScrollRect& scroll = NewScrollRect();
    // The view needs its template by the time it wakes.
    scroll.GetObject().SetActive(false);
    auto& view = scroll.GetObject().AddComponent<GameHost::UIChatScrollView>();
    view.itemTemplet = &Hang(scroll, {400, kRowHeight});
    view.itemTemplet->GetObject().AddComponent<Image>();
    scroll.GetObject().SetActive(true);
    const auto fills = std::make_shared<int>();
    view.SetCallback([fills](UIRect*, int) { ++*fills; });
    view.SetCount(items);
    return ScrollSteps(scroll, items, fills);
}

void MeasureImages(harness::TestHost& host) {
    const auto atlas = New<Texture>(64, 64);
    std::vector<Image*> images;
    for (int i = 0; i < 1000; ++i) {
        UIRect& rect = Hang(BaseCanvas(), {8, 8});
        rect.SetAnchoredPosition(Vec2(i % 40, -i / 40) * 10.f);
        images.push_back(&rect.GetObject().AddComponent<Image>());
        images.back()->SetSprite(New<Sprite>(atlas, Rect{float(i % 8 * 8), float(i / 8 % 8 * 8), 8, 8}));
    }
    host.Step();

    RenderSystem& render = RenderSystem::Get();
    UISystem& ui = UISystem::Get();
    render.CaptureScreen();
    fmt::print("draw calls for 1,000 images of one atlas: {} (goal 1)\n", render.DrawCalls());

    const int64_t before = ui.MeshRebuilds();
    for (int frame = 0; frame < 10; ++frame) {
        host.Step();
        render.CaptureScreen();
    }
    fmt::print("meshes rebuilt in 10 frames of an unchanged screen: {} (goal 0)\n", ui.MeshRebuilds() - before);

    // Up to the finished draw list: the driver's share would be that of a software rasteriser here.
    const auto framesOf = [&](std::function<void(int)> change) {
        return [&, change] {
            for (int frame = 0; frame < 100; ++frame) {
                change(frame);
                ui.Rebuild();
                render.Gather(BaseCanvas().ViewCamera());
            }
        };
    };
    const auto moveOne = [&](int frame) { images[500]->GetUIRect().SetAnchoredPosition(Vec2(frame, -frame)); };
    const auto rebuildAll = [&](int) {
        for (Image* image : images) image->SetVerticesDirty();
    };
    bench::Compare("a frame that moves one of 1,000 images, to one that rebuilds all", framesOf(moveOne),
                   framesOf(rebuildAll), "at most 0.1");
}

}  // namespace

int main() {
    harness::TestHost host;
    host.Start();
    MeasureImages(host);
    bench::Compare("a scroll step among 100,000 cells, to one among 1,000", RecyclingSteps(100'000),
                   RecyclingSteps(1000), "at most 1.5");
    bench::Compare("a scroll step among 10,000 chat items, to one among 100", ChatSteps(10'000), ChatSteps(100),
                   "at most 1.5");
}
