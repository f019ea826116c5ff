/*
 * Makes music and sound effects playable from Lua through one manager, which scripts fetch with
 * `GetInstance`. Play calls name a clip, which is looked up in a cache shared by music and effects
 * and loaded if it is missing there. Switches and volumes live in stored settings that the setters
 * write and the getters read back, so they outlast a session. `Play` stands apart: it takes a clip
 * rather than a name and heeds neither switch nor volume.
 */
#include "src/services/media/sound_manager.h"

#include "bindings/bindings.h"

using namespace GameHost;

// `S` only shortens the member pointers below. All entries bind members directly, without lambdas,
// so each Lua signature is exactly the C++ one and a changed parameter there changes what scripts
// must pass.
BINDINGS(lua) {
    using S = SoundManager;
    // The two effect sources alternate: effects one and two sound together, but a third goes back
    // to the first source and cuts off effect one if that is still playing. A fade writes each
    // step to the stored volume, so `GetMusicVolume` halfway through a fade returns a value in
    // between, and after a fade to 0 the stored volume is 0; a caller that wants the old level
    // back must note it beforehand. `SetMusicVolume(1.5)` stores 1. A second `LoadAudioClip_Async`
    // for a name still loading gets nil, so wait for the first callback instead of asking again.
    lua.Class<S, engine::Component>(
           "GameHost.SoundManager",
           "Music on one audio source and sound effects on two that take turns, so that an effect does not cut off "
           "the one before. `GameMain` adds it to its own object; the first two audio sources there become the music "
           "and the first effect source (any that are missing are added), and a third is added. The switches and "
           "volumes are kept in the stored settings \"mMusicAudio\", \"mSoundEffectAudio\" (1 on, 2 off; on when "
           "absent), \"MUSIC\" and \"SOUNDEFFECT\" (0 to 1; 1 when absent), saved at every change. Clips are "
           "\"Audio/\" + name + \".mp3\", cached by the name asked for.")
        .Function("GetInstance", &S::GetInstance, {}, "The manager, or nil until it has started.")
        .Method("LoadAudioClip", &S::LoadAudioClip, {"path"},
                "The clip named `path`, from the cache or loaded at once and cached; nil, with an error in the log, "
                "when there is none.")
        .Method("LoadAudioClip_Async", &S::LoadAudioClip_Async, {"path", "callBack"},
                "Gives `callBack(clip)` the clip named `path`, at once when the name has been asked for before, else "
                "when it has loaded. While the first load of a name is pending, and after it has failed, the answer "
                "is nil at once and no new load starts; a clip whose bundle has been unloaded is loaded again.")
        .Method("PlayMusic", &S::PlayMusic, {"type", "name"},
                "Plays the clip `name` on the music source, looping: type 2 fades any present music out over 3 s and "
                "the new one in over 3 s, type 3 takes a clip played before up at its length less the position where "
                "it stopped, and any other type starts it from the beginning. Except with type 2, music that is "
                "already this clip only resumes if it was stopped. Then the source follows the music switch and "
                "volume.")
        .Method("PlayMusicLoop", &S::PlayMusicLoop, {"name"},
                "Plays `name` on the music source, looping from the beginning, leaving switch and volume as they are.")
        .Method("StopMusic", &S::StopMusic, {}, "Stops the music source.")
        .Method("PlaySoundEffect", &S::PlaySoundEffect, {"name"},
                "Plays `name` once on the effect source whose turn it is, with the effect switch and volume; the next "
                "effect takes the other source.")
        .Method("PlaySound_Other", &S::PlaySound_Other, {"audio", "name"},
                "Stops the audio source `audio` at once, then plays the clip `name` on it when that has loaded; its "
                "looping, position, switch and volume stay as they are. A missing clip plays nothing.")
        .Method("Play", &S::Play, {"clip", "position"},
                "Plays `clip` once at the world `position`, whatever the switches and volumes say.")
        .Method("GetMusicVolume", &S::GetMusicVolume, {}, "The stored music volume, 0 to 1.")
        .Method("GetSoundEffectVolume", &S::GetSoundEffectVolume, {}, "The stored effect volume, 0 to 1.")
        .Method("SetMusicVolume", &S::SetMusicVolume, {"value"},
                "Stores `value`, clamped to 0 to 1, as the music volume and gives it to the music source.")
        .Method("SetSoundEffectVolume", &S::SetSoundEffectVolume, {"value"},
                "Stores `value`, clamped to 0 to 1, as the effect volume and gives it to both effect sources.")
        .Method("FadeMusicVolume", &S::FadeMusicVolume, {"value", "duration"},
                "Tweens the music volume from the stored one to `value` over `duration` seconds, storing each step as "
                "`SetMusicVolume` does; nothing when `value` is the stored volume.")
        .Method("TriggerMusic", &S::TriggerMusic, {"trigger"},
                "Switches the music on or off, and stores the switch. Switching it on again takes up the music.")
        .Method("TriggerSoundEffect", &S::TriggerSoundEffect, {"trigger"},
                "Switches the effects on or off, and stores the switch. Switching them on does not replay the last "
                "effect.")
        .Method("GetTriggerMusic", &S::GetTriggerMusic, {}, "Whether the stored music switch is on.")
        .Method("GetSoundEffectTrigger", &S::GetSoundEffectTrigger, {}, "Whether the stored effect switch is on.");
}
