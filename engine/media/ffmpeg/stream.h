#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/media/codecs.h"

namespace engine::ffmpeg {

/// Owns what the library frees through a pointer to the pointer.
template <class T, void (*release)(T**)>
struct Releaser {
    void operator()(T* held) const { release(&held); }
};
template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;
using Frame = Owned<AVFrame, av_frame_free>;

/// The decoded frames of one track of a file in memory.
class Stream {
public:
    static constexpr int kMaxSide = 8192;

    /// Null when the file has no such track. Throws `std::runtime_error` when it does not decode.
    static std::unique_ptr<Stream> Open(MediaBytes file, AVMediaType type);

    const AVCodecContext& Codec() const { return *codec_; }
    double Length() const;
    /// False at the end. Damaged packets are passed over.
    bool Next(AVFrame& frame);
    /// When the frame that `Next` gave last begins, in seconds.
    double Time() const { return time_; }
    /// To a key frame at or before that time.
    void Seek(double seconds);

private:
    static void FreeInput(AVIOContext** input);
    static int ReadBytes(void* self, uint8_t* buffer, int size);
    static int64_t SeekBytes(void* self, int64_t offset, int whence);

    bool OpenTrack(AVMediaType type);
    void Stamp(const AVFrame& frame);

    MediaBytes file_;
    int64_t offset_ = 0;
    Owned<AVIOContext, FreeInput> input_;
    Owned<AVFormatContext, avformat_close_input> format_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    AVStream* track_ = nullptr;
    double time_ = 0, nextTime_ = 0;
};

}  // namespace engine::ffmpeg
