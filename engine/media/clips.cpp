/*
 * Wraps the bytes of media files as clips, and checks them by opening a decoder once on
 * construction to read length and size. Playing opens further decoders on the same shared bytes.
 */
#include "engine/media/clips.h"

#include "engine/base/module.h"

namespace engine {
namespace {

template <class Clip>
Ref<Asset> Decode(AssetSource& source) {
    return New<Clip>(source.Bytes());
}

const AssetDecoder kAudioDecoder = AssetDecoder::For<AudioClip>({".mp3"}, &Decode<AudioClip>);
const AssetDecoder kVideoDecoder = AssetDecoder::For<VideoClip>({".avi", ".mp4"}, &Decode<VideoClip>);

}  // namespace

std::unique_ptr<AudioDecoder> MediaClip::OpenAudio() const { return LoadModule<Codecs>().OpenAudio(file_); }

AudioClip::AudioClip(std::string bytes) : MediaClip(std::move(bytes)) {
    const auto decoder = OpenAudio();
    // `OpenAudio` gives null for a missing track, which only a video may have.
    if (!decoder) throw Error("it holds no sound");
    length_ = float(decoder->Length());
}

VideoClip::VideoClip(std::string bytes) : MediaClip(std::move(bytes)) {
    const auto decoder = OpenVideo();
    // No null check is needed, as `OpenVideo` throws instead.
    length_ = float(decoder->Length());
    width_ = decoder->Width();
    height_ = decoder->Height();
}

std::unique_ptr<VideoDecoder> VideoClip::OpenVideo() const {
    auto decoder = LoadModule<Codecs>().OpenVideo(file_);
    if (!decoder) throw Error("it holds no pictures");
    return decoder;
}

}  // namespace engine
