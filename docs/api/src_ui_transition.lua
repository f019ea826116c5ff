---@meta
-- Written by mirelake-api; do not edit.

--- Plays `clip` on `anim`, from the end of the frame in which it is asked to; `length` is the clip's length (0
--- without one). A pause sets the animator's speed to 0. At the clip's end the last pose is shown; `Stop(true)`
--- jumps there too (the animator to the end of the state named like the clip), `Stop(false)` leaves the pose as it
--- is; a paused play that is stopped gives the animator its speed back. `finished` reads false from the call of
--- `Play`, and true after a stop; ending or stopping a play logs "Destroy".
---@class AnimationTransitionMono : MonoTransition
---@field clip AnimationClip? # The clip that is played.
---@field anim Animator? # The animator that plays it.
AnimationTransitionMono = {}
UIFramework.Transition.AnimationTransitionMono = AnimationTransitionMono

--- How an entry of a combiner is placed: `Append` when everything placed before it has ended, `Insert` at its
--- `insertPosition`.
---@enum ECombineType
ECombineType = {
    Append = 0,
    Insert = 1,
}
UIFramework.Transition.ECombineType = ECombineType

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ECombineType
---@return ECombineType
function ECombineType.IntToEnum(value) end

--- The repetitions of a tween transition: `Loop_n` repeats n times, and so plays n + 1 cycles; `Infinite` repeats
--- for ever.
---@enum ELoop
ELoop = {
    Infinite = -1,
    None = 0,
    Loop_1 = 1,
    Loop_2 = 2,
    Loop_3 = 3,
    Loop_4 = 4,
    Loop_5 = 5,
}
UIFramework.Transition.ELoop = ELoop

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ELoop
---@return ELoop
function ELoop.IntToEnum(value) end

--- What a `ScaleTransition` scales: all three axes, or one.
---@enum EScaleType
EScaleType = {
    Axis_XYZ = 0,
    Axis_X = 1,
    Axis_Y = 2,
    Axis_Z = 3,
}
UIFramework.Transition.EScaleType = EScaleType

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value EScaleType
---@return EScaleType
function EScaleType.IntToEnum(value) end

--- What a `RectSizeTransition` changes: the width, the height, or both.
---@enum ESizeType
ESizeType = {
    Size_X = 0,
    Size_Y = 1,
    Size_XY = 2,
}
UIFramework.Transition.ESizeType = ESizeType

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ESizeType
---@return ESizeType
function ESizeType.IntToEnum(value) end

--- Where each play of a tween transition starts: `Current` where the target is, `Custom` at the kind's start value,
--- which the target is set to first.
---@enum EStartValueType
EStartValueType = {
    Current = 0,
    Custom = 1,
}
UIFramework.Transition.EStartValueType = EStartValueType

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value EStartValueType
---@return EStartValueType
function EStartValueType.IntToEnum(value) end

--- Fades an alpha: of `target` itself when it is a canvas group, else of the canvas group on its object, else of the
--- graphic there. The component found is kept while it exists, even if `target` changes.
---@class FadeTransition : TweenTransition
---@overload fun(): FadeTransition # A record without a target, events or value records: give it the `onStart`, `onComplete` and value records of one from a template before it is played, or playing it is an error.
---@field target Component? # The component whose object is faded.
---@field initValue userdata? # The start alpha, 0 to 1, of a `Custom` start: a value record.
---@field destValue userdata? # The destination alpha, 0 to 1: a value record.
FadeTransition = {}
UIFramework.Transition.FadeTransition = FadeTransition

--- A fade as a component, which passes every operation on to its record.
---@class FadeTransitionMono : MonoTransition
---@field fadeTransition FadeTransition? # The record that it plays, as the template set it up.
FadeTransitionMono = {}
UIFramework.Transition.FadeTransitionMono = FadeTransitionMono

