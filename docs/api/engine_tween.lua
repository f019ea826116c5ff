---@meta
-- Written by mirelake-api; do not edit.

--- How a curve runs between keys that give no slopes: `Linear` (straight), `Smooth` (level at each key) or `Step`
--- (keeping the earlier key's value).
---@enum CurveShape
CurveShape = {
    Linear = 0,
    Smooth = 1,
    Step = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value CurveShape
---@return CurveShape
function CurveShape.IntToEnum(value) end

--- How a tween's pace changes over each cycle: an `In` ease starts slowly, an `Out` ease ends slowly, an `InOut`
--- ease does both. `Default` is `QuadOut`. Each gives exactly the start value at the start and the end value at the
--- end; between them the elastic and back eases overshoot.
---@enum Ease
Ease = {
    Default = 0,
    Linear = 1,
    SineIn = 2,
    SineOut = 3,
    SineInOut = 4,
    QuadIn = 5,
    QuadOut = 6,
    QuadInOut = 7,
    CubicIn = 8,
    CubicOut = 9,
    CubicInOut = 10,
    QuartIn = 11,
    QuartOut = 12,
    QuartInOut = 13,
    QuintIn = 14,
    QuintOut = 15,
    QuintInOut = 16,
    ExpoIn = 17,
    ExpoOut = 18,
    ExpoInOut = 19,
    CircIn = 20,
    CircOut = 21,
    CircInOut = 22,
    ElasticIn = 23,
    ElasticOut = 24,
    ElasticInOut = 25,
    BackIn = 26,
    BackOut = 27,
    BackInOut = 28,
    BounceIn = 29,
    BounceOut = 30,
    BounceInOut = 31,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value Ease
---@return Ease
function Ease.IntToEnum(value) end

--- What each further cycle of a tween does: `Restart` from the start, go `BackAndForth`, or go on from where the
--- last one ended (`Incremental`).
---@enum LoopStyle
LoopStyle = {
    Restart = 0,
    BackAndForth = 1,
    Incremental = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value LoopStyle
---@return LoopStyle
function LoopStyle.IntToEnum(value) end

--- How a path tween that faces ahead turns its target: `None`; `Full3D`, its z axis along the path; or about z only,
--- its y axis leading (`TopDown2D`) or its x axis (`SideOn2D`).
---@enum PathMode
PathMode = {
    None = 0,
    Full3D = 1,
    TopDown2D = 2,
    SideOn2D = 3,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value PathMode
---@return PathMode
function PathMode.IntToEnum(value) end

--- The line of a path tween: `Linear`, straight from point to point, or `CatmullRom`, a smooth curve through the
--- points.
---@enum PathType
PathType = {
    Linear = 0,
    CatmullRom = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value PathType
---@return PathType
function PathType.IntToEnum(value) end

--- How a rotation tween takes its angles: to them the `Shortest` way; `Full`, each angle from its present value in
--- [0, 360) to the given one, which may be many turns away; or by them, about the space's axes (`AddWorld`) or the
--- target's own (`AddLocal`).
---@enum RotateMode
RotateMode = {
    Shortest = 0,
    Full = 1,
    AddWorld = 2,
    AddLocal = 3,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value RotateMode
---@return RotateMode
function RotateMode.IntToEnum(value) end

--- What stands for the characters still to come in a typed text: with `None`, the rest of the old text; otherwise
--- random characters: letters and digits (`All`), `Uppercase` or `Lowercase` letters, digits (`Numerals`), or those
--- of `scrambleCharacters` (`Custom`, which without them is `All`).
---@enum ScrambleMode
ScrambleMode = {
    None = 0,
    All = 1,
    Uppercase = 2,
    Lowercase = 3,
    Numerals = 4,
    Custom = 5,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ScrambleMode
---@return ScrambleMode
function ScrambleMode.IntToEnum(value) end

--- Tweens on one timeline, played as one tween. It takes over the tweens that it is given, which must not have
--- started, nor be endless or in another sequence, and it must be put together before it starts: otherwise adding is
--- an error. Its own ease is `Linear` unless set, and its `Incremental` loops restart.
---@class Sequence : Tween
Sequence = {}

--- Puts `tween` after all that it holds so far.
---@param tween Tween
---@return Sequence
function Sequence:Append(tween) end

--- Puts `tween` at the start of the one that was added last.
---@param tween Tween
---@return Sequence
function Sequence:Join(tween) end

--- Puts `tween` at `time` seconds from the sequence's start; less than 0 counts as 0.
---@param time number
---@param tween Tween
---@return Sequence
function Sequence:Insert(time, tween) end

--- The space of a position or rotation: the `World`'s, or the parent's (`Local`).
---@enum Space
Space = {
    World = 0,
    Local = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value Space
---@return Space
function Space.IntToEnum(value) end

--- A change over time, made by `Tweens`. It starts at once and is stepped once a frame, after `Update`, in game time
--- unless told otherwise, from when it is made until it completes or is killed, or its target is destroyed, which
--- ends it without completing. A tween of a property starts from the value that the property has when the delay is
--- over. Once it has ended, every operation does nothing. Setters return the tween, to be chained.
---@class Tween : HostObject
---@field isActive boolean # read-only; False once it has ended in any way.
---@field isPlaying boolean # read-only; Whether it is active and not paused.
---@field duration number # read-only; The seconds of one cycle, without the delay.
Tween = {}

--- Sets how its pace changes: `Default` (`QuadOut`) unless set, `Linear` for a shake and a sequence.
---@param ease Ease
---@return Tween
function Tween:SetEase(ease) end

--- Paces it by a curve, a table `{keys = {{time, value}, ...}, shape = CurveShape.Linear}` whose time and value both
--- run from 0 to 1; a key may be `{time, value, slopeIn, slopeOut}`. An unknown field is an error.
---@param curve table
---@return Tween
function Tween:SetEase(curve) end

--- Waits so many seconds before it starts; less than 0 counts as 0. For a tween in a sequence, an error.
---@param seconds number
---@return Tween
function Tween:SetDelay(seconds) end

--- Plays `cycles` cycles, the first counted (less than 1 counts as 1), in the `LoopStyle` `style` (`Restart` by
--- default); a negative number or math.huge is endless. For a tween in a sequence, an error.
---@param cycles integer math.huge for no limit
---@param style? LoopStyle
---@return Tween
function Tween:SetLoops(cycles, style) end

--- Jumps to the end value now, and plays back from there to the value that the target had.
---@return Tween
function Tween:From() end

--- Whether it runs on real time rather than the game's scaled time; true unless given.
---@param unscaled? boolean
---@return Tween
function Tween:SetUnscaledTime(unscaled) end

--- A text, a number or an object by which `Tweens.Find` and `Tweens.Kill` find it; anything else is an error.
---@param id any
---@return Tween
function Tween:SetId(id) end

--- An object by which `Tweens` finds it, and whose destruction ends it, besides the one it was made for.
---@param target HostObject?
---@return Tween
function Tween:SetTarget(target) end

--- Calls `callback()` once its delay is over, before its first change.
---@param callback (fun())?
---@return Tween
function Tween:OnStart(callback) end

--- Calls `callback()` after each change of the value.
---@param callback (fun())?
---@return Tween
function Tween:OnUpdate(callback) end

--- Calls `callback()` when it completes, or is killed with `complete`; not when it ends otherwise.
---@param callback (fun())?
---@return Tween
function Tween:OnComplete(callback) end

--- Holds it where it is.
function Tween:Pause() end

--- Goes on after `Pause` or `Rewind`.
function Tween:Play() end

--- Puts it back to before its delay, showing its start value if it had started, and pauses it.
function Tween:Rewind() end

--- Ends it where it is; with `complete` it first jumps to its end (an endless one to that of its first cycle) and
--- calls its `OnComplete`.
---@param complete? boolean
function Tween:Kill(complete) end

--- A routine that ends when the tween has ended in any way, for a script routine to wait on.
---@return HostRoutine
function Tween:WaitForEnd() end

--- Makes tweens, and finds and kills them. Each tween starts at once, after its delay if it is given one.
---@class Tweens
Tweens = {}

--- The active tweens whose id is `idOrTarget`, or whose target it is (a UI rectangle and its transform are one),
--- except those inside sequences.
---@param idOrTarget any
---@return HostList<Tween?>
function Tweens.Find(idOrTarget) end

--- Kills the tweens that `Find` gives, each as `Tween:Kill(complete)`, and returns how many they were.
---@param idOrTarget any
---@param complete? boolean
---@return integer
function Tweens.Kill(idOrTarget, complete) end

--- A new empty `Sequence`, which ends when `target` (if given) is destroyed.
---@param target HostObject?
---@return Sequence
function Tweens.Sequence(target) end

--- Calls `callback()` after `delay` seconds, of real time unless `unscaledTime` is false.
---@param delay number
---@param callback (fun())?
---@param unscaledTime? boolean
---@return Tween
function Tweens.DelayedCall(delay, callback, unscaledTime) end

--- A number from `from` to `to` over `duration` seconds, handed to `set(value)` at each step.
---@param from number
---@param to number
---@param duration number
---@param set (fun(a: number))?
---@return Tween
function Tweens.Value(from, to, duration, set) end

--- A `Vec3` from `from` to `to` over `duration` seconds, handed to `set(value)` at each step.
---@param from Vec3
---@param to Vec3
---@param duration number
---@param set (fun(a: Vec3))?
---@return Tween
function Tweens.Vector(from, to, duration, set) end

--- A `Color` from `from` to `to` over `duration` seconds, handed to `set(value)` at each step.
---@param from Color
---@param to Color
---@param duration number
---@param set (fun(a: Color))?
---@return Tween
function Tweens.Color(from, to, duration, set) end

--- Types `to` over `from` character by character in `duration` seconds, handing the text to `set` at each step.
--- `options`: `{richText = true, scramble = ScrambleMode.None, scrambleCharacters = ""}`; with `richText`, tags take
--- no time, are never cut and are closed at every step.
---@param from string
---@param to string
---@param duration number
---@param set (fun(a: string))?
---@param options table?
---@return Tween
function Tweens.Text(from, to, duration, set, options) end

--- Moves `target` to the world position `to` over `duration` seconds.
---@param target Transform
---@param to Vec3
---@param duration number
---@return Tween
function Tweens.Move(target, to, duration) end

--- Moves `target` to the local position `to` over `duration` seconds.
---@param target Transform
---@param to Vec3
---@param duration number
---@return Tween
function Tweens.LocalMove(target, to, duration) end

--- Takes the local scale of `target` to `to` over `duration` seconds.
---@param target Transform
---@param to Vec3
---@param duration number
---@return Tween
function Tweens.Scale(target, to, duration) end

--- Turns `target` in the world to or by the angles `degrees` (applied about z, then x, then y) over `duration`
--- seconds, as the `RotateMode` `mode` says (`Shortest` by default).
---@param target Transform
---@param degrees Vec3
---@param duration number
---@param mode? RotateMode
---@return Tween
function Tweens.Rotate(target, degrees, duration, mode) end

--- `Rotate`, in its parent's space.
---@param target Transform
---@param degrees Vec3
---@param duration number
---@param mode? RotateMode
---@return Tween
function Tweens.LocalRotate(target, degrees, duration, mode) end

--- Moves `target` from where it is through the world positions `points` over `duration` seconds; the ease applies to
--- the distance along the whole path. `options`: `{type = PathType.Linear, resolution = 10, mode = PathMode.Full3D,
--- faceAhead = false}`, where `resolution` (1 to 100) is the pieces that a curved segment is measured in, to keep
--- the speed even, and without `faceAhead` the target keeps its rotation.
---@param target Transform
---@param points Vec3[]
---@param duration number
---@param options table?
---@return Tween
function Tweens.Path(target, points, duration, options) end

--- `Path`, through local positions.
---@param target Transform
---@param points Vec3[]
---@param duration number
---@param options table?
---@return Tween
function Tweens.LocalPath(target, points, duration, options) end

--- Swings the local position of `target` `vibrations` times (10 by default, 1 to 10,000) over `duration` seconds, by
--- up to the `Vec3` `strength` on each axis, and back to rest; each swing heads away from the last, give or take
--- `randomness` degrees (90 by default), and with `fadeOut` (the default) they shrink. It moves only by the change
--- of offset, so that the target may move meanwhile.
---@param target Transform
---@param duration number
---@param strength Vec3
---@param vibrations? integer
---@param randomness? number
---@param fadeOut? boolean
---@return Tween
function Tweens.Shake(target, duration, strength, vibrations, randomness, fadeOut) end
