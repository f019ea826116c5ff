/*
 * Sums voices into stereo blocks. With a card, its thread pulls blocks through the callback into
 * `Mix`; without one, `Step` mixes as many frames as the time passed calls for, so that voices
 * still move on and end. `mutex_` keeps `voices_` from changing during a mix.
 */
#include "engine/media/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kRate = AudioDecoder::kRate;
constexpr double kLongestStep = 60;

}  // namespace

Voice::Voice(std::unique_ptr<AudioDecoder> decoder, double startSeconds)
    : decoder_(std::move(decoder)), frame_(std::llround(startSeconds * kRate)) {
    if (startSeconds > 0) decoder_->Seek(startSeconds);
}

// A sound that ends inside a block and loops fills the rest from its start, which leaves no gap.
// If `frame_` is still 0 at the end, nothing was played and the voice ends.
void Voice::AddTo(std::span<float> mix, std::span<float> scratch) {
    const float gains[] = {left, right};
    while (!mix.empty() && !ended) {
        const size_t count = decoder_->Read(scratch.first(mix.size()));
        for (size_t i = 0; i < count; ++i) mix[i] += scratch[i] * gains[i % 2];
        frame_ += int64_t(count / 2);
        mix = mix.subspan(count);
        if (mix.empty()) return;
        // A sound without samples must not loop for ever.
        if (!loop || frame_.exchange(0) == 0)
            ended = true;
        else
            decoder_->Seek(0);
    }
}

Mixer::~Mixer() {
    if (!card_) return;
    // Stops the callback before the members it uses are destroyed.
    SDL_CloseAudioDevice(card_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(std::shared_ptr<Voice> voice) {
    // Tried once only; after a failure `Step` does the mixing.
    if (std::exchange(wantsCard_, false)) OpenCard();
    DropEnded();
    if (voices_.size() >= kMaxVoices) voice->ended = true;
    const std::lock_guard lock(mutex_);
    voices_.push_back(std::move(voice));
}

void Mixer::Step() {
    lastMix_.clear();
    DropEnded();
    if (card_ || voices_.empty()) return;
    // The remainder is carried on: steps of 1/144 s are 333.33 frames each and give 333, 334 and
    // 333, together 1000.
    framesDue_ += std::min<double>(Time::unscaledDeltaTime, kLongestStep) * kRate;
    const double frames = std::max(std::round(framesDue_), 0.0);
    framesDue_ -= frames;
    lastMix_.resize(2 * size_t(frames));
    Mix(lastMix_);
}

void Mixer::OpenCard() {
    SDL_AudioSpec format{};
    format.freq = kRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<Mixer*>(self)->Mix({reinterpret_cast<float*>(bytes), size_t(size) / sizeof(float)});
    };
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts and `Mix` can count on stereo floats.
    if (started) card_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (card_) return SDL_PauseAudioDevice(card_, 0);
    LogWarning("there is no sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Mix(std::span<float> samples) {
    const std::lock_guard lock(mutex_);
    std::fill(samples.begin(), samples.end(), 0.f);
    scratch_.resize(samples.size());
    for (const auto& voice : voices_) voice->AddTo(samples, scratch_);
    // NaN is tested for first, since `std::clamp` lets it through.
    for (float& sample : samples) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f);
}

void Mixer::DropEnded() {
    const auto hasEnded = [](const auto& voice) { return voice->ended.load(); };
    // Looking needs no lock on the thread that alone changes `voices_`; it is taken only when
    // there is something to remove.
    if (std::none_of(voices_.begin(), voices_.end(), hasEnded)) return;
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, hasEnded);
}

}  // namespace engine
