// Scrolling long lists against short ones, what a screen of images costs to keep up to date, and what an image or a
// label holds.

#include <malloc.h>
#include <time.h>

#include "bench/ratio.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_system.h"
#include "src/ui/scroll/chat_view.h"
#include "src/ui/scroll/recycling_view.h"
#include "tests/harness/test_host.h"

using namespace engine;

namespace {

// Every row, cell and scroll step is measured with this height, so moving the content by 40 units
// brings exactly one new row into the window.
constexpr float kRowHeight = 40;

// Looks the canvas up by path on each call and uses the result unchecked, so the host must have
// started and the scene must hold that object.
Canvas& BaseCanvas() { return SceneObject::Find("RootUI/CanvasBase")->Require<Canvas>(); }

/// A rectangle that hangs from its parent's top left corner.
UIRect& Hang(const Component& parent, Vec2 size) {
    // The pivot goes to the top left corner first, so that the offsets of 0 then put that corner
    // on the parent's. Callers that want another spot set the anchored position afterwards, with a
    // negative y to go down.
    auto& rect = SceneObject::Create("Box", &parent.GetTransform()).AddComponent<UIRect>();
    rect.SetPivot({0, 1});
    for (int axis : {0, 1}) rect.PlaceFromStart(axis, 0, size[axis]);
    return rect;
}

// The window is 400 units high and so shows ten rows. Its content starts with no height, and the
// caller adds the list view.
ScrollRect& NewScrollRect() {
    auto& scroll = Hang(BaseCanvas(), {400, 10 * kRowHeight}).GetObject().AddComponent<ScrollRect>();
    scroll.content = &Hang(scroll, {400, 0});
    return scroll;
}

/// Steps of one row, to and fro over the 50 rows from the middle of the list. Each must fill a row.
std::function<void()> ScrollSteps(ScrollRect& scroll, int rows, std::shared_ptr<int> fills) {
    // The counter is shared with the view's callback, so both closures keep it alive. The scroll
    // rectangle is held by reference and must still exist when the steps run.
    return [&scroll, rows, fills] {
        constexpr int kSteps = 2000;
        *fills = 0;
        for (int step = 0; step < kSteps; ++step) {
            // With 1,000 rows, step 0 gives 500 - 25 + 50 = 525, step 50 gives 475 and step 99
            // gives 524, so the next hundred steps join on without a jump. A list needs at least
            // 50 rows for the row never to be negative.
            const int row = rows / 2 - 25 + std::abs(step % 100 - 50);
            // The extra half row keeps each stop well away from a row boundary: row 475 stops at
            // 19,020, between 19,000 and 19,040. Each step then crosses one boundary, whatever the
            // rounding.
            scroll.content->SetAnchoredPosition({0, (float(row) + 0.5f) * kRowHeight});
            // The event is raised by hand, so the view's work falls inside the timed step and no
            // frame has to pass.
            scroll.onValueChanged(scroll.NormalizedPosition());
        }
        // Guards the figure: a view that did nothing on a step would look fast, so fewer than
        // 2,000 fills in 2,000 steps is an error.
        if (*fills < kSteps) throw Error("{} steps filled only {} rows", kSteps, *fills);
    };
}

std::function<void()> RecyclingSteps(int cells) {
    ScrollRect& scroll = NewScrollRect();
    Hang(*scroll.content, {400, kRowHeight}).GetObject().AddComponent<Image>();
    auto& view = scroll.GetObject().AddComponent<GameHost::UICircularScrollView>();
    view.m_Direction = GameHost::e_Direction::Vertical;
    // Starts at 0 and counts the fills of ShowList too, but ScrollSteps clears it at the start of
    // each run, so only the fills of that run are checked.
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
    // Switched on only now that the template is in place; the callback follows, and the count
    // comes last so that the fills it causes reach the callback.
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
        // Forty to a row, 10 units apart, so the images of 8 units don't overlap. Image 85 lands
        // in column 5 of row 2, at (50, -20).
        rect.SetAnchoredPosition(Vec2(i % 40, -i / 40) * 10.f);
        images.push_back(&rect.GetObject().AddComponent<Image>());
        // Each image has a sprite of its own, but all cut from one texture, which is what lets
        // them share a draw call. The 64 cells repeat: image 85 takes the cell at (40, 16).
        images.back()->SetSprite(New<Sprite>(atlas, Rect{float(i % 8 * 8), float(i / 8 % 8 * 8), 8, 8}));
    }
    host.Step();

    RenderSystem& render = RenderSystem::Get();
    UISystem& ui = UISystem::Get();
    render.CaptureScreen();
    fmt::print("draw calls for 1,000 images of one atlas: {} (goal 1)\n", render.DrawCalls());

