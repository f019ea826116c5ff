/*
 * Plays a video by a clock of its own, `position_`, which grows by unscaled time in `LateUpdate`
 * and jumps ahead when the sound has run too far in front. The picture due at that time goes into
 * a texture, and the sound goes to the mixer as a `Voice`.
 */
#include "engine/media/video_player.h"

#include "engine/media/mixer.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// The card does not wait for a slow frame. When sound and pictures are further apart, the pictures catch up.
constexpr double kLongestLag = 0.15;

}  // namespace

ENGINE_COMPONENT(VideoPlayer);

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    if (clip_ != clip) Stop();
    clip_ = std::move(clip);
}

Texture& VideoPlayer::GetTexture() {
    // One texture is kept and resized later, so it can be handed out before there is a picture.
    if (!texture_) texture_ = New<Texture>(1, 1);
    return *texture_;
}

void VideoPlayer::SetPosition(double seconds) {
    position_ = clip_ && seconds > 0 ? std::min<double>(seconds, clip_->Length()) : 0;
    if (!IsPlaying()) return;
    decoder_->Seek(position_);
    ShowDuePicture();
    StartSound();
}

void VideoPlayer::Play() {
    if (!clip_ || !IsActiveAndEnabled() || IsPlaying()) return;
    decoder_ = clip_->OpenVideo();
    if (position_ > 0) decoder_->Seek(position_);
    // A due picture also creates `texture_`, before the material takes it below.
    ShowDuePicture();
    StartSound();

    auto* renderer = GetComponent<Renderer>();
    if (Material* material = renderer ? renderer->OwnMaterial() : nullptr) material->SetTexture("_MainTex", texture_);
}

void VideoPlayer::Stop() {
    StopSound();
    decoder_.reset();
    position_ = 0;
}

void VideoPlayer::Describe(Fields& fields) {
    fields("clip", clip_)("volume", volume)("loop", loop)("playOnEnable", playOnEnable);
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::LateUpdate() {
    if (!decoder_) return;
    if (!clip_) return Stop();
    position_ += Time::unscaledDeltaTime;
    if (voice_) {
        voice_->left = voice_->right = std::clamp(volume, 0.f, 1.f);
        // At 2.0 with the sound at 2.2 the pictures jump to 2.2; with the sound at 2.1 they are
        // left alone.
        if (voice_->Position() > position_ + kLongestLag) position_ = voice_->Position();
    }
    const double length = clip_->Length();
    // With a length of 10, a position of 10.02 goes on at 0.02. The voice does not loop by itself;
    // `SetPosition` starts a new one.
    if (position_ >= length && loop && length > 0) return SetPosition(std::fmod(position_, length));
    ShowDuePicture();
    // Comes after the last picture has been shown, which stays in the texture.
    if (position_ >= length) Stop();
}

void VideoPlayer::StartSound() {
    StopSound();
    auto sound = clip_->OpenAudio();
    if (!sound) return;
    voice_ = std::make_shared<Voice>(std::move(sound), position_);
    // A new voice has gains of 0 and would be silent until the next update.
    voice_->left = voice_->right = std::clamp(volume, 0.f, 1.f);
    Mixer::Get().Play(voice_);
}

void VideoPlayer::StopSound() {
    if (const auto voice = std::exchange(voice_, nullptr)) voice->ended = true;
}

void VideoPlayer::ShowDuePicture() {
    if (!decoder_->AdvanceTo(position_)) return;
    const int width = decoder_->Width(), height = decoder_->Height();
    Texture& texture = GetTexture();
    if (texture.Width() != width || texture.Height() != height) texture.Resize(width, height);
    const ptrdiff_t row = ptrdiff_t(width) * 4;
    // Rows are passed from the bottom up: for a picture of 4 by 3 the first begins at byte 32, and
    // each further one 16 bytes before.
    texture.Write(0, 0, width, height, decoder_->Pixels().data() + row * (height - 1), -row);
}

}  // namespace engine
