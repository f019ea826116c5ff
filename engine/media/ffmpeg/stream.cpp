/*
 * Reads one track of a media file held in memory. `OpenTrack` gives the library callbacks that
 * copy from `file_`, then picks the track and opens its decoder. `Next` feeds packets to it until
 * a frame comes out, and stamps that with a time counted from the start of the track. `Seek` turns
 * such a time back into the track's own units.
 */
#include "engine/media/ffmpeg/stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine::ffmpeg {
namespace {

constexpr int kBufferSize = 16384;

void Check(int status) {
    if (status >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(status, reason, sizeof reason);
    throw std::runtime_error(std::string("it does not decode: ") + reason);
}

int64_t StartOf(const AVStream& track) { return track.start_time == AV_NOPTS_VALUE ? 0 : track.start_time; }

}  // namespace

std::unique_ptr<Stream> Stream::Open(MediaBytes file, AVMediaType type) {
    // The library keeps this address for its callbacks, so the object must not move.
    auto stream = std::make_unique<Stream>();
    stream->file_ = std::move(file);
    return stream->OpenTrack(type) ? std::move(stream) : nullptr;
}

bool Stream::OpenTrack(AVMediaType type) {
    input_.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0, this, &ReadBytes,
                                    nullptr, &SeekBytes));
    AVFormatContext* format = avformat_alloc_context();
    if (!input_ || !format || !packet_) throw std::bad_alloc();
    // Only borrowed: `input_` is declared before `format_` and so outlives it.
    format->pb = input_.get();
    // Other formats include play lists, which would have the library open files and addresses of the file's choice.
    format->format_whitelist = av_strdup("mp3,avi,mov");
    // The context frees both lists along with itself, hence the copies.
    format->protocol_whitelist = av_strdup("none");
    Check(avformat_open_input(&format, "", nullptr, nullptr));
    // On failure the open call has already freed the context, so `format_` takes it only now.
    format_.reset(format);
    Check(avformat_find_stream_info(format, nullptr));

    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (index == AVERROR_STREAM_NOT_FOUND) return false;
    Check(index);
    track_ = format->streams[index];

    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_) throw std::bad_alloc();
    Check(avcodec_parameters_to_context(codec_.get(), track_->codecpar));
    codec_->pkt_timebase = track_->time_base;
    codec_->max_pixels = int64_t(kMaxSide) * kMaxSide;
    Check(avcodec_open2(codec_.get(), decoder, nullptr));
    return true;
}

double Stream::Length() const {
    // A duration of 450000 in units of 1/90000 gives 5 seconds. An unknown one is negative, and
    // that of the file is tried instead.
    if (track_->duration > 0) return double(track_->duration) * av_q2d(track_->time_base);
    return format_->duration > 0 ? double(format_->duration) / AV_TIME_BASE : 0;
}

bool Stream::Next(AVFrame& frame) {
    for (bool drained = false;;) {
        if (avcodec_receive_frame(codec_.get(), &frame) >= 0) break;
        if (drained) return false;
        // At the end of the file a null packet makes the decoder give up the frames it held back;
        // only when those are gone does this return false. Failed sends are ignored, so that later
        // packets get their turn.
        drained = av_read_frame(format_.get(), packet_.get()) < 0;
        if (drained || packet_->stream_index == track_->index) {
            avcodec_send_packet(codec_.get(), drained ? nullptr : packet_.get());
        }
        av_packet_unref(packet_.get());
    }
    Stamp(frame);
    return true;
}

void Stream::Stamp(const AVFrame& frame) {
    // A frame without a stamp begins where the last one ended, which is 0.024 s later for 1152
    // samples at 48000.
    const int64_t stamp = frame.best_effort_timestamp;
    time_ =
        stamp == AV_NOPTS_VALUE ? nextTime_ : (double(stamp) - double(StartOf(*track_))) * av_q2d(track_->time_base);
    if (frame.sample_rate > 0) {
        nextTime_ = time_ + double(frame.nb_samples) / frame.sample_rate;
    } else {
        nextTime_ = time_ + (track_->avg_frame_rate.num > 0 ? 1 / av_q2d(track_->avg_frame_rate) : 0);
    }
}

void Stream::Seek(double seconds) {
    const double stamp = seconds > 0 ? double(StartOf(*track_)) + seconds / av_q2d(track_->time_base) : 0;
    // Bounded so that the value fits `int64_t`.
    const auto target = int64_t(std::clamp(stamp, 0.0, 1e18));
    // Before the first key frame there is none to go back to.
    if (av_seek_frame(format_.get(), track_->index, target, AVSEEK_FLAG_BACKWARD) < 0) {
        av_seek_frame(format_.get(), track_->index, target, 0);
    }
    // Drops frames from the old place, and lets a decoder that was drained take packets again.
    avcodec_flush_buffers(codec_.get());
    nextTime_ = std::max(seconds, 0.0);
}

void Stream::FreeInput(AVIOContext** input) {
    // `avio_context_free` leaves the buffer alone, and the library may have replaced the one it
    // was given, so the present one is freed here.
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

int Stream::ReadBytes(void* self, uint8_t* buffer, int size) {
    Stream& stream = *static_cast<Stream*>(self);
    const int64_t count = std::min<int64_t>(size, int64_t(stream.file_->size()) - stream.offset_);
    // Also reached when `SeekBytes` has moved past the end.
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(buffer, stream.file_->data() + stream.offset_, size_t(count));
    stream.offset_ += count;
    return int(count);
}

int64_t Stream::SeekBytes(void* self, int64_t offset, int whence) {
    Stream& stream = *static_cast<Stream*>(self);
    // The library asks for the size only; the offset stays.
    if (whence & AVSEEK_SIZE) return int64_t(stream.file_->size());
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return stream.offset_ = offset;
}

}  // namespace engine::ffmpeg