    // The first meshes were built in the step above. The counter runs on, so only its growth over
    // the ten frames is reported.
    const int64_t before = ui.MeshRebuilds();
    for (int frame = 0; frame < 10; ++frame) {
        host.Step();
        render.CaptureScreen();
    }
    fmt::print("meshes rebuilt in 10 frames of an unchanged screen: {} (goal 0)\n", ui.MeshRebuilds() - before);

    // Up to the finished draw list: the driver's share would be that of a software rasteriser here.
    const auto framesOf = [&](std::function<void(int)> change) {
        // Only the change is copied into the closure. The rest is held by reference, so these
        // closures must run before this function returns.
        return [&, change] {
            for (int frame = 0; frame < 100; ++frame) {
                change(frame);
                ui.Rebuild();
                render.Gather(BaseCanvas().ViewCamera());
            }
        };
    };
    // Image 500 gets a new place in every frame, (3, -3) in frame 3. Frame 0 of a later run moves
    // it as well, since the last one left it at (99, -99).
    const auto moveOne = [&](int frame) { images[500]->GetUIRect().SetAnchoredPosition(Vec2(frame, -frame)); };
    const auto rebuildAll = [&](int) {
        for (Image* image : images) image->SetVerticesDirty();
    };
    bench::Compare("a frame that moves one of 1,000 images, to one that rebuilds all", framesOf(moveOne),
                   framesOf(rebuildAll), "at most 0.1");
}

/// Time on this thread only, which a loaded machine disturbs less than the wall clock.
double ThreadSeconds(const std::function<void()>& work) {
    // Work that other threads do for the caller is not in this figure. Seconds and nanoseconds are
    // joined into one number: 2 s and 500,000,000 ns give 2.5.
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Many still images, and frames with a finger held on them against frames with none.
void MeasureRestingPointer(harness::TestHost& host) {
    constexpr int kCount = 50'000, kFrames = 20;
    const auto texture = New<Texture>(16, 16);
    const auto sprite = New<Sprite>(texture, Rect{0, 0, 16, 16});
    std::vector<SceneObject*> objects;
    for (int i = 0; i < kCount; ++i) {
        UIRect& rect = Hang(BaseCanvas(), {16, 16});
        // Scatters the images over 784 by 584 units: image 100 lands at (564, -44). The pattern
        // repeats only after 57,232 images, so no two of the 50,000 share a place.
        rect.SetAnchoredPosition(Vec2(i * 37 % 784, -(i * 53 % 584)));
        rect.GetObject().AddComponent<Image>().SetSprite(sprite);
        objects.push_back(&rect.GetObject());
    }
    host.Step();
    // Up to the finished draw list, as in the other figures here.
    const auto frames = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            host.Step();
            RenderSystem::Get().Gather(nullptr);
        }
    };
    const Vec2 inside = Vec2(BaseCanvas().GetTransform().Position());
    // Starts above any real time, so the first round always replaces it. The fastest of 15 rounds
    // counts, and the two cases take turns so that a slow spell of the machine falls on both.
    double held = 1e300, free = 1e300;
    for (int round = 0; round < 15; ++round) {
        Input::Get().Press(inside);
        // Two untimed frames take in the press, and two more below the release, so that the timed
        // frames see only a finger at rest or none.
        host.Step(2);
        held = std::min(held, ThreadSeconds(frames));
        Input::Get().Release(inside);
        host.Step(2);
        free = std::min(free, ThreadSeconds(frames));
    }
    bench::Report("a frame of 50,000 still images with a finger at rest on them, to one without", held, free,
                  "at most 1.02");
    std::vector<Graphic*> hits;
    const auto hitTests = [&](bool changed) {
        // The flag is copied because it is a parameter of hitTests and is gone by the time the
        // closure runs; the list of hits is shared and reused.
        return [&, changed] {
            for (int i = 0; i < 20; ++i) {
                if (changed) UISystem::NoteChange();
                UISystem::Get().Raycast(inside, hits);
            }
        };
    };
    bench::Compare("a hit test among them while nothing changes, to one after a change", hitTests(false),
                   hitTests(true), "-", 5);
    // Removes the images, newest first, and lets a frame pass, so that the later measurements
    // don't carry them on the same canvas.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) (*object)->DestroyNow();
    host.Step();
}

