/*
 * Plays music on one audio source and sound effects on two others, all on the object that Start
 * prepares, so Start must run before anything plays. Playing goes through PlaySound, which gets
 * the clip from the cache or a load and starts it on delivery. Volumes and on/off switches live in
 * Settings and are read again at each play, while mTimeDic remembers per name when a sound was
 * stopped.
 */
#include "src/services/media/sound_manager.h"

#include "engine/device/settings.h"
#include "engine/scene/time.h"
#include "engine/tween/motions.h"
#include "src/resources/resource_manager.h"

namespace GameHost {

using engine::AudioClip;
using engine::AudioSource;
using engine::Settings;

namespace {

constexpr const char* kMusicSwitch = "mMusicAudio";
constexpr const char* kEffectSwitch = "mSoundEffectAudio";
// A switch that was never stored reads as kOn; a stored value other than kOn counts as off.
constexpr int kOn = 1, kOff = 2;
constexpr float kFadeSeconds = 3;

float StoreVolume(const char* key, float value) {
    value = std::clamp(value, 0.f, 1.f);
    Settings::Get().SetFloat(key, value);
    Settings::Get().Save();
    return value;
}

void StoreSwitch(const char* key, bool on) {
    Settings::Get().SetInt(key, on ? kOn : kOff);
    Settings::Get().Save();
}

// Changes the source alone and leaves the stored volume as it is, so GetMusicVolume still gives
// the player's setting during a fade.
engine::Tween& Fade(AudioSource& audio, float from, float to) {
    return engine::TweenValue(&audio, from, to, kFadeSeconds, [&audio](float volume) { audio.SetVolume(volume); });
}

}  // namespace

ENGINE_COMPONENT(SoundManager);

void SoundManager::Start() {
    Instance = this;
    engine::SceneObject& object = GetObject();
    std::vector<AudioSource*> sources = object.GetComponents<AudioSource>();
    while (sources.size() < 2) sources.push_back(&object.AddComponent<AudioSource>());
    mMusicAudio = sources[0];
    mSoundEffectAudio = sources[1];
    mSoundEffectAudio_1 = &object.AddComponent<AudioSource>();
    // Switching music on takes it up again; switching effects on must not repeat the last ones.
    for (const auto& source : {mSoundEffectAudio, mSoundEffectAudio_1}) source->playOnEnable = false;
}

AudioClip* SoundManager::LoadAudioClip(const std::string& path) {
    return Load(path, "音效", [&] { return ResourceManager::Instance->LoadAudioClip(path); });
}

void SoundManager::LoadAudioClip_Async(const std::string& path, Delivery callBack) {
    // Capturing by reference works because LoadAsync runs this function before it returns.
    LoadAsync(this, path, std::move(callBack),
              [&](Delivery loaded) { ResourceManager::Instance->AsyncLoadAudioClip(path, loaded); });
}

void SoundManager::PlaySound(AudioSource& audio, const std::string& name, bool loop, bool continute) {
    if (loop && audio.Clip() && audio.Clip()->name == name) {
        if (!audio.IsPlaying()) audio.Play();
        return;
    }
    LoadAudioClip_Async(name, [=, this, source = engine::Handle<AudioSource>(&audio)](AudioClip* clip) {
        // The clip is null after a failed load, and also when the same name is still loading for
        // an earlier request, which makes this one silent.
        if (!clip || !source) return;
        // Must come before SetClip, because StopSound files the end time under the name of the
        // clip still set.
        StopSound(*source);
        source->loop = loop;
        source->SetClip(clip);
        const auto [record, isNew] = mTimeDic.try_emplace(name, Sound{clip->Length(), float(engine::Time::time)});
        // A first play starts at 0, as does one without continute. Otherwise, with a clip length
        // of 60 and a GetEndTime of 20, it starts at 40.
        source->SetPosition(continute && !isNew ? clip->Length() - record->second.GetEndTime() : 0);
        source->Play();
    });
}

void SoundManager::StopSound(AudioSource& audio) {
    auto record = audio.Clip() ? mTimeDic.find(audio.Clip()->name) : mTimeDic.end();
    if (record != mTimeDic.end()) record->second.SetEndTime(float(engine::Time::time));
    audio.Stop();
}

void SoundManager::PlayMusic(int type, const std::string& name) {
    type == 2 ? PlayMusicFade(name) : PlaySound(*mMusicAudio, name, true, type == 3);
    mMusicAudio->SetEnabled(GetTriggerMusic());
    mMusicAudio->SetVolume(GetMusicVolume());
}

// Fades the current clip out for 3 seconds, then the new one in for 3 more. With no clip set, the
// fade-in starts at once.
void SoundManager::PlayMusicFade(const std::string& name) {
    const float volume = GetMusicVolume();
    const auto fadeIn = [=, this] {
        PlayMusicLoop(name);
        Fade(*mMusicAudio, 0, volume);
    };
    mMusicAudio->Clip() ? void(Fade(*mMusicAudio, volume, 0).OnComplete({this, fadeIn})) : fadeIn();
}

void SoundManager::PlaySoundEffect(const std::string& name) {
    // Alternating between two sources lets two effects overlap. A third goes back to the first
    // source and cuts off what still plays there.
    AudioSource& source = *(m_nIndex == 0 ? mSoundEffectAudio : mSoundEffectAudio_1);
    m_nIndex = 1 - m_nIndex;
    source.SetEnabled(GetSoundEffectTrigger());
    source.SetVolume(GetSoundEffectVolume());
    PlaySound(source, name, false, false);
}

// For a source that the caller owns: the stored volume and switch are not applied, and no stop
// time is recorded.
void SoundManager::PlaySound_Other(AudioSource& audio, const std::string& name) {
    audio.Stop();
    LoadAudioClip_Async(name, {&audio, [&audio](AudioClip* clip) {
                                   if (!clip) return;
                                   audio.SetClip(clip);
                                   audio.Play();
                               }});
}

float SoundManager::GetMusicVolume() const { return Settings::Get().GetFloat(MUSIC, 1); }

float SoundManager::GetSoundEffectVolume() const { return Settings::Get().GetFloat(SOUNDEFFECT, 1); }

void SoundManager::SetMusicVolume(float value) { mMusicAudio->SetVolume(StoreVolume(MUSIC, value)); }

void SoundManager::SetSoundEffectVolume(float value) {
    value = StoreVolume(SOUNDEFFECT, value);
    for (const auto& source : {mSoundEffectAudio, mSoundEffectAudio_1}) source->SetVolume(value);
}

void SoundManager::FadeMusicVolume(float value, float duration) {
    if (value == GetMusicVolume()) return;
    // Each step goes through SetMusicVolume, so the stored setting moves along and is clamped:
    // fading to 1.5 ends at 1.
    engine::TweenValue(this, GetMusicVolume(), value, duration, [this](float volume) { SetMusicVolume(volume); });
}

bool SoundManager::GetTriggerMusic() const { return Settings::Get().GetInt(kMusicSwitch, kOn) == kOn; }

bool SoundManager::GetSoundEffectTrigger() const { return Settings::Get().GetInt(kEffectSwitch, kOn) == kOn; }

void SoundManager::TriggerMusic(bool trigger) {
    mMusicAudio->SetEnabled(trigger);
    StoreSwitch(kMusicSwitch, trigger);
}

void SoundManager::TriggerSoundEffect(bool trigger) {
    for (const auto& source : {mSoundEffectAudio, mSoundEffectAudio_1}) source->SetEnabled(trigger);
    StoreSwitch(kEffectSwitch, trigger);
}

}  // namespace GameHost
