#pragma once

#include "engine/media/audio_source.h"
#include "src/services/media/clip_cache.h"

namespace GameHost {

/// When a clip was first played, and where in it the last stop fell.
struct Sound {
    float mLength = 0, mStartTime = 0, mEndTime = 0;

    void SetEndTime(float time) { mEndTime = mLength > 0 ? std::fmod(time - mStartTime, mLength) : 0; }
    float GetEndTime() const { return mEndTime; }
};

/// Plays music on one source and effects on two by turns, and keeps the player's switches and volumes in the stored
/// settings. There is an instance once it has started.
class SoundManager final : public engine::Component,
                           public engine::SingleInstance<SoundManager>,
                           public ClipCache<engine::AudioClip> {
public:
    static constexpr const char* MUSIC = "MUSIC";
    static constexpr const char* SOUNDEFFECT = "SOUNDEFFECT";

    engine::AudioClip* LoadAudioClip(const std::string& path);
    /// While a name's first load is pending, and after it has failed, this gives null at once.
    void LoadAudioClip_Async(const std::string& path, Delivery callBack);

    /// Type 2 fades, type 3 continues, and any other starts from the beginning.
    void PlayMusic(int type, const std::string& name);
    /// Unlike `PlayMusic`, these three leave switch and volume alone.
    void PlayMusicLoop(const std::string& name) { PlaySound(*mMusicAudio, name, true, false); }
    void PlayMusicContinute(const std::string& name) { PlaySound(*mMusicAudio, name, true, true); }
    void PlayMusicFade(const std::string& name);
    void StopMusic() { mMusicAudio->Stop(); }

    void PlaySoundEffect(const std::string& name);
    void PlaySound_Other(engine::AudioSource& audio, const std::string& name);
    /// Whatever the switches and volumes say.
    void Play(engine::AudioClip& clip, engine::Vec3 position) const { engine::AudioSource::PlayAt(clip, position); }

    /// A clip that continues does so at its length less the position where it stopped; scripts rely on that.
    void PlaySound(engine::AudioSource& audio, const std::string& name, bool loop, bool continute);
    void StopSound(engine::AudioSource& audio);

    float GetMusicVolume() const;
    float GetSoundEffectVolume() const;
    void SetMusicVolume(float value);
    void SetSoundEffectVolume(float value);
    void FadeMusicVolume(float value, float duration);

    bool GetTriggerMusic() const;
    bool GetSoundEffectTrigger() const;
    void TriggerMusic(bool trigger);
    void TriggerSoundEffect(bool trigger);

private:
    void Start() override;

    engine::Handle<engine::AudioSource> mMusicAudio, mSoundEffectAudio, mSoundEffectAudio_1;
    int m_nIndex = 0;  ///< The effect source whose turn it is.
    std::map<std::string, Sound> mTimeDic;
};

}  // namespace GameHost
