/*
 * Lets scripts make, set up, group, find and kill tweens. Small templates fit the engine's
 * creation functions to what a script passes: they fix the space, fill in missing options and
 * leave out the target where there is none. A `Tweens` function returns a running `Tween`, which
 * the script sets up by chained calls or hands to a `Sequence`, whose timeline then plays it.
 * Tweens that run by themselves are found again through their id or target.
 */
#include "bindings/bindings.h"
#include "engine/tween/motions.h"

using namespace engine;

namespace {

// The space is a template argument, so `Move<Space::World>` and `Move<Space::Local>` are two
// functions whose parameters are just those that a script passes.
template <Space space>
Tween& Move(Transform& target, Vec3 end, float duration) {
    return TweenMove(target, space, end, duration);
}

// `mode` gets its default at registration, since a function pointer carries no default arguments.
template <Space space>
Tween& Rotate(Transform& target, Vec3 degrees, float duration, RotateMode mode) {
    return TweenRotate(target, space, degrees, duration, mode);
}

// Takes the points by value and moves them on, so the list is not copied again. `options` is
// optional: without it the path uses a default `PathOptions`.
template <Space space>
Tween& Path(Transform& target, std::vector<Vec3> points, float duration, std::optional<PathOptions> options) {
    return TweenPath(target, space, std::move(points), duration, options.value_or(PathOptions()));
}

// Has no target object, so no destruction ends it: `set` goes on being called even if the objects
// it changes are gone, unless the script names one with `SetTarget` or kills the tween. From 0 to
// 10 in 2 s, after 0.5 s `set` gets 2.5 with a `Linear` ease, and 4.375 with the default
// `QuadOut`, as 1 - 0.75 * 0.75 = 0.4375.
template <class T>
Tween& Free(T start, T end, float duration, Callback<void(T)> set) {
    return TweenValue(nullptr, start, end, duration, std::move(set));
}

Tween& Type(std::string start, std::string end, float duration, Callback<void(std::string)> set,
            std::optional<TypingOptions> options) {
    // `TweenText` asks for the old text through a function. The lambda holds its own copy of
    // `start`, because the parameter is gone once `Type` returns, and hands out a fresh copy at
    // each call. As in `Free`, there is no target.
    return TweenText(
        nullptr, [start] { return start; }, std::move(set), std::move(end), duration,
        options.value_or(TypingOptions()));
}

}  // namespace

