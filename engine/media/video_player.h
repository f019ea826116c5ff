#pragma once

#include "engine/media/clips.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// Plays a clip onto a texture, with its sound, in step with unscaled game time. A renderer on its object is given that
/// texture. It stops when it is disabled, and when its clip is released.
class VideoPlayer final : public Component {
public:
    bool loop = false;
    bool playOnEnable = true;
    float volume = 1;

    VideoClip* Clip() const { return clip_.Get(); }
    /// Another clip stops it.
    void SetClip(Ref<VideoClip> clip);
    /// Always the same one, which takes each clip's size and keeps the last picture.
    Texture& GetTexture();
    /// In seconds. Set while it is stopped, it is where the next `Play` begins.
    double Position() const { return position_; }
    void SetPosition(double seconds);

    bool IsPlaying() const { return clip_ && decoder_; }
    /// Does nothing without a clip, while it is disabled, or while it is playing.
    void Play();
    void Stop();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    void StartSound();
    void StopSound();
    void ShowDuePicture();

    Ref<VideoClip> clip_;
    Ref<Texture> texture_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Voice> voice_;
    double position_ = 0;
};

}  // namespace engine
