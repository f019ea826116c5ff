---@meta
-- Written by mirelake-api; do not edit.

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

---@enum PathType
PathType = {
    Linear = 0,
    CatmullRom = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value PathType
---@return PathType
function PathType.IntToEnum(value) end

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

---@class Sequence : Tween
Sequence = {}

---@param tween Tween
---@return Sequence
function Sequence:Append(tween) end

---@param tween Tween
---@return Sequence
function Sequence:Join(tween) end

---@param time number
---@param tween Tween
---@return Sequence
function Sequence:Insert(time, tween) end

---@enum Space
Space = {
    World = 0,
    Local = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value Space
---@return Space
function Space.IntToEnum(value) end

---@class Tween : HostObject
---@field isActive boolean # read-only
---@field isPlaying boolean # read-only
---@field duration number # read-only
Tween = {}

---@param ease Ease
---@return Tween
function Tween:SetEase(ease) end

---@param curve table
---@return Tween
function Tween:SetEase(curve) end

---@param seconds number
---@return Tween
function Tween:SetDelay(seconds) end

---@param cycles integer math.huge for no limit
---@param style? LoopStyle
---@return Tween
function Tween:SetLoops(cycles, style) end

---@return Tween
function Tween:From() end

---@param unscaled? boolean
---@return Tween
function Tween:SetUnscaledTime(unscaled) end

---@param id any
---@return Tween
function Tween:SetId(id) end

---@param target HostObject?
---@return Tween
function Tween:SetTarget(target) end

---@param callback (fun())?
---@return Tween
function Tween:OnStart(callback) end

---@param callback (fun())?
---@return Tween
function Tween:OnUpdate(callback) end

---@param callback (fun())?
---@return Tween
function Tween:OnComplete(callback) end

function Tween:Pause() end

function Tween:Play() end

function Tween:Rewind() end

---@param complete? boolean
function Tween:Kill(complete) end

---@return HostRoutine
function Tween:WaitForEnd() end

---@class Tweens
Tweens = {}

---@param idOrTarget any
---@return HostList<Tween?>
function Tweens.Find(idOrTarget) end

---@param idOrTarget any
---@param complete? boolean
---@return integer
function Tweens.Kill(idOrTarget, complete) end

---@param target HostObject?
---@return Sequence
function Tweens.Sequence(target) end

---@param delay number
---@param callback (fun())?
---@param unscaledTime? boolean
---@return Tween
function Tweens.DelayedCall(delay, callback, unscaledTime) end

---@param from number
---@param to number
---@param duration number
---@param set (fun(a: number))?
---@return Tween
function Tweens.Value(from, to, duration, set) end

---@param from Vec3
---@param to Vec3
---@param duration number
---@param set (fun(a: Vec3))?
---@return Tween
function Tweens.Vector(from, to, duration, set) end

---@param from Color
---@param to Color
---@param duration number
---@param set (fun(a: Color))?
---@return Tween
function Tweens.Color(from, to, duration, set) end

---@param from string
---@param to string
---@param duration number
---@param set (fun(a: string))?
---@param options table?
---@return Tween
function Tweens.Text(from, to, duration, set, options) end

---@param target Transform
---@param to Vec3
---@param duration number
---@return Tween
function Tweens.Move(target, to, duration) end

---@param target Transform
---@param to Vec3
---@param duration number
---@return Tween
function Tweens.LocalMove(target, to, duration) end

---@param target Transform
---@param to Vec3
---@param duration number
---@return Tween
function Tweens.Scale(target, to, duration) end

---@param target Transform
---@param degrees Vec3
---@param duration number
---@param mode? RotateMode
---@return Tween
function Tweens.Rotate(target, degrees, duration, mode) end

---@param target Transform
---@param degrees Vec3
---@param duration number
---@param mode? RotateMode
---@return Tween
function Tweens.LocalRotate(target, degrees, duration, mode) end

---@param target Transform
---@param points Vec3[]
---@param duration number
---@param options table?
---@return Tween
function Tweens.Path(target, points, duration, options) end

---@param target Transform
---@param points Vec3[]
---@param duration number
---@param options table?
---@return Tween
function Tweens.LocalPath(target, points, duration, options) end

---@param target Transform
---@param duration number
---@param strength Vec3
---@param vibrations? integer
---@param randomness? number
---@param fadeOut? boolean
---@return Tween
function Tweens.Shake(target, duration, strength, vibrations, randomness, fadeOut) end
