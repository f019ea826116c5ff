---@meta
-- Written by mirelake-api; do not edit.

---@class AnimationClip : Asset
---@field length number # read-only
---@field isLooping boolean # read-only
AnimationClip = {}

---@class Animator : Component
---@field speed number
---@field controller AnimatorController?
---@field stateName string # read-only
---@field normalizedTime number # read-only
---@field isInTransition boolean # read-only
Animator = {}

---@param state string
---@return boolean
function Animator:HasState(state) end

---@param state string
---@param normalizedTime? number
function Animator:Play(state, normalizedTime) end

---@param state string
---@param seconds number
function Animator:CrossFade(state, seconds) end

---@param name string
---@return number
function Animator:GetFloat(name) end

---@param name string
---@param value number
function Animator:SetFloat(name, value) end

---@param name string
---@return boolean
function Animator:GetBool(name) end

---@param name string
---@param value boolean
function Animator:SetBool(name, value) end

---@param name string
function Animator:SetTrigger(name) end

---@param name string
function Animator:ResetTrigger(name) end

---@class AnimatorController : Asset
---@field clips HostList<AnimationClip?> # read-only
AnimatorController = {}

---@class BoneFollower : Component
---@field skeleton Component?
---@field boneName string
---@field followRotation boolean
BoneFollower = {}

---@class ParticleRenderer : Renderer
ParticleRenderer = {}

---@class ParticleSystem : Component
---@field duration number
---@field loop boolean
---@field playOnAwake boolean
---@field unscaledTime boolean
---@field maxParticles integer
---@field rateOverTime number
---@field startLifetime number
---@field startSpeed number
---@field startSize number
---@field startRotation number
---@field startColor Color
---@field isPlaying boolean # read-only
---@field isEmitting boolean # read-only
---@field particleCount integer # read-only
ParticleSystem = {}

---@param withChildren? boolean
function ParticleSystem:Play(withChildren) end

---@param withChildren? boolean
function ParticleSystem:Stop(withChildren) end

---@param withChildren? boolean
function ParticleSystem:Clear(withChildren) end

---@param count integer
function ParticleSystem:Emit(count) end

---@param seconds number
function ParticleSystem:Simulate(seconds) end

---@class SkeletonClip : HostObject
---@field name string # read-only
---@field duration number # read-only
SkeletonClip = {}

---@class SkeletonData : Asset
SkeletonData = {}

---@param name string
---@return SkeletonClip?
function SkeletonData:FindAnimation(name) end

---@class SkeletonGraphic : Graphic
---@field skeletonData SkeletonData?
---@field animationName string
---@field loop boolean
---@field timeScale number
---@field unscaledTime boolean
---@field onComplete Event<fun(a: string, b: integer)> # read-only
---@field isValid boolean # read-only
---@field skeletonScale Vec2
SkeletonGraphic = {}

---@param overwrite boolean
function SkeletonGraphic:Initialize(overwrite) end

---@param track integer
---@param name string
---@param loop boolean
---@return SkeletonClip?
function SkeletonGraphic:SetAnimation(track, name, loop) end

---@param track integer
---@param name string
---@param loop boolean
---@param delay? number
---@return SkeletonClip?
function SkeletonGraphic:AddAnimation(track, name, loop, delay) end

---@param track integer
function SkeletonGraphic:ClearTrack(track) end

---@param track integer
---@return SkeletonClip?
function SkeletonGraphic:GetCurrentAnimation(track) end

function SkeletonGraphic:SetSlotsToSetupPose() end

---@class WorldSkeleton : MeshRenderer
---@field skeletonData SkeletonData?
---@field animationName string
---@field loop boolean
---@field timeScale number
---@field unscaledTime boolean
---@field onComplete Event<fun(a: string, b: integer)> # read-only
---@field isValid boolean # read-only
---@field skeletonScale Vec2
---@field color Color
WorldSkeleton = {}

---@param overwrite boolean
function WorldSkeleton:Initialize(overwrite) end

---@param track integer
---@param name string
---@param loop boolean
---@return SkeletonClip?
function WorldSkeleton:SetAnimation(track, name, loop) end

---@param track integer
---@param name string
---@param loop boolean
---@param delay? number
---@return SkeletonClip?
function WorldSkeleton:AddAnimation(track, name, loop, delay) end

---@param track integer
function WorldSkeleton:ClearTrack(track) end

---@param track integer
---@return SkeletonClip?
function WorldSkeleton:GetCurrentAnimation(track) end

function WorldSkeleton:SetSlotsToSetupPose() end
