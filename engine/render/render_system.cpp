/*
 * Draws the cameras in order, each with what the registered drawables submit for it, and then a
 * pass without a camera for the overlay. The screen and captures share `DrawScreen` and differ
 * only in the target. Drawables stand in a list sorted by ticket, where a removed one leaves a
 * hole at first, so that the list can change while `Gather` walks it. The screen and the device
 * are opened when the device is first needed.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/device/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"

namespace engine {

RenderSystem::RenderSystem() : sortingLayers_(Application::Get().Setting("sortingLayers", std::vector<std::string>())) {
    // The other layers are counted from "Default", so it has to be in the list; it goes to the
    // front when the settings leave it out.
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end()) {
        sortingLayers_.insert(sortingLayers_.begin(), "Default");
    }
}

// Defined here, where `gl::Device` is complete, as deleting `device_` requires.
RenderSystem::~RenderSystem() = default;

int RenderSystem::SortingLayer(std::string_view name) const {
    // Most renderers ask for this one, every frame.
    if (name == "Default") return 0;
    const auto place = [&](std::string_view layer) {
        return std::find(sortingLayers_.begin(), sortingLayers_.end(), layer);
    };
    const auto found = place(name);
    // Layers listed before "Default" are negative: in Back, Default, Front, "Back" is -1 and
    // "Front" is 1. An unknown name counts as "Default".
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
    // Holds the texture before the listeners run, as they may give the camera another one or
    // destroy it, hence also the check that follows.
    const Ref<RenderTexture> target = camera.targetTexture;
    PrepareCapture();
    if (camera.IsAlive()) DrawPass(&camera, &*target);
}

void RenderSystem::DrawScreen(const RenderTexture* target) {
    drawCalls_ = 0;
    std::vector<Camera*> cameras = cameras_;
    const auto rank = [](const Camera* camera) {
        // False sorts before true, so cameras with a texture come first and their pictures are
        // ready for those that draw to the screen. NaN counts as 0, since it would break the order
        // that the sort needs.
        return std::pair(!camera->targetTexture, std::isnan(camera->depth) ? 0 : camera->depth);
    };
    std::stable_sort(cameras.begin(), cameras.end(),
                     [&](const Camera* a, const Camera* b) { return rank(a) < rank(b); });

    Device().SetTarget(target);
    Device().Clear(Color{0, 0, 0, 1});
    for (const Camera* camera : cameras) DrawPass(camera, camera->targetTexture ? camera->targetTexture.Get() : target);
    DrawPass(nullptr, target);
}

void RenderSystem::AddDrawable(Drawable& drawable, uint64_t& ticket, bool worldOnly) {
    // Tickets only rise, so adding at the end keeps the list sorted for the binary search in
    // `RemoveDrawable`.
    drawables_.push_back({ticket = ++lastTicket_, &drawable, worldOnly});
}

void RenderSystem::RemoveDrawable(uint64_t ticket) {
    const auto found = std::lower_bound(drawables_.begin(), drawables_.end(), ticket,
                                        [](const Drawn& drawn, uint64_t wanted) { return drawn.ticket < wanted; });
    if (found == drawables_.end() || found->ticket != ticket || !found->drawable) return;
    found->drawable = nullptr;
    // Holes are closed once they are more than half the list, as with the sixth in a list of 10,
    // which keeps removal cheap on average. During a gathering they stay, since closing them would
    // shift the places being walked.
    if (++holes_ * 2 > drawables_.size() && !gathering_) {
        std::erase_if(drawables_, [](const Drawn& drawn) { return !drawn.drawable; });
        holes_ = 0;
    }
}

DrawList RenderSystem::Gather(const Camera* camera) {
    DrawList list(camera, Screen::Size());
    // The overlay's are few: most drawables are of the world.
    if (camera) list.Reserve(drawables_.size());
    // By place, which stays put meanwhile, since a drawable that builds its meshes here may enable or disable others:
    // those enabled come last, and those disabled leave holes.
    ++gathering_;
    for (size_t i = 0; i < drawables_.size(); ++i) {
        if (!camera && drawables_[i].worldOnly) continue;
        if (Drawable* drawable = drawables_[i].drawable) Guarded("drawing", [&] { drawable->Submit(list); });
    }
    --gathering_;
    return list;
}

void RenderSystem::DrawPass(const Camera* camera, const RenderTexture* target) {
    DrawList list = Gather(camera);
    list.Merge(merged_);
    gl::Device& device = Device();
    // Set after the gathering, in which a drawable may itself have something rendered and so
    // change the device's target.
    device.SetTarget(target);
    if (camera && camera->clearFlags != ClearFlags::Nothing) {
        device.Clear(camera->clearFlags == ClearFlags::SolidColor ? std::optional(camera->backgroundColor)
                                                                  : std::nullopt);
    }
    drawCalls_ += device.Draw(list);
}

}  // namespace engine
