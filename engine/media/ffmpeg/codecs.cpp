extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/module.h"
#include "engine/media/ffmpeg/stream.h"

namespace engine::ffmpeg {
namespace {

// Hands out samples from `decoded_`, which holds one resampled frame at a time; `read_` marks how
// far it has been used.
class Sound final : public AudioDecoder {
public:
    explicit Sound(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}

    double Length() const override { return stream_->Length(); }

    size_t Read(std::span<float> samples) override {
        size_t written = 0;
        // `Decode` may succeed with nothing left to read, as after a skip; the count is then 0 and
        // the loop asks again.
        while (written < samples.size() && (read_ < decoded_.size() || Decode())) {
            const size_t count = std::min(samples.size() - written, decoded_.size() - read_);
            std::copy_n(decoded_.data() + read_, count, samples.data() + written);
            read_ += count;
            written += count;
        }
        return written;
    }

    void Seek(double seconds) override {
        // Starts early so that the frames before the target can prime the decoder; `Decode` then
        // drops what lies before `skipTo_`. The resampler goes too, since it still holds samples
        // from the old place.
        stream_->Seek(seconds - kLeadIn);
        skipTo_ = seconds;
        resampler_.reset();
        decoded_.clear();
        read_ = 0;
    }

private:
    /// A frame of an MP3 file decodes only after some of those before it.
    static constexpr double kLeadIn = 0.2;

    bool Decode() {
        decoded_.clear();
        read_ = 0;
        if (!stream_->Next(*frame_)) {
            // At the end the resampler gives up the samples it held back, and is then reset, so
            // that the next call returns false.
            if (!resampler_) return false;
            Resample(nullptr, 0);
            resampler_.reset();
            return true;
        }
        if (!FitResampler()) return false;
        Resample(const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
        if (skipTo_ > 0) {
            const size_t frames = decoded_.size() / 2;
            // With `skipTo_` 1 and 1152 frames from 0.984375 s on, 750 are skipped and `read_` is
            // 1500, as each has two samples. From 0.9375 s on, 3000 would have to go, so all 1152
            // are dropped and `skipTo_` stays for the next call.
            read_ = 2 * size_t(std::clamp((skipTo_ - stream_->Time()) * kRate, 0.0, double(frames)));
            if (read_ < decoded_.size()) skipTo_ = 0;
        }
        return true;
    }

    /// A file may change its format from one frame to the next.
    bool FitResampler() {
        const std::tuple format(frame_->format, frame_->sample_rate, frame_->ch_layout.nb_channels);
        // The resampler carries samples over from one frame to the next, so it is kept while the
        // format stays the same.
        if (resampler_ && format == format_) return true;
        format_ = format;
        AVChannelLayout from, to;
        av_channel_layout_default(&from, frame_->ch_layout.nb_channels);
        av_channel_layout_default(&to, 2);
        SwrContext* made = nullptr;
        swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_FLT, kRate, &from, AVSampleFormat(frame_->format),
                            frame_->sample_rate, 0, nullptr);
        resampler_.reset(made);
        // Left alone, the library would play one channel at 0.7 on each side.
        constexpr double kBothSides[] = {1, 1};
        // The matrix must be set before `swr_init`.
        if (made && from.nb_channels == 1) swr_set_matrix(made, kBothSides, 1);
        // Without a resampler `Decode` fails and `Read` comes back short, which the mixer takes
        // for the end.
        if (made && (frame_->sample_rate < 1000 || swr_init(made) < 0)) resampler_.reset();
        return bool(resampler_);
    }

    void Resample(const uint8_t** input, int count) {
        // An upper bound, in frames of two samples. The vector is cut afterwards to what was
        // written, and an error leaves it empty.
        const int room = std::max(swr_get_out_samples(resampler_.get(), count), 1);
        decoded_.resize(2 * size_t(room));
        auto* output = reinterpret_cast<uint8_t*>(decoded_.data());
        decoded_.resize(2 * size_t(std::max(swr_convert(resampler_.get(), &output, room, input, count), 0)));
    }