/// The host's own share of a frame that moves every one of many images, up to the finished draw list, with a finger
/// at rest on them; the driver's share would be that of a software rasteriser here.
void MeasureMovingImages(harness::TestHost& host) {
    const auto sprite = New<Sprite>(New<Texture>(16, 16), Rect{0, 0, 16, 16});
    RenderSystem& render = RenderSystem::Get();
    const Vec2 inside = Vec2(BaseCanvas().GetTransform().Position());
    for (const int count : {1000, 10'000, 50'000}) {
        std::vector<Transform*> moved;
        for (int i = 0; i < count; ++i) {
            UIRect& rect = Hang(BaseCanvas(), {16, 16});
            rect.GetObject().AddComponent<Image>().SetSprite(sprite);
            moved.push_back(&rect.GetTransform());
        }
        host.Step();
        std::vector<Graphic*> hits;
        double best = 1e300;
        for (int round = 0; round < 5; ++round) {
            best = std::min(best, bench::Seconds([&] {
                                      // Frame numbers go on from round to round, 30 to 39 in round
                                      // 3, so every image has a new place in each frame and none
                                      // is measured at rest.
                                      for (int frame = round * 10; frame < round * 10 + 10; ++frame) {
                                          for (int i = 0; i < count; ++i) {
                                              // The places are centred on the parent, x from -392
                                              // to 391 and y from -292 to 291. Image 1 in frame 30
                                              // gets (97 - 392, 83 - 292), which is (-295, -209).
                                              moved[size_t(i)]->SetLocalPosition(Vec3((i * 37 + frame * 2) % 784 - 392,
                                                                                      (i * 53 + frame) % 584 - 292, 0));
                                          }
                                          UISystem::Get().Raycast(inside, hits);
                                          UISystem::Get().Rebuild();
                                          render.Gather(nullptr);
                                      }
                                  }) / 10);
        }
        fmt::print("a frame that moves {} images, up to the draw list: {:.2f} ms\n", count, best * 1000);
        for (auto transform = moved.rbegin(); transform != moved.rend(); ++transform)
            (*transform)->GetObject().DestroyNow();
        host.Step();
    }
}

/// With the blocks that large allocations, such as a canvas's vertices or the driver's copy of them, map of their own.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// What one more object costs on the heap once it has been drawn, over many.
template <class Make>
double HeapPerObject(harness::TestHost& host, Make make) {
    constexpr int kCount = 20'000;
    std::vector<SceneObject*> objects;
    // Room for the pointers is taken before the first reading, so that the list's own growth isn't
    // charged to the objects.
    objects.reserve(kCount);
    host.Step();
    malloc_trim(0);
    const size_t before = HeapInUse();
    for (int i = 0; i < kCount; ++i) objects.push_back(&make(i));
    // The step and the capture come before the second reading, so that it includes what is
    // allocated only when an object is first laid out and drawn.
    host.Step();
    RenderSystem::Get().CaptureScreen();
    // The objects are still alive here. A growth of 20,000,000 bytes over 20,000 objects would
    // give 1,000 each.
    const double bytes = double(HeapInUse() - before) / kCount;
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) (*object)->DestroyNow();
    host.Step();
    return bytes;
}

void MeasureMemory(harness::TestHost& host) {
    // One sprite serves all the images, so neither it nor its texture counts towards the cost of
    // each.
    const auto sprite = New<Sprite>(New<Texture>(16, 16), Rect{0, 0, 16, 16});
    const double image = HeapPerObject(host, [&](int i) -> SceneObject& {
        UIRect& rect = Hang(BaseCanvas(), {16, 16});
        rect.SetAnchoredPosition(Vec2(i % 784, -(i % 584)));
        rect.GetObject().AddComponent<Image>().SetSprite(sprite);
        return rect.GetObject();
    });
    const double label = HeapPerObject(host, [&](int i) -> SceneObject& {
        UIRect& rect = Hang(BaseCanvas(), {120, 20});
        rect.SetAnchoredPosition(Vec2(i % 784, -(i % 584)));
        // Each label has a text of its own, from "Label 1" to "Label 20000", so the figure covers
        // distinct strings.
        rect.GetObject().AddComponent<Text>().SetText(fmt::format("Label {}", i + 1));
        return rect.GetObject();
    });
    fmt::print("bytes of the objects themselves: SceneObject {}, Transform {}, UIRect {}, Image {}, Text {}\n",
               sizeof(SceneObject), sizeof(Transform), sizeof(UIRect), sizeof(Image), sizeof(Text));
    fmt::print("heap for an image, with its object, rectangle and vertices, once drawn: {:.0f} bytes\n", image);
    fmt::print("heap for a label \"Label N\", the same way: {:.0f} bytes\n", label);
}

}  // namespace

int main() {
    harness::TestHost host;
    host.Start();
    MeasureMemory(host);
    MeasureRestingPointer(host);
    MeasureMovingImages(host);
    // This one leaves its thousand images on the canvas, while those before it destroy theirs. Run
    // earlier, it would add its images to their scenes.
    MeasureImages(host);
    // Both lists are built as arguments, before any timing starts, so the figures cover scrolling
    // alone.
    bench::Compare("a scroll step among 100,000 cells, to one among 1,000", RecyclingSteps(100'000),
                   RecyclingSteps(1000), "at most 1.5");
    bench::Compare("a scroll step among 10,000 chat items, to one among 100", ChatSteps(10'000), ChatSteps(100),
                   "at most 1.5");
}
