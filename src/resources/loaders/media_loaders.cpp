/*
 * Builds a clip's path from its bare name, a folder and an extension, then loads it. Blocking
 * calls ask the store, while the callback forms go through `updates_`.
 */
#include "src/resources/loaders/media_loaders.h"

namespace GameHost {

using engine::AudioClip;
using engine::VideoClip;

engine::Ref<AudioClip> MediaLoaders::LoadAudioClip(const std::string& name) {
    // "bgm" becomes "Audio/bgm.mp3", so callers pass neither folder nor extension.
    return store_.LoadRes<AudioClip>("Audio/" + name, ".mp3", false);
}

engine::Ref<VideoClip> MediaLoaders::LoadVideoClip(const std::string& name) {
    return store_.LoadRes<VideoClip>("Video/" + name, ".avi", false);
}

void MediaLoaders::AsyncLoadAudioClip(const std::string& assetName, engine::Callback<void(AudioClip*)> func) {
    // `assetName` is captured by value, since the clip may arrive after the caller's string is
    // gone. The log comes before `func`, which may do anything.
    updates_.LoadRes_Async<AudioClip>("Audio/" + assetName, ".mp3", [=](AudioClip* clip) {
        if (!clip) engine::LogError("AsyncLoadAudioClip 加载音频失败:{}", assetName);
        func(clip);
    });
}

void MediaLoaders::AsyncLoadVideoClip(const std::string& assetName, engine::Callback<void(VideoClip*)> func) {
    updates_.LoadRes_Async<VideoClip>("Video/" + assetName, ".avi", [=](VideoClip* clip) {
        if (!clip) engine::LogError("AsyncLoadAudioClip 加载视频失败:{}", assetName);
        func(clip);
    });
}

void MediaLoaders::LoadVideoClip_Async(const std::string& assetName, engine::Callback<void(VideoClip*)> func) {
    updates_.LoadRes_Async<VideoClip>("Video/" + assetName, ".mp4", std::move(func));
}

}  // namespace GameHost
