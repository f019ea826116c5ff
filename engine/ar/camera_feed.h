#pragma once

#include <memory>
#include <string>

#include "engine/ar/matcher.h"
#include "engine/render/draw_list.h"

namespace engine {

class VideoDecoder;

/// What is transparent counts as white, as it would be in print.
GreyImage ToGrey(const Texture& picture);

/// What the device's camera sees: a picture, or a video played round and round. It is drawn behind all that the main
/// camera sees, cut to fill the view.
class CameraFeed final : public Drawable {
public:
    /// Without a file it has no frames. Nor has it for one that does not decode, which is logged.
    explicit CameraFeed(const std::string& file);
    ~CameraFeed();

    /// Returns whether there is a new frame.
    bool Advance(double seconds);
    const Texture* Frame() const { return frame_.Get(); }
    /// Width and height of the whole frame, in world units, at that distance before `camera`. There must be a frame.
    Vec2 SizeAt(const Camera& camera, float distance) const;

private:
    void Submit(DrawList& list) override;

    std::unique_ptr<VideoDecoder> video_;
    double position_ = 0;
    Ref<Texture> frame_;
    bool isNew_ = true;
    Ref<Mesh> quad_;
    Ref<Material> material_;
};

}  // namespace engine
