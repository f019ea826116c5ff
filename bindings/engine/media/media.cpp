#include "bindings/bindings.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"

using namespace engine;

BINDINGS(lua) {
    lua.Class<AudioClip, Asset>("AudioClip").Property("length", &AudioClip::Length);

    lua.Class<VideoClip, Asset>("VideoClip")
        .Property("length", &VideoClip::Length)
        .Property("width", &VideoClip::Width)
        .Property("height", &VideoClip::Height);

    lua.Class<AudioSource, Component>("AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("time", &AudioSource::Position, &AudioSource::SetPosition)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);

    lua.Class<VideoPlayer, Component>("VideoPlayer")
        .Property("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip)
        .Property("texture", &VideoPlayer::GetTexture)
        .Property("time", &VideoPlayer::Position, &VideoPlayer::SetPosition)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Field("volume", &VideoPlayer::volume)
        .Field("loop", &VideoPlayer::loop)
        .Field("playOnEnable", &VideoPlayer::playOnEnable)
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}
