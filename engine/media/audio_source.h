#pragma once

#include "engine/base/math.h"
#include "engine/media/clips.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// Plays one clip at a time, whatever the time scale. It stops when it is disabled, and when its clip is released.
class AudioSource final : public Component {
public:
    /// Plays `clip` once at a place in the world, from an object that then destroys itself.
    static void PlayAt(AudioClip& clip, Vec3 position, float volume = 1);

    bool loop = false;
    bool playOnEnable = true;
    /// At 0 it sounds the same everywhere; at 1 as the main camera would hear it from where it is.
    float spatialBlend = 0;
    float minDistance = 1;  ///< Further away it grows quieter, by half at twice the distance.

    AudioClip* Clip() const { return clip_.Get(); }
    /// Another clip stops it.
    void SetClip(Ref<AudioClip> clip);
    float Volume() const { return volume_; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);
    /// In seconds. Set while it is stopped, it is where the next `Play` begins.
    float Position() const;
    void SetPosition(float seconds);

    bool IsPlaying() const;
    /// Starts again if it is playing. Does nothing without a clip, or while it is disabled.
    void Play();
    void Stop();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Routine Follow(std::shared_ptr<Voice> voice);
    void Steer();

    Ref<AudioClip> clip_;
    std::shared_ptr<Voice> voice_;
    float volume_ = 1, start_ = 0;
    bool endsWithSound_ = false;
};

}  // namespace engine