--- A transition as a component of a template, with the operations of a record.
---@class MonoTransition : Component
---@field length number # read-only; Seconds that one play takes.
---@field isPlaying boolean # read-only; Whether a play runs; false while it is paused.
---@field finished boolean # read-only; Whether the last play has come to its end.
---@field name string # A label for whoever edits the template; nothing reads it.
MonoTransition = {}
UIFramework.Transition.MonoTransition = MonoTransition

--- A routine that plays it and ends with the play: inside `Routine.Start`, `Routine.Wait` on it waits for the end.
---@return HostRoutine
function MonoTransition:PlayUntilFinish() end

--- Plays it from its start state, stopping a play that runs; returns at once.
function MonoTransition:Play() end

--- Pauses a play that runs; otherwise does nothing.
function MonoTransition:Pause() end

--- Resumes a paused play; does nothing after the end or a stop.
function MonoTransition:Resume() end

--- Stops the play; with `finish` the target is first brought to its end.
---@param finish boolean
function MonoTransition:Stop(finish) end

--- Puts the target in its start state.
function MonoTransition:ResetState() end

--- Moves a transform: its local or world position, one axis of either, or the anchored position of its UI rectangle.
---@class MoveTransition : TweenTransition
---@overload fun(): MoveTransition # A record without a target, events or value records: give it the `onStart`, `onComplete` and value records of one from a template before it is played, or playing it is an error.
---@field target Transform? # The transform that is moved.
---@field moveType MoveType # What is moved. Any number may be written; one outside `MoveType`, or an anchored kind on a target without a UI rectangle, moves nothing.
---@field initVector3 userdata? # The start of `Local`, `World` and `AnchorPos3D`, in units: a value record.
---@field destVector3 userdata? # The destination of `Local`, `World` and `AnchorPos3D`: a value record.
---@field initVector2 userdata? # The start of `AnchorPos`: a value record.
---@field destVector2 userdata? # The destination of `AnchorPos`: a value record.
---@field initFloat userdata? # The start of the kinds of one axis: a value record.
---@field destFloat userdata? # The destination of the kinds of one axis: a value record.
MoveTransition = {}
UIFramework.Transition.MoveTransition = MoveTransition

--- A move as a component, which passes every operation on to its record.
---@class MoveTransitionMono : MonoTransition
---@field moveTransition MoveTransition? # The record that it plays, as the template set it up.
MoveTransitionMono = {}
UIFramework.Transition.MoveTransitionMono = MoveTransitionMono

--- What a `MoveTransition` moves: the local or world position, one axis of either, or a UI rectangle's anchored
--- position (2D, one axis, or 3D).
---@enum MoveType
MoveType = {
    Local = 0,
    World = 1,
    LocalX = 2,
    LocalY = 3,
    LocalZ = 4,
    WorldX = 5,
    WorldY = 6,
    WorldZ = 7,
    AnchorPos = 8,
    AnchorPosX = 9,
    AnchorPosY = 10,
    AnchorPos3D = 11,
}
UIFramework.Transition.MoveType = MoveType

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value MoveType
---@return MoveType
function MoveType.IntToEnum(value) end

--- Moves a transform along a path of points. Its `ResetState` rewinds the tween of the present play to its start,
--- and leaves it paused there.
---@class PathTransition : TweenTransition
---@overload fun(): PathTransition # A record without a target, events or value records: give it the `onStart`, `onComplete` and value records of one from a template before it is played, or playing it is an error.
---@field target Transform? # The transform that is moved.
---@field path HostList<Vec3> # The points, in the space that `space` names.
---@field pathType PathType # Straight segments (default) or a curve through the points.
---@field pathMode PathMode # How the target is turned along the path; default `Full3D`.
---@field resolution integer # Points for each curved segment; default 10.
---@field space Space # `World` (default), or the target's `Local` space.
PathTransition = {}
UIFramework.Transition.PathTransition = PathTransition

--- A path as a component, which passes every operation on to its record.
---@class PathTransitionMono : MonoTransition
---@field pathTransition PathTransition? # The record that it plays, as the template set it up.
PathTransitionMono = {}
UIFramework.Transition.PathTransitionMono = PathTransitionMono

