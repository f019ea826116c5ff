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
        for (const Handle<UIRect>& root : std::exchange(dirtyLayouts_, {})) {
            if (root && root->GetObject().IsActiveInHierarchy()) Guarded("layout", [&] { Layout::Rebuild(*root); });
        }
    }
    for (const Handle<Graphic>& graphic : std::exchange(dirtyGraphics_, {})) {
        if (graphic && graphic->dirty_ && graphic->IsActiveAndEnabled()) graphic->Rebuild();
    }
}

void UISystem::Raycast(Vec2 screenPoint, std::vector<Graphic*>& hits) {
    topmostFirst_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i) topmostFirst_.emplace_back(canvases_[i], i);
    const auto height = [](const std::pair<Canvas*, size_t>& entry) {
        const Canvas& canvas = *entry.first;
        const Camera* camera = canvas.ViewCamera();
        const float distance =
            camera ? glm::distance(camera->GetTransform().Position(), canvas.GetTransform().Position()) : 0;
        return std::tuple(!camera, camera ? camera->depth : 0,
                          RenderSystem::Get().SortingLayer(canvas.sortingLayerName), canvas.sortingOrder,
                          -ToInt(distance * 1000.0), entry.second);
    };
    std::sort(topmostFirst_.begin(), topmostFirst_.end(), [&](auto& a, auto& b) { return height(a) > height(b); });

    hits.clear();
    for (const auto& [canvas, order] : topmostFirst_) {
        const Camera* camera = canvas->ViewCamera();
        if (!canvas->Root().IsActiveAndEnabled() || (!camera && canvas->Root().renderMode == RenderMode::World))
            continue;
        canvas->Collect();
        for (auto element = canvas->elements_.rbegin(); element != canvas->elements_.rend(); ++element) {
            if (canvas->IsReachable(*element, screenPoint, camera)) hits.push_back(element->graphic.Get());
        }
    }

    // Last, and by index, because a filter may call scripts.
    for (size_t i = 0; i < hits.size();) {
        Graphic* graphic = hits[i];
        if (graphic->IsAlive() && PassesFilters(*graphic, screenPoint, graphic->ViewCamera())) {
            ++i;
        } else {
            std::erase(hits, graphic);
        }
    }
}

}  // namespace engine
