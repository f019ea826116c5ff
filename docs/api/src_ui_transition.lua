---@meta
-- Written by mirelake-api; do not edit.

---@class AnimationTransitionMono : MonoTransition
---@field clip AnimationClip?
---@field anim Animator?
AnimationTransitionMono = {}
UIFramework.Transition.AnimationTransitionMono = AnimationTransitionMono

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

---@class FadeTransition : TweenTransition
---@overload fun(): FadeTransition
---@field target Component?
---@field initValue userdata?
---@field destValue userdata?
FadeTransition = {}
UIFramework.Transition.FadeTransition = FadeTransition

---@class FadeTransitionMono : MonoTransition
---@field fadeTransition FadeTransition?
FadeTransitionMono = {}
UIFramework.Transition.FadeTransitionMono = FadeTransitionMono

---@class MonoTransition : Component
---@field length number # read-only
---@field isPlaying boolean # read-only
---@field finished boolean # read-only
---@field name string
MonoTransition = {}
UIFramework.Transition.MonoTransition = MonoTransition

---@return HostRoutine
function MonoTransition:PlayUntilFinish() end

function MonoTransition:Play() end

function MonoTransition:Pause() end

function MonoTransition:Resume() end

---@param finish boolean
function MonoTransition:Stop(finish) end

function MonoTransition:ResetState() end

---@class MoveTransition : TweenTransition
---@overload fun(): MoveTransition
---@field target Transform?
---@field moveType MoveType
---@field initVector3 userdata?
---@field destVector3 userdata?
---@field initVector2 userdata?
---@field destVector2 userdata?
---@field initFloat userdata?
---@field destFloat userdata?
MoveTransition = {}
UIFramework.Transition.MoveTransition = MoveTransition

---@class MoveTransitionMono : MonoTransition
---@field moveTransition MoveTransition?
MoveTransitionMono = {}
UIFramework.Transition.MoveTransitionMono = MoveTransitionMono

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

---@class PathTransition : TweenTransition
---@overload fun(): PathTransition
---@field target Transform?
---@field path HostList<Vec3>
---@field pathType PathType
---@field pathMode PathMode
---@field resolution integer
---@field space Space
PathTransition = {}
UIFramework.Transition.PathTransition = PathTransition

---@class PathTransitionMono : MonoTransition
---@field pathTransition PathTransition?
PathTransitionMono = {}
UIFramework.Transition.PathTransitionMono = PathTransitionMono

---@class RectSizeTransition : TweenTransition
---@overload fun(): RectSizeTransition
---@field target UIRect?
---@field sizeType ESizeType
---@field initValue userdata?
---@field destValue userdata?
---@field initFloat userdata?
---@field destFloat userdata?
RectSizeTransition = {}
UIFramework.Transition.RectSizeTransition = RectSizeTransition

---@class RectSizeTransitionMono : MonoTransition
---@field rectSizeTransition RectSizeTransition?
RectSizeTransitionMono = {}
UIFramework.Transition.RectSizeTransitionMono = RectSizeTransitionMono

---@class RotateTransition : TweenTransition
---@overload fun(): RotateTransition
---@field target Transform?
---@field rotateMode RotateMode
---@field space Space
---@field InitVector3 Vec3
---@field destVector3 Vec3
RotateTransition = {}
UIFramework.Transition.RotateTransition = RotateTransition

---@class RotateTransitionMono : MonoTransition
---@field rotateTransition RotateTransition?
RotateTransitionMono = {}
UIFramework.Transition.RotateTransitionMono = RotateTransitionMono

---@class ScaleTransition : TweenTransition
---@overload fun(): ScaleTransition
---@field target Transform?
---@field scaleType EScaleType
---@field initVector3 userdata?
---@field destVector3 userdata?
---@field initFloat userdata?
---@field destFloat userdata?
ScaleTransition = {}
UIFramework.Transition.ScaleTransition = ScaleTransition

---@class ScaleTransitionMono : MonoTransition
---@field scaleTransition ScaleTransition?
ScaleTransitionMono = {}
UIFramework.Transition.ScaleTransitionMono = ScaleTransitionMono

---@class StretchTransitionMono : MonoTransition
---@field target UIRect?
---@field initSize Vec2
---@field destSize Vec2
---@field horizonDuration number
---@field verticalDuration number
---@field horizonDelay number
---@field verticalDelay number
---@field horizonEase Ease
---@field verticalEase Ease
StretchTransitionMono = {}
UIFramework.Transition.StretchTransitionMono = StretchTransitionMono

---@class Transition : HostObject
---@field length number # read-only
---@field isPlaying boolean # read-only
---@field finished boolean # read-only
---@field onStart Event<fun()>?
---@field onComplete Event<fun()>?
Transition = {}
UIFramework.Transition.Transition = Transition

---@return HostRoutine
function Transition:PlayUntilFinish() end

function Transition:Play() end

function Transition:Pause() end

function Transition:Resume() end

---@param finish boolean
function Transition:Stop(finish) end

function Transition:ResetState() end

---@class TransitionCombiner : MonoTransition
---@field transitionList HostList<table>
TransitionCombiner = {}
UIFramework.Transition.TransitionCombiner = TransitionCombiner

function TransitionCombiner:CombineTransition() end

---@class TweenTransition : Transition
---@field delay number
---@field duration number
---@field loop ELoop
---@field loopType LoopStyle
---@field ease Ease
---@field inverse boolean
---@field startValueType EStartValueType
TweenTransition = {}
UIFramework.Transition.TweenTransition = TweenTransition