--- Changes a UI rectangle's size, its size delta: the width, the height or both.
---@class RectSizeTransition : TweenTransition
---@overload fun(): RectSizeTransition # A record without a target, events or value records: give it the `onStart`, `onComplete` and value records of one from a template before it is played, or playing it is an error.
---@field target UIRect? # The rectangle that is sized.
---@field sizeType ESizeType # What is changed. Any number may be written; one outside `ESizeType` changes nothing.
---@field initValue userdata? # The start size of `Size_XY`, in units: a value record.
---@field destValue userdata? # The destination size of `Size_XY`: a value record.
---@field initFloat userdata? # The start width of `Size_X` or height of `Size_Y`: a value record.
---@field destFloat userdata? # The destination width of `Size_X` or height of `Size_Y`: a value record.
RectSizeTransition = {}
UIFramework.Transition.RectSizeTransition = RectSizeTransition

--- A change of size as a component, which passes every operation on to its record.
---@class RectSizeTransitionMono : MonoTransition
---@field rectSizeTransition RectSizeTransition? # The record that it plays, as the template set it up.
RectSizeTransitionMono = {}
UIFramework.Transition.RectSizeTransitionMono = RectSizeTransitionMono

--- Turns a transform to Euler angles, in degrees.
---@class RotateTransition : TweenTransition
---@overload fun(): RotateTransition # A record without a target, events or value records: give it the `onStart`, `onComplete` and value records of one from a template before it is played, or playing it is an error.
---@field target Transform? # The transform that is turned.
---@field rotateMode RotateMode # How it turns; by default the shortest way.
---@field space Space # The `World` rotation (default), or the `Local` one.
---@field InitVector3 Vec3 # The start angles of a `Custom` start, in degrees.
---@field destVector3 Vec3 # The destination angles, in degrees.
RotateTransition = {}
UIFramework.Transition.RotateTransition = RotateTransition

--- A turn as a component, which passes every operation on to its record.
---@class RotateTransitionMono : MonoTransition
---@field rotateTransition RotateTransition? # The record that it plays, as the template set it up.
RotateTransitionMono = {}
UIFramework.Transition.RotateTransitionMono = RotateTransitionMono

--- Scales a transform's local scale: all three axes, or one.
---@class ScaleTransition : TweenTransition
---@overload fun(): ScaleTransition # A record without a target, events or value records: give it the `onStart`, `onComplete` and value records of one from a template before it is played, or playing it is an error.
---@field target Transform? # The transform that is scaled.
---@field scaleType EScaleType # What is scaled. Any number may be written; one outside `EScaleType` scales nothing.
---@field initVector3 userdata? # The start scale of `Axis_XYZ`: a value record.
---@field destVector3 userdata? # The destination scale of `Axis_XYZ`: a value record.
---@field initFloat userdata? # The start of the kinds of one axis: a value record.
---@field destFloat userdata? # The destination of the kinds of one axis: a value record.
ScaleTransition = {}
UIFramework.Transition.ScaleTransition = ScaleTransition

--- A scaling as a component, which passes every operation on to its record.
---@class ScaleTransitionMono : MonoTransition
---@field scaleTransition ScaleTransition? # The record that it plays, as the template set it up.
ScaleTransitionMono = {}
UIFramework.Transition.ScaleTransitionMono = ScaleTransitionMono

--- Animates a UI rectangle's width and height (its size delta), each with its own delay, duration and ease; `length`
--- is the later of their ends. The play ends, at `destSize`, when the later one has; a stop leaves it finished, as
--- does a tween killed otherwise (as with its target), and without a target a play finishes at once.
---@class StretchTransitionMono : MonoTransition
---@field target UIRect? # The rectangle.
---@field initSize Vec2 # Width and height at the start of each play, in units.
---@field destSize Vec2 # Width and height at the end.
---@field horizonDuration number # Seconds that the width takes.
---@field verticalDuration number # Seconds that the height takes.
---@field horizonDelay number # Seconds before the width changes.
---@field verticalDelay number # Seconds before the height changes.
---@field horizonEase Ease # The easing of the width.
---@field verticalEase Ease # The easing of the height.
StretchTransitionMono = {}
UIFramework.Transition.StretchTransitionMono = StretchTransitionMono