BINDINGS(lua) {
    // With keys (0, 0), (0.5, 1) and (1, 1), time 0.125 gives 0.25 for `Linear` and still 0 for
    // `Step`.
    lua.Enum<CurveShape>("CurveShape",
                         "How a curve runs between keys that give no slopes: `Linear` (straight), `Smooth` (level at "
                         "each key) or `Step` (keeping the earlier key's value).");
    // Because of the overshoot, a `set` callback can get values outside the range from start to
    // end and must cope with them, for example a colour part above 1.
    lua.Enum<Ease>("Ease",
                   "How a tween's pace changes over each cycle: an `In` ease starts slowly, an `Out` ease ends slowly, "
                   "an `InOut` ease does both. `Default` is `QuadOut`. Each gives exactly the start value at the start "
                   "and the end value at the end; between them the elastic and back eases overshoot.");
    // For a tween from 0 to 10: three cycles end at 10 with `Restart`, at 10 with `BackAndForth`
    // (0, 10, 0, 10) and at 30 with `Incremental`. Two cycles of `BackAndForth` end at 0, so an
    // even count brings the target back.
    lua.Enum<LoopStyle>("LoopStyle",
                        "What each further cycle of a tween does: `Restart` from the start, go `BackAndForth`, or go "
                        "on from where the last one ended (`Incremental`).");
    // Has no effect unless the path's `faceAhead` is true, which it is not by default. For a path
    // that heads along +y, `TopDown2D` leaves the angle about z at 0 and `SideOn2D` makes it 90
    // degrees.
    lua.Enum<PathMode>("PathMode",
                       "How a path tween that faces ahead turns its target: `None`; `Full3D`, its z axis along the "
                       "path; or about z only, its y axis leading (`TopDown2D`) or its x axis (`SideOn2D`).");
    lua.Enum<PathType>("PathType",
                       "The line of a path tween: `Linear`, straight from point to point, or `CatmullRom`, a smooth "
                       "curve through the points.");
    // From 350 degrees to 10, `Shortest` turns forward by 20, while `Full` turns back by 340;
    // `Full` to 370 goes forward by 20. The two `Add` modes given 10 turn by 10 from wherever the
    // target is.
    lua.Enum<RotateMode>("RotateMode",
                         "How a rotation tween takes its angles: to them the `Shortest` way; `Full`, each angle from "
                         "its present value in [0, 360) to the given one, which may be many turns away; or by them, "
                         "about the space's axes (`AddWorld`) or the target's own (`AddLocal`).");
    // Halfway through typing "bbbb" over "aaaa" at a `Linear` pace, `None` shows "bbaa"; the other
    // modes put random characters in place of the "aa".
    lua.Enum<ScrambleMode>("ScrambleMode",
                           "What stands for the characters still to come in a typed text: with `None`, the rest of "
                           "the old text; otherwise random characters: letters and digits (`All`), `Uppercase` or "
                           "`Lowercase` letters, digits (`Numerals`), or those of `scrambleCharacters` (`Custom`, "
                           "which without them is `All`).");
    // The functions bound here do not take a `Space` from the script: it picks one by name, as
    // with `Move` and `LocalMove`.
    lua.Enum<Space>("Space", "The space of a position or rotation: the `World`'s, or the parent's (`Local`).");

    // `duration` leaves out delay and loops: 2 s with a delay of 1 s and three cycles ends after 1
    // + 3 * 2 = 7 s. `SetEase` is registered twice, for an `Ease` and for a curve table. `From`
    // acts at the call: a target at 0 that is to move to 10 stands at 10 at once, then returns to
    // 0. `OnComplete` is not called after a plain `Kill` or the target's destruction, so work that
    // must follow any ending should wait on `WaitForEnd`. `Rewind` leaves the tween paused, so it
    // needs `Play` to run again.
    lua.Class<Tween>(
           "Tween",
           "A change over time, made by `Tweens`. It starts at once and is stepped once a frame, after `Update`, in "
           "game time unless told otherwise, from when it is made until it completes or is killed, or its target is "
           "destroyed, which ends it without completing. A tween of a property starts from the value that the "
           "property has when the delay is over. Once it has ended, every operation does nothing. Setters return the "
           "tween, to be chained.")
        .Property("isActive", &Tween::IsActive, "False once it has ended in any way.")
        .Property("isPlaying", &Tween::IsPlaying, "Whether it is active and not paused.")
        .Property("duration", &Tween::Duration, "The seconds of one cycle, without the delay.")
        .Method("SetEase", &Tween::SetEase, {"ease"},
                "Sets how its pace changes: `Default` (`QuadOut`) unless set, `Linear` for a shake and a sequence.")
        .Method("SetEase", &Tween::SetEaseCurve, {"curve"},
                "Paces it by a curve, a table `{keys = {{time, value}, ...}, shape = CurveShape.Linear}` whose time "
                "and value both run from 0 to 1; a key may be `{time, value, slopeIn, slopeOut}`. An unknown field is "
                "an error.")
        .Method("SetDelay", &Tween::SetDelay, {"seconds"},
                "Waits so many seconds before it starts; less than 0 counts as 0. For a tween in a sequence, an error.")
        .Method(
            "SetLoops", &Tween::SetLoops, {Unlimited("cycles"), {"style", LoopStyle::Restart}},
            "Plays `cycles` cycles, the first counted (less than 1 counts as 1), in the `LoopStyle` `style` "
            "(`Restart` by default); a negative number or math.huge is endless. For a tween in a sequence, an error.")
        .Method("From", &Tween::From, {},
                "Jumps to the end value now, and plays back from there to the value that the target had.")
        .Method("SetUnscaledTime", &Tween::SetUnscaledTime, {{"unscaled", true}},
                "Whether it runs on real time rather than the game's scaled time; true unless given.")
        .Method("SetId", &Tween::SetId, {"id"},
                "A text, a number or an object by which `Tweens.Find` and `Tweens.Kill` find it; anything else is an "
                "error.")
        .Method("SetTarget", &Tween::SetTarget, {"target"},
                "An object by which `Tweens` finds it, and whose destruction ends it, besides the one it was made for.")
        .Method("OnStart", &Tween::OnStart, {"callback"},
                "Calls `callback()` once its delay is over, before its first change.")
        .Method("OnUpdate", &Tween::OnUpdate, {"callback"}, "Calls `callback()` after each change of the value.")
        .Method("OnComplete", &Tween::OnComplete, {"callback"},
                "Calls `callback()` when it completes, or is killed with `complete`; not when it ends otherwise.")
        .Method("Pause", &Tween::Pause, {}, "Holds it where it is.")
        .Method("Play", &Tween::Play, {}, "Goes on after `Pause` or `Rewind`.")
        .Method("Rewind", &Tween::Rewind, {},
                "Puts it back to before its delay, showing its start value if it had started, and pauses it.")
        .Method("Kill", &Tween::Kill, {{"complete", false}},
                "Ends it where it is; with `complete` it first jumps to its end (an endless one to that of its first "
                "cycle) and calls its `OnComplete`.")
        .Method("WaitForEnd", &Tween::WaitForEnd, {},
                "A routine that ends when the tween has ended in any way, for a script routine to wait on.");

    // Append A (2 s), and it starts at 0; join B (3 s), and it starts with A at 0; append C, and
    // it starts at 3, after the longest so far, not after A. Since `Join` goes by the tween added
    // last, joining after `Insert` at 1 also starts at 1. Set a tween's delay and loops before
    // adding it, because both are errors afterwards. Tweens start by themselves, so add them right
    // after making them, before a frame's step starts them.
    lua.Class<Sequence, Tween>(
           "Sequence",
           "Tweens on one timeline, played as one tween. It takes over the tweens that it is given, which must not "
           "have started, nor be endless or in another sequence, and it must be put together before it starts: "
           "otherwise adding is an error. Its own "
           "ease is `Linear` unless set, and its `Incremental` loops restart.")
        .Method("Append", &Sequence::Append, {"tween"}, "Puts `tween` after all that it holds so far.")
        .Method("Join", &Sequence::Join, {"tween"}, "Puts `tween` at the start of the one that was added last.")
        .Method("Insert", &Sequence::Insert, {"time", "tween"},
                "Puts `tween` at `time` seconds from the sequence's start; less than 0 counts as 0.");

    // `DelayedCall` runs on real time by default, unlike the other tweens: with `Time.timeScale`
    // at 0 it still fires, while a `Move` stands still. Names in braces with a value are the
    // arguments that a script may leave out. `Find` and `Kill` do not reach into sequences, so a
    // tween inside one is stopped by killing its sequence. In `Shake`, a strength of (1, 0, 0)
    // swings along x alone, and 10 vibrations in 2 s take 0.2 s each on average.
    lua.Static("Tweens",
               "Makes tweens, and finds and kills them. Each tween starts at once, after its delay if it is given one.")
        .Function(
            "Find", [](Value key) { return Tweens::Get().Matching(key); }, {"idOrTarget"},
            "The active tweens whose id is `idOrTarget`, or whose target it is (a UI rectangle and its transform are "
            "one), except those inside sequences.")
        .Function(
            "Kill", [](Value key, bool complete) { return Tweens::Get().Kill(key, complete); },
            {"idOrTarget", {"complete", false}},
            "Kills the tweens that `Find` gives, each as `Tween:Kill(complete)`, and returns how many they were.")
        .Function("Sequence", &Sequence::Start, {"target"},
                  "A new empty `Sequence`, which ends when `target` (if given) is destroyed.")
        .Function("DelayedCall", &Tween::DelayedCall, {"delay", "callback", {"unscaledTime", true}},
                  "Calls `callback()` after `delay` seconds, of real time unless `unscaledTime` is false.")
        .Function("Value", &Free<float>, {"from", "to", "duration", "set"},
                  "A number from `from` to `to` over `duration` seconds, handed to `set(value)` at each step.")
        .Function("Vector", &Free<Vec3>, {"from", "to", "duration", "set"},
                  "A `Vec3` from `from` to `to` over `duration` seconds, handed to `set(value)` at each step.")
        .Function("Color", &Free<Color>, {"from", "to", "duration", "set"},
                  "A `Color` from `from` to `to` over `duration` seconds, handed to `set(value)` at each step.")
        .Function("Text", &Type, {"from", "to", "duration", "set", "options"},
                  "Types `to` over `from` character by character in `duration` seconds, handing the text to `set` at "
                  "each step. `options`: `{richText = true, scramble = ScrambleMode.None, scrambleCharacters = \"\"}`; "
                  "with `richText`, tags take no time, are never cut and are closed at every step.")
        .Function("Move", &Move<Space::World>, {"target", "to", "duration"},
                  "Moves `target` to the world position `to` over `duration` seconds.")
        .Function("LocalMove", &Move<Space::Local>, {"target", "to", "duration"},
                  "Moves `target` to the local position `to` over `duration` seconds.")
        .Function("Scale", &TweenScale, {"target", "to", "duration"},
                  "Takes the local scale of `target` to `to` over `duration` seconds.")
        .Function("Rotate", &Rotate<Space::World>, {"target", "degrees", "duration", {"mode", RotateMode::Shortest}},
                  "Turns `target` in the world to or by the angles `degrees` (applied about z, then x, then y) over "
                  "`duration` seconds, as the `RotateMode` `mode` says (`Shortest` by default).")
        .Function("LocalRotate", &Rotate<Space::Local>,
                  {"target", "degrees", "duration", {"mode", RotateMode::Shortest}}, "`Rotate`, in its parent's space.")
        .Function("Path", &Path<Space::World>, {"target", "points", "duration", "options"},
                  "Moves `target` from where it is through the world positions `points` over `duration` seconds; "
                  "the ease applies to the distance along the whole path. `options`: `{type = PathType.Linear, "
                  "resolution = 10, mode = PathMode.Full3D, faceAhead = false}`, where `resolution` (1 to 100) is the "
                  "pieces that a curved segment is measured in, to keep the speed even, and without `faceAhead` the "
                  "target keeps its rotation.")
        .Function("LocalPath", &Path<Space::Local>, {"target", "points", "duration", "options"},
                  "`Path`, through local positions.")
        .Function("Shake", &TweenShake,
                  {"target", "duration", "strength", {"vibrations", 10}, {"randomness", 90}, {"fadeOut", true}},
                  "Swings the local position of `target` `vibrations` times (10 by default, 1 to 10,000) over "
                  "`duration` seconds, by up to the `Vec3` `strength` on each axis, and back to rest; each swing heads "
                  "away from the last, give or take `randomness` degrees (90 by default), and with `fadeOut` (the "
                  "default) they shrink. It moves only by the change of offset, so that the target may move "
                  "meanwhile.");
}
