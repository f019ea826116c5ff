/*
 * Brings the UI up to date before each capture and answers which graphics lie under a point.
 * `Rebuild` fits the canvases, then runs the dirty layouts, then builds the dirty meshes, so that
 * meshes see the rectangles the layouts have settled on. `Raycast` keeps the elements that cover
 * the point for as long as the survey and the change count stay the same, but asks for their flags
 * and filters on every call.
 */
#include "engine/ui/ui_system.h"

#include <tuple>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

// Layouts that keep changing one another get no further in one frame.
constexpr int kMaxRounds = 8;

// Asks the filters from the graphic up to the root, one per object, and a single refusal decides.
// `passes` starts as false, so a filter that gives no answer counts as refusing.
bool PassesFilters(const Graphic& graphic, Vec2 screenPoint, const Camera* camera) {
    for (const Transform* at = &graphic.GetTransform(); at; at = at->Parent()) {
        auto* filter = at->GetObject().GetComponent<HitFilter>();
        if (!filter || !dynamic_cast<Component*>(filter)->IsEnabled()) continue;
        bool passes = false;
        Guarded("hit test", [&] { passes = filter->IsRaycastLocationValid(screenPoint, camera); });
        if (!passes) return false;
    }
    return true;
}

}  // namespace

UISystem::UISystem() {
    RenderSystem::Get().beforeCapture.Add(lifetime_.Get(), [this] { Rebuild(); });
}

void UISystem::Rebuild() {
    for (size_t i = 0; i < canvases_.size(); ++i) Guarded("canvas", [&] { canvases_[i]->FitScreen(); });
    for (int round = 0; round < kMaxRounds && !dirtyLayouts_.empty(); ++round) {
        // The exchange leaves an empty list, so layouts marked during this round are collected for
        // the next one. What is still marked after the last round waits for the next `Rebuild`.
        for (const Handle<UIRect>& root : std::exchange(dirtyLayouts_, {})) {
            if (root && root->GetObject().IsActiveInHierarchy()) Guarded("layout", [&] { Layout::Rebuild(*root); });
        }
    }
    for (const Handle<Graphic>& graphic : std::exchange(dirtyGraphics_, {})) {
        if (graphic && graphic->dirty_ && graphic->IsActiveAndEnabled()) graphic->Rebuild();
    }
}

void UISystem::Survey(Vec2 screenPoint, std::vector<Seen>& seen) {
    topmostFirst_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i) topmostFirst_.emplace_back(canvases_[i], i);
    const auto height = [](const std::pair<Canvas*, size_t>& entry) {
        const Canvas& canvas = *entry.first;
        const Camera* camera = canvas.ViewCamera();
        const float distance =
            camera ? glm::distance(camera->GetTransform().Position(), canvas.GetTransform().Position()) : 0;
        // Compared from left to right, the greater being nearer the top: canvases without a
        // camera, then camera depth, layer, order, nearness, and last the one enabled later.
        // Distances of 2.5 and 3 become -2500 and -3000, so the nearer canvas wins.
        return std::tuple(!camera, camera ? camera->depth : 0,
                          RenderSystem::Get().SortingLayer(canvas.sortingLayerName), canvas.sortingOrder,
                          -ToInt(distance * 1000.0), entry.second);
    };
    std::sort(topmostFirst_.begin(), topmostFirst_.end(), [&](auto& a, auto& b) { return height(a) > height(b); });

    seen.clear();
    for (const auto& [canvas, order] : topmostFirst_) {
        const Camera* camera = canvas->ViewCamera();
        const bool skipped =
            !canvas->Root().IsActiveAndEnabled() || (!camera && canvas->Root().renderMode == RenderMode::World);
        const Ray ray = camera && !skipped ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0)};
        seen.push_back({canvas, skipped, camera, ray, 0, 0});
    }
}

void UISystem::Raycast(Vec2 screenPoint, std::vector<Graphic*>& hits) {
    // The point and the cameras come in through the rays, the rest through `changes_`.
    Survey(screenPoint, seenNow_);
    // The comparison leaves out `first` and `end`, which the new survey has as 0. When nothing
    // differs, `seen_` stays in place with its ranges into `covering_`.
    if (changes_ != surveyedAt_ || seenNow_ != seen_) {
        ++fullRaycasts_;
        std::swap(seen_, seenNow_);
        covering_.clear();
        for (Seen& canvas : seen_) {
            canvas.first = covering_.size();
            if (!canvas.skipped) {
                canvas.canvas->Collect();
                const std::vector<Canvas::Element>& elements = canvas.canvas->elements_;
                // From the back, because later elements lie on top. The test comes before the
                // decrement, so the unsigned index ends cleanly at 0.
                for (size_t i = elements.size(); i-- > 0;) {
                    if (Canvas::Covers(elements[i], screenPoint, canvas.camera)) covering_.push_back(i);
                }
            }
            canvas.end = covering_.size();
        }
        // Read after the collecting, so changes counted during it do not make this survey
        // outdated.
        surveyedAt_ = changes_;
    }

    hits.clear();
    for (const Seen& canvas : seen_) {
        for (size_t i = canvas.first; i < canvas.end; ++i) {
            const Canvas::Element& element = canvas.canvas->elements_[covering_[i]];
            if (canvas.canvas->Admits(element, screenPoint, canvas.camera)) hits.push_back(element.graphic.Get());
        }
    }

    // Last, and by index, because a filter may call scripts.
    for (size_t i = 0; i < hits.size();) {
        Graphic* graphic = hits[i];
        if (graphic->IsAlive() && PassesFilters(*graphic, screenPoint, graphic->ViewCamera())) {
            ++i;
        } else {
            // The next graphic moves into this place, so the index stays.
            std::erase(hits, graphic);
        }
    }
}

}  // namespace engine