--- A record that animates one property of one target and raises `onStart` and `onComplete`; templates hold them in
--- transition components. After `Play`, `Stop(true)` ends the play at the end value and raises `onComplete` once,
--- while `Stop(false)` leaves it neither playing nor finished, raises nothing, and cannot be resumed; a waiting play
--- that is stopped ends as usual. A play whose tween dies otherwise, as with its target, ends too. Playing one
--- without `onStart` or `onComplete` is an error, before anything changes.
---@class Transition : HostObject
---@field length number # read-only; Seconds that one play takes.
---@field isPlaying boolean # read-only; Whether a play runs; false while it is paused.
---@field finished boolean # read-only; Whether the last play has come to its end.
---@field onStart Event<fun()>? # Raised, without arguments, at the start of each play, once the target has been reset.
---@field onComplete Event<fun()>? # Raised, without arguments, when a play has ended.
Transition = {}
UIFramework.Transition.Transition = Transition

--- A routine that plays it and ends with the play: inside `Routine.Start`, `Routine.Wait` on it waits for the end.
---@return HostRoutine
function Transition:PlayUntilFinish() end

--- Plays it from its start state, stopping a play that runs; returns at once.
function Transition:Play() end

--- Pauses a play that runs; otherwise does nothing.
function Transition:Pause() end

--- Resumes a paused play; does nothing after the end or a stop.
function Transition:Resume() end

--- Stops the play; with `finish` the target is first brought to its end.
---@param finish boolean
function Transition:Stop(finish) end

--- Puts the target in its start state.
function Transition:ResetState() end

--- Plays other transition components on one timeline, and finishes when all of them have. An appended entry starts
--- when everything placed before it has ended, an inserted one at its `insertPosition`; entries at 0 start within
--- the call of `Play`, and one at a time that the frames add up to starts in that frame despite rounding. An entry
--- without a transition is passed over. A stop tells every entry to stop, and leaves the combiner finished. A
--- combiner may hold another.
---@class TransitionCombiner : MonoTransition
---@field transitionList HostList<table> # The entries, each a table of `name`, `combineType`, `transition` and `insertPosition` (seconds). `length` and `Play` rebuild the timeline only when the number of entries, empty ones included, has changed: after other changes, call `CombineTransition`.
TransitionCombiner = {}
UIFramework.Transition.TransitionCombiner = TransitionCombiner

--- Builds the timeline from `transitionList`. A combiner that holds itself, directly or through others, is an error
--- and keeps its old timeline; so is nesting deeper than 64.
function TransitionCombiner:CombineTransition() end

--- A transition that makes one tween of its target for each play. One that has nothing to animate (no target, or one
--- of the wrong kind) starts and finishes within the call.
---@class TweenTransition : Transition
---@field delay number # Seconds before the animation starts; 0 or less for none.
---@field duration number # Seconds of one cycle.
---@field loop ELoop # The repetitions: `Loop_n` plays n + 1 cycles, `Infinite` goes on until stopped and counts one cycle in `length`; default `None`, one cycle.
---@field loopType LoopStyle # How a repetition goes on: from the start again (default), back and forth, or onwards from the end.
---@field ease Ease # The easing curve; `Default`, the tween library's own, by default.
---@field inverse boolean # Plays backwards: the target jumps to the destination and animates back to where it was.
---@field startValueType EStartValueType # `Current` (default) starts where the target is, and `ResetState` then changes nothing; `Custom` sets it to the start value first, as `ResetState` does.
TweenTransition = {}
UIFramework.Transition.TweenTransition = TweenTransition
