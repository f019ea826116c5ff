#include "bindings/bindings.h"
#include "src/ui/transition/transition_combiner.h"
#include "src/ui/transition/transition_components.h"

using namespace engine;
using namespace GameHost;

namespace {

std::string Spaced(std::string_view name) { return fmt::format("UIFramework.Transition.{}", name); }

template <class T>
ClassBinder<T> WithContract(ClassBinder<T> binder) {
    return binder.Property("length", &T::Length, "Seconds that one play takes.")
        .Property("isPlaying", &T::IsPlaying, "Whether a play runs; false while it is paused.")
        .Property("finished", &T::Finished, "Whether the last play has come to its end.")
        .Method("PlayUntilFinish", &T::PlayUntilFinish, {},
                "A routine that plays it and ends with the play: inside `Routine.Start`, `Routine.Wait` on it waits "
                "for the end.")
        .Method("Play", &T::Play, {}, "Plays it from its start state, stopping a play that runs; returns at once.")
        .Method("Pause", &T::Pause, {}, "Pauses a play that runs; otherwise does nothing.")
        .Method("Resume", &T::Resume, {}, "Resumes a paused play; does nothing after the end or a stop.")
        .Method("Stop", &T::Stop, {"finish"}, "Stops the play; with `finish` the target is first brought to its end.")
        .Method("ResetState", &T::ResetState, {}, "Puts the target in its start state.");
}

constexpr const char* kConstructed =
    "A record without a target, events or value records: give it the `onStart`, `onComplete` and value records of one "
    "from a template before it is played, or playing it is an error.";

/// A kind of record, and the component that holds one.
template <class Record, class Mono>
ClassBinder<Record> Kind(Binder& lua, const std::string& name, const char* recordField, Doc recordDoc, Doc monoDoc) {
    lua.Class<Mono, MonoTransition>(Spaced(name + "Mono"), monoDoc)
        .Field(recordField, &Mono::record, "The record that it plays, as the template set it up.");
    return lua.Class<Record, TweenTransition>(Spaced(name), recordDoc).template Constructor<>({}, kConstructed);
}

/// Unlike a plain enum field, this takes any number.
template <class Record, auto field>
void SetOpenEnum(Record& record, int value) {
    record.*field = std::remove_reference_t<decltype(record.*field)>(value);
}

}  // namespace

