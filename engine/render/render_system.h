#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws the frame: cameras with a target texture, the other cameras, and the overlay.
class RenderSystem : public Service<RenderSystem> {
public:
    using AtlasReceiver = std::function<void(SpriteAtlas*)>;

    RenderSystem();
    ~RenderSystem();

    /// Asked for an atlas by its tag, when a sprite needs it. It hands the atlas to the receiver, at once, later or
    /// never.
    std::function<void(const std::string&, AtlasReceiver)> atlasRequested;
    /// Raised before a picture that is asked for outside the frame's drawing step, so that meshes can be brought up to
    /// date.
    Event<> beforeCapture;

    /// The frame's step. Headless it draws nothing.
    void DrawFrame();
    /// Draws the whole screen as things are now, and gives the picture, which is opaque.
    Ref<Texture> CaptureScreen();
    /// What a camera, or for null the overlay, would draw now. It does not call the driver.
    DrawList Gather(const Camera* camera);
    /// Of the last frame or capture that was drawn.
    int DrawCalls() const { return drawCalls_; }

    /// The place of a name in the setting "sortingLayers", counted from that of "Default". 0 for an unknown name.
    int SortingLayer(std::string_view name) const;

private:
    friend class Camera;
    friend class Drawable;
    friend class Material;
    friend class Shader;
    friend class Texture;

    gl::Device& Device();
    /// A null target is the window.
    void DrawScreen(const RenderTexture* target);
    void DrawPass(const Camera* camera, const RenderTexture* target);
    void PrepareCapture();
    void RenderNow(const Camera& camera);

    std::unique_ptr<gl::Device> device_;
    struct Drawn {
        uint64_t ticket;
        Drawable* drawable;  ///< Null once it is no longer drawn.
        bool worldOnly;      ///< Kept here, so that the overlay's pass reads nothing of such a drawable.
    };

    void AddDrawable(Drawable& drawable, uint64_t& ticket, bool worldOnly);
    void RemoveDrawable(uint64_t ticket);

    /// In the order they were enabled, which is that of their tickets. Holes are closed when no pass is gathering.
    std::vector<Drawn> drawables_;
    size_t holes_ = 0;
    int gathering_ = 0;
    uint64_t lastTicket_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<std::string> sortingLayers_;
    int drawCalls_ = 0;
    bool capturing_ = false;

    Ref<Texture> white_;
    std::map<std::string, Ref<Shader>, std::less<>> shaders_;
    std::map<std::string, Ref<Material>, std::less<>> materials_;
    std::vector<Ref<Mesh>> merged_;  ///< Of runs of batches that are drawn as one, in the pass being drawn.
};

}  // namespace engine
