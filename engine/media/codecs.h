#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A whole .mp3, .avi or .mp4 file. A decoder keeps it for as long as it lives.
using MediaBytes = std::shared_ptr<const std::string>;

/// Decodes sound a piece at a time, as left and right samples in turn. For one thread at a time.
class AudioDecoder {
public:
    static constexpr int kRate = 48000;

    virtual ~AudioDecoder() = default;

    /// In seconds.
    virtual double Length() const = 0;
    /// Returns how many samples it has written: fewer than asked for only at the end, where damage also leads.
    virtual size_t Read(std::span<float> samples) = 0;
    virtual void Seek(double seconds) = 0;
};

/// Decodes pictures one by one; there is none before the first `NextFrame` or `AdvanceTo`. For one thread at a time.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// In seconds.
    virtual double Length() const = 0;

    /// False at the end, where the last picture stays.
    virtual bool NextFrame() = 0;
    /// Goes forward to the picture that is due at that time, and returns whether that is another one.
    virtual bool AdvanceTo(double seconds) = 0;
    /// Goes to the key frame at or before that time, from which `AdvanceTo` leads on.
    virtual void Seek(double seconds) = 0;
    /// The present picture as RGBA without padding, the top row first. Good until the next call.
    virtual std::span<const uint8_t> Pixels() = 0;
};

/// Reached through `LoadModule<Codecs>()`. Both functions give null for a file without such a track, and throw
/// `std::runtime_error` for one that does not decode.
class Codecs {
public:
    static constexpr const char* kModuleName = "codecs";

    virtual std::unique_ptr<AudioDecoder> OpenAudio(MediaBytes file) const = 0;
    virtual std::unique_ptr<VideoDecoder> OpenVideo(MediaBytes file) const = 0;

protected:
    ~Codecs() = default;
};

}  // namespace engine