BINDINGS(lua) {
    lua.Enum<ECombineType>(Spaced("ECombineType"),
                           "How an entry of a combiner is placed: `Append` when everything placed before it has "
                           "ended, `Insert` at its `insertPosition`.");
    lua.Enum<ELoop>(Spaced("ELoop"),
                    "The repetitions of a tween transition: `Loop_n` repeats n times, and so plays n + 1 cycles; "
                    "`Infinite` repeats for ever.");
    lua.Enum<EScaleType>(Spaced("EScaleType"), "What a `ScaleTransition` scales: all three axes, or one.");
    lua.Enum<ESizeType>(Spaced("ESizeType"), "What a `RectSizeTransition` changes: the width, the height, or both.");
    lua.Enum<EStartValueType>(Spaced("EStartValueType"),
                              "Where each play of a tween transition starts: `Current` where the target is, `Custom` "
                              "at the kind's start value, which the target is set to first.");
    lua.Enum<MoveType>(Spaced("MoveType"),
                       "What a `MoveTransition` moves: the local or world position, one axis of either, or a UI "
                       "rectangle's anchored position (2D, one axis, or 3D).");

    WithContract(
        lua.Class<Transition>(
            Spaced("Transition"),
            "A record that animates one property of one target and raises `onStart` and `onComplete`; "
            "templates hold them in transition components. After `Play`, `Stop(true)` ends the play at the "
            "end value and raises `onComplete` once, while `Stop(false)` leaves it neither playing nor "
            "finished, raises nothing, and cannot be resumed; a waiting play that is stopped ends as usual. "
            "A play whose tween dies otherwise, as with its target, ends too. Playing one without `onStart` or "
            "`onComplete` is an error, before anything changes."))
        .Field("onStart", &Transition::onStart,
               "Raised, without arguments, at the start of each play, once the target has been reset.")
        .Field("onComplete", &Transition::onComplete, "Raised, without arguments, when a play has ended.");

    lua.Class<TweenTransition, Transition>(
           Spaced("TweenTransition"),
           "A transition that makes one tween of its target for each play. One that has nothing to animate (no "
           "target, or one of the wrong kind) starts and finishes within the call.")
        .Field("delay", &TweenTransition::delay, "Seconds before the animation starts; 0 or less for none.")
        .Field("duration", &TweenTransition::duration, "Seconds of one cycle.")
        .Field("loop", &TweenTransition::loop,
               "The repetitions: `Loop_n` plays n + 1 cycles, `Infinite` goes on until stopped and counts one cycle "
               "in `length`; default `None`, one cycle.")
        .Field("loopType", &TweenTransition::loopType,
               "How a repetition goes on: from the start again (default), back and forth, or onwards from the end.")
        .Field("ease", &TweenTransition::ease, "The easing curve; `Default`, the tween library's own, by default.")
        .Field("inverse", &TweenTransition::inverse,
               "Plays backwards: the target jumps to the destination and animates back to where it was.")
        .Field("startValueType", &TweenTransition::startValueType,
               "`Current` (default) starts where the target is, and `ResetState` then changes nothing; `Custom` sets "
               "it to the start value first, as `ResetState` does.");

    Kind<FadeTransition, FadeTransitionMono>(
        lua, "FadeTransition", "fadeTransition",
        "Fades an alpha: of `target` itself when it is a canvas group, else of the canvas group on its object, else "
        "of the graphic there. The component found is kept while it exists, even if `target` changes.",
        "A fade as a component, which passes every operation on to its record.")
        .Field("target", &FadeTransition::target, "The component whose object is faded.")
        .Field("initValue", &FadeTransition::initValue, "The start alpha, 0 to 1, of a `Custom` start: a value record.")
        .Field("destValue", &FadeTransition::destValue, "The destination alpha, 0 to 1: a value record.");

    Kind<MoveTransition, MoveTransitionMono>(
        lua, "MoveTransition", "moveTransition",
        "Moves a transform: its local or world position, one axis of either, or the anchored position of its UI "
        "rectangle.",
        "A move as a component, which passes every operation on to its record.")
        .Field("target", &MoveTransition::target, "The transform that is moved.")
        .Property(
            "moveType", [](MoveTransition& self) { return self.moveType; },
            &SetOpenEnum<MoveTransition, &MoveTransition::moveType>,
            "What is moved. Any number may be written; one outside `MoveType`, or an anchored kind on a target "
            "without a UI rectangle, moves nothing.")
        .Field("initVector3", &MoveTransition::initVector3,
               "The start of `Local`, `World` and `AnchorPos3D`, in units: a value record.")
        .Field("destVector3", &MoveTransition::destVector3,
               "The destination of `Local`, `World` and `AnchorPos3D`: a value record.")
        .Field("initVector2", &MoveTransition::initVector2, "The start of `AnchorPos`: a value record.")
        .Field("destVector2", &MoveTransition::destVector2, "The destination of `AnchorPos`: a value record.")
        .Field("initFloat", &MoveTransition::initFloat, "The start of the kinds of one axis: a value record.")
        .Field("destFloat", &MoveTransition::destFloat, "The destination of the kinds of one axis: a value record.");

    Kind<PathTransition, PathTransitionMono>(
        lua, "PathTransition", "pathTransition",
        "Moves a transform along a path of points. Its `ResetState` rewinds the tween of "
        "the present play to its start, and leaves it paused there.",
        "A path as a component, which passes every operation on to its record.")
        .Field("target", &PathTransition::target, "The transform that is moved.")
        .Field("path", &PathTransition::path, "The points, in the space that `space` names.")
        .Field("pathType", &PathTransition::pathType, "Straight segments (default) or a curve through the points.")
        .Field("pathMode", &PathTransition::pathMode, "How the target is turned along the path; default `Full3D`.")
        .Field("resolution", &PathTransition::resolution, "Points for each curved segment; default 10.")
        .Field("space", &PathTransition::space, "`World` (default), or the target's `Local` space.");

    Kind<RectSizeTransition, RectSizeTransitionMono>(
        lua, "RectSizeTransition", "rectSizeTransition",
        "Changes a UI rectangle's size, its size delta: the width, the height or both.",
        "A change of size as a component, which passes every operation on to its record.")
        .Field("target", &RectSizeTransition::target, "The rectangle that is sized.")
        .Property(
            "sizeType", [](RectSizeTransition& self) { return self.sizeType; },
            &SetOpenEnum<RectSizeTransition, &RectSizeTransition::sizeType>,
            "What is changed. Any number may be written; one outside `ESizeType` changes nothing.")
        .Field("initValue", &RectSizeTransition::initValue, "The start size of `Size_XY`, in units: a value record.")
        .Field("destValue", &RectSizeTransition::destValue, "The destination size of `Size_XY`: a value record.")
        .Field("initFloat", &RectSizeTransition::initFloat,
               "The start width of `Size_X` or height of `Size_Y`: a value record.")
        .Field("destFloat", &RectSizeTransition::destFloat,
               "The destination width of `Size_X` or height of `Size_Y`: a value record.");

    Kind<RotateTransition, RotateTransitionMono>(
        lua, "RotateTransition", "rotateTransition", "Turns a transform to Euler angles, in degrees.",
        "A turn as a component, which passes every operation on to its record.")
        .Field("target", &RotateTransition::target, "The transform that is turned.")
        .Field("rotateMode", &RotateTransition::rotateMode, "How it turns; by default the shortest way.")
        .Field("space", &RotateTransition::space, "The `World` rotation (default), or the `Local` one.")
        .Field("InitVector3", &RotateTransition::InitVector3, "The start angles of a `Custom` start, in degrees.")
        .Field("destVector3", &RotateTransition::destVector3, "The destination angles, in degrees.");

    Kind<ScaleTransition, ScaleTransitionMono>(
        lua, "ScaleTransition", "scaleTransition", "Scales a transform's local scale: all three axes, or one.",
        "A scaling as a component, which passes every operation on to its record.")
        .Field("target", &ScaleTransition::target, "The transform that is scaled.")
        .Property(
            "scaleType", [](ScaleTransition& self) { return self.scaleType; },
            &SetOpenEnum<ScaleTransition, &ScaleTransition::scaleType>,
            "What is scaled. Any number may be written; one outside `EScaleType` scales nothing.")
        .Field("initVector3", &ScaleTransition::initVector3, "The start scale of `Axis_XYZ`: a value record.")
        .Field("destVector3", &ScaleTransition::destVector3, "The destination scale of `Axis_XYZ`: a value record.")
        .Field("initFloat", &ScaleTransition::initFloat, "The start of the kinds of one axis: a value record.")
        .Field("destFloat", &ScaleTransition::destFloat, "The destination of the kinds of one axis: a value record.");

    WithContract(
        lua.Class<MonoTransition, Component>(
            Spaced("MonoTransition"), "A transition as a component of a template, with the operations of a record."))
        .Field("name", &MonoTransition::name, "A label for whoever edits the template; nothing reads it.");

    lua.Class<AnimationTransitionMono, MonoTransition>(
           Spaced("AnimationTransitionMono"),
           "Plays `clip` on `anim`, from the end of the frame in which it is asked to; `length` is the clip's length "
           "(0 without one). A pause sets the animator's speed to 0. At the clip's end the last pose is shown; "
           "`Stop(true)` jumps there too (the animator to the end of the state named like the clip), `Stop(false)` "
           "leaves the pose as it is; a paused play that is stopped gives the animator its speed back. `finished` "
           "reads false from the call of `Play`, and true after a stop; ending or "
           "stopping a play logs \"Destroy\".")
        .Field("clip", &AnimationTransitionMono::clip, "The clip that is played.")
        .Field("anim", &AnimationTransitionMono::anim, "The animator that plays it.");

    lua.Class<StretchTransitionMono, MonoTransition>(
           Spaced("StretchTransitionMono"),
           "Animates a UI rectangle's width and height (its size delta), each with its own delay, duration and ease; "
           "`length` is the later of their ends. The play ends, at `destSize`, when the later one has; a stop "
           "leaves it finished, as does a tween killed otherwise (as with its target), and without a target a play "
           "finishes at once.")
        .Field("target", &StretchTransitionMono::target, "The rectangle.")
        .Field("initSize", &StretchTransitionMono::initSize, "Width and height at the start of each play, in units.")
        .Field("destSize", &StretchTransitionMono::destSize, "Width and height at the end.")
        .Field("horizonDuration", &StretchTransitionMono::horizonDuration, "Seconds that the width takes.")
        .Field("verticalDuration", &StretchTransitionMono::verticalDuration, "Seconds that the height takes.")
        .Field("horizonDelay", &StretchTransitionMono::horizonDelay, "Seconds before the width changes.")
        .Field("verticalDelay", &StretchTransitionMono::verticalDelay, "Seconds before the height changes.")
        .Field("horizonEase", &StretchTransitionMono::horizonEase, "The easing of the width.")
        .Field("verticalEase", &StretchTransitionMono::verticalEase, "The easing of the height.");

    lua.Class<TransitionCombiner, MonoTransition>(
           Spaced("TransitionCombiner"),
           "Plays other transition components on one timeline, and finishes when all of them have. An appended entry "
           "starts when everything placed before it has ended, an inserted one at its `insertPosition`; entries at 0 "
           "start within the call of `Play`, and one at a time that the frames add up to starts in that frame "
           "despite rounding. An entry without a transition is passed over. A stop tells every "
           "entry to stop, and leaves the combiner finished. A combiner may hold another.")
        .Field("transitionList", &TransitionCombiner::transitionList,
               "The entries, each a table of `name`, `combineType`, `transition` and `insertPosition` (seconds). "
               "`length` and `Play` rebuild the timeline only when the number of entries, empty ones included, has "
               "changed: after other "
               "changes, call `CombineTransition`.")
        .Method("CombineTransition", &TransitionCombiner::CombineTransition, {},
                "Builds the timeline from `transitionList`. A combiner that holds itself, directly or through others, "
                "is an error and keeps its old timeline; so is nesting deeper than 64.");
}
