#include "src/services/media/video_manager.h"

#include "src/resources/resource_manager.h"

namespace GameHost {

ENGINE_COMPONENT(VideoManager);

void VideoManager::Start() {
    Instance = this;
    mAudio = GetComponent<engine::VideoPlayer>();
}

engine::VideoClip* VideoManager::LoadVideoClip(const std::string& path) {
    return Load(path, "视频", [&] { return ResourceManager::Instance->LoadVideoClip(path); });
}

void VideoManager::LoadVideoClip_Async(const std::string& path, Delivery callBack) {
    LoadAsync(this, path, std::move(callBack),
              [&](Delivery loaded) { ResourceManager::Instance->AsyncLoadVideoClip(path, loaded); });
}

void VideoManager::PlayVideo(engine::VideoPlayer& audio, const std::string& name) {
    if (audio.Clip() && name.find(audio.Clip()->name) != std::string::npos) return;
    LoadVideoClip_Async(name, {&audio, [this, &audio](engine::VideoClip* clip) {
                                   if (!clip) return;
                                   StopSound(audio);
                                   audio.SetClip(clip);
                                   audio.SetPosition(0);
                                   audio.Play();
                               }});
}

}  // namespace GameHost
