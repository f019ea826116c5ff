#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/service.h"
#include "engine/media/codecs.h"

namespace engine {

/// One playing of a sound. The sound card's thread reads it; its owner steers it through the atomic members, and ends
/// it by setting `ended`.
class Voice {
public:
    Voice(std::unique_ptr<AudioDecoder> decoder, double startSeconds);

    std::atomic<float> left{0}, right{0};
    std::atomic<bool> loop{false}, ended{false};

    /// In seconds from the start of the sound.
    double Position() const { return double(frame_) / AudioDecoder::kRate; }

private:
    friend class Mixer;

    void AddTo(std::span<float> mix, std::span<float> scratch);

    std::unique_ptr<AudioDecoder> decoder_;
    std::atomic<int64_t> frame_;
};

/// Adds the voices up for the sound card, which it opens when the first one plays. Without a card they go on in step
/// with unscaled game time.
class Mixer : public Service<Mixer> {
public:
    /// Any further voice ends at once.
    static constexpr size_t kMaxVoices = 128;

    explicit Mixer(bool headless) : wantsCard_(!headless) {}
    ~Mixer();

    void Play(std::shared_ptr<Voice> voice);
    /// Once a frame.
    void Step();
    /// Without a card: what the last step would have sounded like, left and right in turn.
    std::span<const float> LastMix() const { return lastMix_; }

private:
    void OpenCard();
    void Mix(std::span<float> samples);
    void DropEnded();

    bool wantsCard_;
    uint32_t card_ = 0;
    std::mutex mutex_;  ///< Held to mix, and to change `voices_`, which only the main thread does.
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> scratch_, lastMix_;
    double framesDue_ = 0;
};

}  // namespace engine
