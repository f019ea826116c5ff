#pragma once

#include "engine/media/video_player.h"
#include "src/services/media/clip_cache.h"

namespace GameHost {

/// Loads and plays videos by name. Nothing adds it: there is an instance only once a scene's has started.
class VideoManager final : public engine::Component,
                           public engine::SingleInstance<VideoManager>,
                           public ClipCache<engine::VideoClip> {
public:
    engine::Handle<engine::VideoPlayer> mAudio;  ///< The player on its own object.

    engine::VideoClip* LoadVideoClip(const std::string& path);
    void LoadVideoClip_Async(const std::string& path, Delivery callBack);

    /// Does nothing when the name of the player's clip occurs in `name`, even if the player is stopped.
    void PlayVideo(engine::VideoPlayer& audio, const std::string& name);
    void StopSound(engine::VideoPlayer& audio) const { audio.Stop(); }

private:
    void Start() override;
};

}  // namespace GameHost
