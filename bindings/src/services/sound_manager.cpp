#include "src/services/media/sound_manager.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    using S = SoundManager;
    lua.Class<S, engine::Component>("GameHost.SoundManager")
        .Function("GetInstance", &S::GetInstance)
        .Method("LoadAudioClip", &S::LoadAudioClip, {"path"})
        .Method("LoadAudioClip_Async", &S::LoadAudioClip_Async, {"path", "callBack"})
        .Method("PlayMusic", &S::PlayMusic, {"type", "name"})
        .Method("PlayMusicLoop", &S::PlayMusicLoop, {"name"})
        .Method("StopMusic", &S::StopMusic)
        .Method("PlaySoundEffect", &S::PlaySoundEffect, {"name"})
        .Method("PlaySound_Other", &S::PlaySound_Other, {"audio", "name"})
        .Method("Play", &S::Play, {"clip", "position"})
        .Method("GetMusicVolume", &S::GetMusicVolume)
        .Method("GetSoundEffectVolume", &S::GetSoundEffectVolume)
        .Method("SetMusicVolume", &S::SetMusicVolume, {"value"})
        .Method("SetSoundEffectVolume", &S::SetSoundEffectVolume, {"value"})
        .Method("FadeMusicVolume", &S::FadeMusicVolume, {"value", "duration"})
        .Method("TriggerMusic", &S::TriggerMusic, {"trigger"})
        .Method("TriggerSoundEffect", &S::TriggerSoundEffect, {"trigger"})
        .Method("GetTriggerMusic", &S::GetTriggerMusic)
        .Method("GetSoundEffectTrigger", &S::GetSoundEffectTrigger);
}
