/*
 * Plays a clip through a `Voice` that is shared with the mixer. `Play` opens a fresh decoder,
 * hands the voice over and starts the `Follow` routine, which passes on gains and the loop flag
 * once a frame until `ended` is set. `Stop`, the mixer or a released clip can end the voice.
 */
#include "engine/media/audio_source.h"

#include "engine/media/mixer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::PlayAt(AudioClip& clip, Vec3 position, float volume) {
    SceneObject& object = SceneObject::Create("Sound");
    object.GetTransform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.endsWithSound_ = true;
    source.spatialBlend = 1;
    source.SetVolume(volume);
    source.SetClip(&clip);
    source.Play();
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip_ != clip) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
    if (voice_) Steer();
}

float AudioSource::Position() const { return IsPlaying() ? float(voice_->Position()) : start_; }

void AudioSource::SetPosition(float seconds) {
    start_ = clip_ && seconds > 0 ? std::min(seconds, clip_->Length()) : 0;
    if (IsPlaying()) Play();
}

bool AudioSource::IsPlaying() const { return clip_ && voice_ && !voice_->ended; }

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    // `Stop` sets `start_` to 0, so the place to begin is saved first.
    const float start = start_;
    Stop();
    voice_ = std::make_shared<Voice>(clip_->OpenAudio(), start);
    StartRoutine(Follow(voice_));
    Mixer::Get().Play(voice_);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(voice_, nullptr)) voice->ended = true;
    start_ = 0;
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip_)("volume", volume_)("loop", loop)("playOnEnable", playOnEnable);
    fields("spatialBlend", spatialBlend)("minDistance", minDistance);
    // Loading writes `volume_` directly, so it goes through `SetVolume` to be clamped.
    if (fields.IsLoading()) SetVolume(volume_);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// A routine and not `Update`, so that a silent source costs nothing.
Routine AudioSource::Follow(std::shared_ptr<Voice> voice) {
    while (clip_ && !voice->ended) {
        Steer();
        co_await EndOfFrame();
    }
    voice->ended = true;
    // After `Stop` or another `Play`, `voice_` is null or newer and must be left alone; the object
    // is not destroyed then either.
    if (voice != voice_) co_return;
    voice_ = nullptr;
    if (endsWithSound_) GetObject().Destroy();
}

void AudioSource::Steer() {
    Vec2 gains(1);
    if (const Camera* listener = spatialBlend > 0 ? Camera::Main() : nullptr) {
        const Vec3 offset = GetTransform().Position() - listener->GetTransform().Position();
        const float distance = glm::length(offset), near = std::max(minDistance, 1e-3f);
        const float side = glm::dot(Normalized(offset), listener->GetTransform().Right());
        // The ear turned away loses sound: a side of 0.5 gives 0.5 left and 1 right. With
        // `minDistance` 1, a distance of 2 then halves them to 0.25 and 0.5.
        const Vec2 placed = glm::min(Vec2(1 - side, 1 + side), 1.f) * near / std::max(distance, near);
        gains = std::isfinite(distance) ? glm::mix(gains, placed, std::min(spatialBlend, 1.f)) : Vec2(0);
    }
    voice_->left = gains.x * volume_;
    voice_->right = gains.y * volume_;
    voice_->loop = loop;
}

}  // namespace engine
