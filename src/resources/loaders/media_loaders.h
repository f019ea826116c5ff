#pragma once

#include <string>

#include "engine/media/clips.h"
#include "src/resources/update/hot_update.h"

namespace GameHost {

/// Loads sounds from "Audio/NAME.mp3" and videos from "Video/NAME.avi". The asynchronous forms fetch on demand.
class MediaLoaders {
public:
    MediaLoaders(BundleStore& store, HotUpdate& updates) : store_(store), updates_(updates) {}

    engine::Ref<engine::AudioClip> LoadAudioClip(const std::string& name);
    engine::Ref<engine::VideoClip> LoadVideoClip(const std::string& name);
    /// These log an error for a missing clip, and call back all the same.
    void AsyncLoadAudioClip(const std::string& assetName, engine::Callback<void(engine::AudioClip*)> func);
    void AsyncLoadVideoClip(const std::string& assetName, engine::Callback<void(engine::VideoClip*)> func);
    /// This one loads ".mp4", and logs nothing.
    void LoadVideoClip_Async(const std::string& assetName, engine::Callback<void(engine::VideoClip*)> func);

private:
    BundleStore& store_;
    HotUpdate& updates_;
};

}  // namespace GameHost