    std::unique_ptr<Stream> stream_;
    Frame frame_{av_frame_alloc()};
    Owned<SwrContext, swr_free> resampler_;
    std::tuple<int, int, int> format_;
    std::vector<float> decoded_;
    // Counts single samples, not pairs of left and right.
    size_t read_ = 0;
    double skipTo_ = 0;
};

// Keeps one picture decoded ahead of the present one. `stream_->Time()` therefore belongs to
// `ahead_`, and tells `AdvanceTo` whether the next picture is due.
class Pictures final : public VideoDecoder {
public:
    explicit Pictures(std::unique_ptr<Stream> stream)
        : stream_(std::move(stream)), width_(stream_->Codec().width), height_(stream_->Codec().height) {
        if (std::min(width_, height_) < 1 || std::max(width_, height_) > Stream::kMaxSide) {
            throw std::runtime_error("its pictures are empty or too large");
        }
        hasAhead_ = stream_->Next(*ahead_);
        if (!hasAhead_) throw std::runtime_error("none of its pictures decodes");
    }
    ~Pictures() override { sws_freeContext(scaler_); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    double Length() const override { return stream_->Length(); }

    bool NextFrame() override {
        if (!hasAhead_) return false;
        std::swap(present_, ahead_);
        hasAhead_ = stream_->Next(*ahead_);
        justSought_ = false;
        return true;
    }

    // With pictures at 0, 0.04 and 0.08, a first call for 0.05 takes the one at 0 unasked, then
    // the one at 0.04, and leaves 0.08 ahead. After a seek `justSought_` lets a picture through
    // even if it begins later than asked.
    bool AdvanceTo(double seconds) override {
        bool advanced = false;
        while ((justSought_ || stream_->Time() <= seconds + 1e-4) && NextFrame()) advanced = true;
        return advanced;
    }

    void Seek(double seconds) override {
        stream_->Seek(seconds);
        hasAhead_ = stream_->Next(*ahead_);
        justSought_ = true;
    }

    std::span<const uint8_t> Pixels() override {
        const size_t size = size_t(width_) * size_t(height_) * 4;
        pixels_.resize(size + kOverrun);
        if (present_->data[0]) {
            // A frame may differ in size from what the track opened with, so it is scaled to
            // `width_` by `height_`.
            scaler_ = sws_getCachedContext(scaler_, present_->width, present_->height, AVPixelFormat(present_->format),
                                           width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr,
                                           nullptr, nullptr);
            uint8_t* const planes[4] = {pixels_.data()};
            const int strides[4] = {width_ * 4};
            if (scaler_) sws_scale(scaler_, present_->data, present_->linesize, 0, present_->height, planes, strides);
        }
        return {pixels_.data(), size};
    }

private:
    /// The scaler writes whole vectors, also at the end of the last row.
    static constexpr size_t kOverrun = 256;

    std::unique_ptr<Stream> stream_;
    int width_, height_;
    Frame present_{av_frame_alloc()}, ahead_{av_frame_alloc()};
    bool hasAhead_ = false, justSought_ = true;
    // A plain pointer, as `sws_getCachedContext` may free it and return another.
    SwsContext* scaler_ = nullptr;
    std::vector<uint8_t> pixels_;
};

class Library final : public Codecs {
public:
    // This holds for the whole process, not just for this object.
    Library() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<AudioDecoder> OpenAudio(MediaBytes file) const override {
        auto stream = Stream::Open(std::move(file), AVMEDIA_TYPE_AUDIO);
        return stream ? std::make_unique<Sound>(std::move(stream)) : nullptr;
    }

    std::unique_ptr<VideoDecoder> OpenVideo(MediaBytes file) const override {
        auto stream = Stream::Open(std::move(file), AVMEDIA_TYPE_VIDEO);
        return stream ? std::make_unique<Pictures>(std::move(stream)) : nullptr;
    }
};

}  // namespace
}  // namespace engine::ffmpeg

ENGINE_MODULE(engine::Codecs, engine::ffmpeg::Library)
