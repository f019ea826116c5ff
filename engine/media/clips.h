#pragma once

#include "engine/assets/asset.h"
#include "engine/media/codecs.h"

namespace engine {

/// A file that stays compressed in memory, and is decoded as it plays.
class MediaClip : public Asset {
public:
    /// In seconds.
    float Length() const { return length_; }
    /// Null for a video without sound.
    std::unique_ptr<AudioDecoder> OpenAudio() const;

protected:
    explicit MediaClip(std::string bytes) : file_(std::make_shared<const std::string>(std::move(bytes))) {}

    MediaBytes file_;
    float length_ = 0;
};

class AudioClip final : public MediaClip {
public:
    /// Throws when the bytes do not decode, or hold no sound.
    explicit AudioClip(std::string bytes);
};

class VideoClip final : public MediaClip {
public:
    /// Throws when the bytes do not decode, or hold no pictures.
    explicit VideoClip(std::string bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Never null. The decoder may outlive the clip.
    std::unique_ptr<VideoDecoder> OpenVideo() const;

private:
    int width_ = 0, height_ = 0;
};

}  // namespace engine
