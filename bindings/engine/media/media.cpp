/*
 * Gives scripts sound and video clips, and the components that play them. Clips are assets that
 * can be read but not changed; a player is given one through `clip`, and `Play`, `Stop` and `time`
 * then control it. The two players look alike to a script but differ in details, such as what
 * `Play` does during playback.
 */
#include "bindings/bindings.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"

using namespace engine;

namespace {

// Both players' `time` properties use this text, so a change in how one of them treats its
// position needs a text of its own. By these rules, a stopped player whose `time` is set to 3
// begins at 3 seconds, and after a `Stop` the next `Play` begins at 0.
constexpr const char* kTimeDoc =
    "Where it plays, in seconds from the clip's start. Set while it plays, it goes there; set while it is stopped, it "
    "is where the next `Play` begins. Kept within the clip; `Stop` puts it back to 0.";

}  // namespace

BINDINGS(lua) {
    // `name` comes from the base `Asset`, which is bound with the other asset classes. `length`
    // has no setter, so scripts can read it but not assign it.
    lua.Class<AudioClip, Asset>("AudioClip",
                                "A sound, loaded from an `.mp3` file; it stays compressed, and is decoded as it plays.")
        .Property("length", &AudioClip::Length, "Its length, in seconds.");

    // This is a sibling of `AudioClip`, not a kind of it, since both derive from `Asset` directly.
    // Width over height gives the shape a surface needs to show the video unstretched: 1920 by
    // 1080 is about 1.78 to 1.
    lua.Class<VideoClip, Asset>(
           "VideoClip",
           "A video with its sound, if it has any, loaded from an `.mp4` or `.avi` file; it stays compressed, and is "
           "decoded as it plays.")
        .Property("length", &VideoClip::Length, "Its length, in seconds.")
        .Property("width", &VideoClip::Width, "The width of its pictures, in pixels.")
        .Property("height", &VideoClip::Height, "The height of its pictures, in pixels.");

    // `clip`, `volume` and `time` go through setters because assigning them has effects: a new
    // clip stops the sound, and a volume of 1.5 becomes 1. The fields are plain members, and
    // writing them runs no code of the component. With `spatialBlend` at 1 and `minDistance` at 3,
    // a source 6 units from the camera sounds at half its volume.
    lua.Class<AudioSource, Component>(
           "AudioSource",
           "Plays one sound at a time, in real time whatever the time scale. It stops when it is disabled, and when "
           "its clip is released.")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip,
                  "The sound it plays, or nil; another clip stops it.")
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume,
                  "From 0 to 1, 1 by default; what is outside is taken to the nearer end.")
        .Property("time", &AudioSource::Position, &AudioSource::SetPosition, kTimeDoc)
        .Property("isPlaying", &AudioSource::IsPlaying, "Whether its sound is playing.")
        .Field("loop", &AudioSource::loop, "Whether it starts again at the clip's end; false by default.")
        .Field("playOnEnable", &AudioSource::playOnEnable, "Whether it plays each time it is enabled; true by default.")
        .Field("spatialBlend", &AudioSource::spatialBlend,
               "How far it sounds as the main camera would hear it from where it is: at 0 (the default) the same "
               "everywhere, at 1 wholly placed.")
        .Field("minDistance", &AudioSource::minDistance,
               "Within this many world units of the main camera a placed sound is at its full volume; further away "
               "it is quieter, by half at twice the distance. 1 by default.")
        .Method("Play", &AudioSource::Play, {},
                "Plays the clip from `time`; while it plays, it starts it again from the clip's start. Does nothing "
                "without a clip, or while it is disabled or its object inactive.")
        .Method("Stop", &AudioSource::Stop, {}, "Stops the sound, and puts `time` back to 0.");

    // Unlike in `AudioSource`, `volume` is a plain field, so what a script writes is what it reads
    // back. `Play` also differs: it leaves a running video alone, so starting one again from the
    // beginning takes `Stop`, which resets `time`, and then `Play`. `texture` has no setter, and
    // because it remains the same object, a material that was given it once keeps showing whatever
    // clip is played later.
    lua.Class<VideoPlayer, Component>(
           "VideoPlayer",
           "Plays a video onto a texture, with its sound, in real time whatever the time scale; a renderer on its "
           "object is given the texture when it starts. If the pictures fall behind the sound, they catch up. It "
           "stops when it is disabled, and when its clip is released.")
        .Property("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip,
                  "The video it plays, or nil; another clip stops it.")
        .Property("texture", &VideoPlayer::GetTexture,
                  "The texture it plays onto: always the same one, which takes each clip's size and keeps the last "
                  "picture shown.")
        .Property("time", &VideoPlayer::Position, &VideoPlayer::SetPosition, kTimeDoc)
        .Property("isPlaying", &VideoPlayer::IsPlaying, "Whether it is playing.")
        .Field("volume", &VideoPlayer::volume, "The volume of its sound, from 0 to 1; 1 by default.")
        .Field("loop", &VideoPlayer::loop, "Whether it starts again at the clip's end; false by default.")
        .Field("playOnEnable", &VideoPlayer::playOnEnable, "Whether it plays each time it is enabled; true by default.")
        .Method("Play", &VideoPlayer::Play, {},
                "Plays the clip from `time`; does nothing without a clip, while it is disabled or its object "
                "inactive, or while it is playing.")
        .Method("Stop", &VideoPlayer::Stop, {}, "Stops it, and puts `time` back to 0; the texture keeps its picture.");
}
