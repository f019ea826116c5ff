#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/device/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"

namespace engine {

RenderSystem::RenderSystem() : sortingLayers_(Application::Get().Setting("sortingLayers", std::vector<std::string>())) {
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end()) {
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
    }
}

RenderSystem::~RenderSystem() = default;

int RenderSystem::SortingLayer(std::string_view name) const {
    const auto place = [&](std::string_view layer) {
        return std::find(sortingLayers_.begin(), sortingLayers_.end(), layer);
    };
    const auto found = place(name);
    return found == sortingLayers_.end() ? 0 : int(found - place("Default"));
}

gl::Device& RenderSystem::Device() {
    if (!device_) {
        Screen::Get().Open();
        device_ = std::make_unique<gl::Device>();
    }
    return *device_;
}

void RenderSystem::DrawFrame() {
    if (Screen::Get().IsHeadless()) return;
    Guarded("drawing", [this] {
        DrawScreen(nullptr);
        Screen::Get().Present();
    });
}

void RenderSystem::PrepareCapture() {
    // A listener may itself ask for a picture.
    if (std::exchange(capturing_, true)) return;
    beforeCapture();
    capturing_ = false;
}

Ref<Texture> RenderSystem::CaptureScreen() {
    PrepareCapture();
    const RenderTexture target(Screen::Width(), Screen::Height());
    DrawScreen(&target);
    return target.Copy(TextureFormat::RGB24);
}

void RenderSystem::RenderNow(const Camera& camera) {
    const Ref<RenderTexture> target = camera.targetTexture;
    PrepareCapture();
    if (camera.IsAlive()) DrawPass(&camera, &*target);
}

void RenderSystem::DrawScreen(const RenderTexture* target) {
    drawCalls_ = 0;
    std::vector<Camera*> cameras = cameras_;
    const auto rank = [](const Camera* camera) {
        return std::pair(!camera->targetTexture, std::isnan(camera->depth) ? 0 : camera->depth);
    };
    std::stable_sort(cameras.begin(), cameras.end(),
                     [&](const Camera* a, const Camera* b) { return rank(a) < rank(b); });

    Device().SetTarget(target);
    Device().Clear(Color{0, 0, 0, 1});
    for (const Camera* camera : cameras) DrawPass(camera, camera->targetTexture ? camera->targetTexture.Get() : target);
    DrawPass(nullptr, target);
}

DrawList RenderSystem::Gather(const Camera* camera) {
    DrawList list(camera, Screen::Size());
    // By ticket, since a drawable that builds its meshes here may enable or disable others.
    for (auto next = drawables_.begin(); next != drawables_.end();) {
        const uint64_t ticket = next->first;
        Guarded("drawing", [&] { next->second->Submit(list); });
        next = drawables_.upper_bound(ticket);
    }
    return list;
}

void RenderSystem::DrawPass(const Camera* camera, const RenderTexture* target) {
    const DrawList list = Gather(camera);
    gl::Device& device = Device();
    device.SetTarget(target);
    if (camera && camera->clearFlags != ClearFlags::Nothing) {
        device.Clear(camera->clearFlags == ClearFlags::SolidColor ? std::optional(camera->backgroundColor)
                                                                  : std::nullopt);
    }
    drawCalls_ += device.Draw(list);
}

}  // namespace engine
