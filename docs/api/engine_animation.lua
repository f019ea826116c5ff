---@meta
-- Written by mirelake-api; do not edit.

--- Keyed changes to an object and those below it, loaded from an `.anim` file. A track whose object or component is
--- missing is passed over.
---@class AnimationClip : Asset
---@field length number # read-only; Its length, in seconds.
---@field isLooping boolean # read-only; Whether it starts again at its end; otherwise it keeps its last pose.
AnimationClip = {}

--- Runs a controller's state machine on its object and those below it, in the frame's animation step (after the
--- tweens, before `LateUpdate`), in game time. It takes at most one exit a frame. Switching its object off makes it
--- forget its state and parameters, so that it plays from the first state when shown again; disabling the animator
--- alone pauses it.
---@class Animator : Component
---@field speed number # How fast its clips play, as a factor; 1 by default, 0 holds them.
---@field controller AnimatorController? # Its state machine, or nil for none. Setting it, even to the one it has, starts again from the first state with the parameters' first values.
---@field stateName string # read-only; The state that plays (during a blend, the one being entered); "" without a controller.
---@field normalizedTime number # read-only; How far the present state's clip has played, in lengths of the clip: 0 at its start, and on past 1 once it has played through, looping or not.
---@field isInTransition boolean # read-only; Whether it is blending from one state into another, after `CrossFade` or an exit that takes time.
Animator = {}

--- Whether its controller has a state of that name; false without a controller.
---@param state string
---@return boolean
function Animator:HasState(state) end

--- Switches to `state` at once, at `normalizedTime` in lengths of its clip (0, its start, by default); the objects
--- take the pose in the next animation step. An unknown state is an error.
---@param state string
---@param normalizedTime? number
function Animator:Play(state, normalizedTime) end

--- Blends from the present pose into `state`, played from its start, over `seconds` of the animator's time. An
--- unknown state is an error.
---@param state string
---@param seconds number
function Animator:CrossFade(state, seconds) end

--- The value of a parameter; a flag or a trigger that is set reads 1. An unknown name is an error.
---@param name string
---@return number
function Animator:GetFloat(name) end

--- Sets a parameter, which the exits test from the next animation step. An unknown name is an error.
---@param name string
---@param value number
function Animator:SetFloat(name, value) end

--- Whether a parameter is other than 0. An unknown name is an error.
---@param name string
---@return boolean
function Animator:GetBool(name) end

--- Sets a flag parameter to 1 for true, 0 for false. An unknown name is an error.
---@param name string
---@param value boolean
function Animator:SetBool(name, value) end

--- Sets a trigger, which stays set until an exit that asks for it is taken, and is used up by it. An unknown name is
--- an error.
---@param name string
function Animator:SetTrigger(name) end

--- Clears a trigger that no exit has used up yet. An unknown name is an error.
---@param name string
function Animator:ResetTrigger(name) end

--- A state machine whose states play clips, loaded from a `.controller` file: one layer, whose first state is where
--- an animator begins. The animators that use it share it.
---@class AnimatorController : Asset
---@field clips HostList<AnimationClip?> # read-only; The clips of its states, in the order of the states, each once.
AnimatorController = {}

--- Puts its object on a bone of a skeleton in `LateUpdate`. While there is no such bone, or the skeleton is on its
--- object or below it, it leaves the object alone.
---@class BoneFollower : Component
---@field skeleton Component? # The `WorldSkeleton` or `SkeletonGraphic` to follow, or any component of its object; nil (the default) for the nearest one above its object.
---@field boneName string # The bone to follow; "" (the default) for its object's name.
---@field followRotation boolean # Whether it takes the bone's turn about z as well; true by default.
BoneFollower = {}

--- Draws the particles of its object's `ParticleSystem`, which adds it, as squares that face the camera, the oldest
--- first.
---@class ParticleRenderer : Renderer
ParticleRenderer = {}

--- Emits and moves particles in the frame's animation step; the `ParticleRenderer` that it adds to its object draws
--- them. One to an object. Switching it off stops it and empties it. Lengths are in world units, angles in degrees.
---@class ParticleSystem : Component
---@field duration number # The seconds of one round of emission; 5 by default.
---@field loop boolean # Whether one round of emission follows another; otherwise it stops emitting after one. True by default.
---@field playOnAwake boolean # Whether it starts each time it is switched on; true by default.
---@field unscaledTime boolean # Whether it runs on real time rather than the game's scaled time; false by default.
---@field maxParticles integer # The most particles alive at once, 1000 by default and never more than 100,000; what would go beyond it is not emitted.
---@field rateOverTime number # Particles emitted a second while it emits; 10 by default.
---@field startLifetime number # A new particle's life, in seconds; 5 by default.
---@field startSpeed number # A new particle's speed, in units a second, the way its emitter's shape sends it; 5 by default.
---@field startSize number # A new particle's side, in units; 1 by default.
---@field startRotation number # A new particle's rotation in degrees, clockwise; 0 by default.
---@field startColor Color # A new particle's colour; white by default.
---@field isPlaying boolean # read-only; Whether it is emitting or still has particles alive.
---@field isEmitting boolean # read-only; Whether it is emitting, or waiting out its start delay before it does.
---@field particleCount integer # read-only; How many particles are alive.
ParticleSystem = {}

--- Starts a round of emission (after its start delay), unless it is emitting; the particles alive go on. With
--- `withChildren` (the default) every system below its object does the same, inactive ones too.
---@param withChildren? boolean
function ParticleSystem:Play(withChildren) end

--- Ends the emission; the particles alive finish their lives. `withChildren` as for `Play`.
---@param withChildren? boolean
function ParticleSystem:Stop(withChildren) end

--- Removes the particles alive, and leaves the emission as it is. `withChildren` as for `Play`.
---@param withChildren? boolean
function ParticleSystem:Clear(withChildren) end

--- Emits `count` particles at once, playing or not, as many as `maxParticles` leaves room for.
---@param count integer
function ParticleSystem:Emit(count) end

--- Advances this system alone by `seconds` now, in place of its own step in this frame. Does nothing while it
--- neither emits nor has particles.
---@param seconds number
function ParticleSystem:Simulate(seconds) end

--- One named animation of a skeleton.
---@class SkeletonClip : HostObject
---@field name string # read-only; Its name.
---@field duration number # read-only; Its length, in seconds.
SkeletonClip = {}

--- A 2D skeleton with its images and animations, loaded from an `.asset` file; the skeletons that show it share it.
---@class SkeletonData : Asset
SkeletonData = {}

--- Its animation of that name, or nil.
---@param name string
---@return SkeletonClip?
function SkeletonData:FindAnimation(name) end

--- Draws and plays a 2D skeleton on a canvas, its origin at the rectangle's pivot, 100 UI units to a unit of the
--- skeleton, in the frame's animation step; the rectangle serves only to catch the pointer. Each track plays one
--- animation at a time; tracks are numbered from 0.
---@class SkeletonGraphic : Graphic
---@field skeletonData SkeletonData? # The skeleton it shows; a change shows after `Initialize(true)`.
---@field animationName string # The animation that `Initialize` plays on track 0, unless it is ""; setting it plays nothing by itself.
---@field loop boolean # Whether the animation of `animationName` loops; false by default.
---@field timeScale number # How fast its animations play, as a factor; 1 by default, 0 or less holds them.
---@field unscaledTime boolean # Whether it runs on real time rather than the game's scaled time; false by default.
---@field onComplete Event<fun(a: string, b: integer)> # read-only; Raised with an animation's name and its track when the animation reaches its end, or a looping one the end of a round; at most once a frame for a track, after the frame's pose is made.
---@field isValid boolean # read-only; Whether it has a skeleton, and its data has not been released since.
---@field skeletonScale Vec2 # The scale of the whole skeleton, (1, 1) by default; -1 in x turns it to face the other way.
SkeletonGraphic = {}

--- Builds the skeleton from `skeletonData` with empty tracks, and plays `animationName` on track 0; without
--- `overwrite`, only if it has none yet. It is done without `overwrite` when the object wakes.
---@param overwrite boolean
function SkeletonGraphic:Initialize(overwrite) end

--- Plays the animation `name` from its start on `track` (0 or more) in place of what plays and waits there, shows
--- its first pose at once, and gives it. A higher track overrides a lower one where both move the same thing. An
--- unknown animation logs a warning, changes nothing and gives nil; a negative track is an error.
---@param track integer
---@param name string
---@param loop boolean
---@return SkeletonClip?
function SkeletonGraphic:SetAnimation(track, name, loop) end

--- Queues the animation `name` on `track`: it starts `delay` seconds (0 by default) after the one before it
--- completes (a looping one at the end of its present round), or at once on an empty track. Gives it; an unknown
--- animation or a bad track as for `SetAnimation`.
---@param track integer
---@param name string
---@param loop boolean
---@param delay? number
---@return SkeletonClip?
function SkeletonGraphic:AddAnimation(track, name, loop, delay) end

--- Empties `track`, and poses the skeleton without it; an empty track is left as it is.
---@param track integer
function SkeletonGraphic:ClearTrack(track) end

--- The animation that plays on `track`, or nil for an empty one. One that has ended stays, holding its last pose.
---@param track integer
---@return SkeletonClip?
function SkeletonGraphic:GetCurrentAnimation(track) end

--- Shows the images and colours that the skeleton was set up with, until an animation next sets them.
function SkeletonGraphic:SetSlotsToSetupPose() end

--- Draws and plays a 2D skeleton in its object's x-y plane, a unit of the skeleton to a world unit, in the frame's
--- animation step. Its pose is the mesh of the object's `MeshFilter`. Without a material of its own it uses its
--- data's. Each track plays one animation at a time; tracks are numbered from 0.
---@class WorldSkeleton : MeshRenderer
---@field skeletonData SkeletonData? # The skeleton it shows; a change shows after `Initialize(true)`.
---@field animationName string # The animation that `Initialize` plays on track 0, unless it is ""; setting it plays nothing by itself.
---@field loop boolean # Whether the animation of `animationName` loops; false by default.
---@field timeScale number # How fast its animations play, as a factor; 1 by default, 0 or less holds them.
---@field unscaledTime boolean # Whether it runs on real time rather than the game's scaled time; false by default.
---@field onComplete Event<fun(a: string, b: integer)> # read-only; Raised with an animation's name and its track when the animation reaches its end, or a looping one the end of a round; at most once a frame for a track, after the frame's pose is made.
---@field isValid boolean # read-only; Whether it has a skeleton, and its data has not been released since.
---@field skeletonScale Vec2 # The scale of the whole skeleton, (1, 1) by default; -1 in x turns it to face the other way.
---@field color Color # A tint over all its images; white by default.
WorldSkeleton = {}

--- Builds the skeleton from `skeletonData` with empty tracks, and plays `animationName` on track 0; without
--- `overwrite`, only if it has none yet. It is done without `overwrite` when the object wakes.
---@param overwrite boolean
function WorldSkeleton:Initialize(overwrite) end

--- Plays the animation `name` from its start on `track` (0 or more) in place of what plays and waits there, shows
--- its first pose at once, and gives it. A higher track overrides a lower one where both move the same thing. An
--- unknown animation logs a warning, changes nothing and gives nil; a negative track is an error.
---@param track integer
---@param name string
---@param loop boolean
---@return SkeletonClip?
function WorldSkeleton:SetAnimation(track, name, loop) end

--- Queues the animation `name` on `track`: it starts `delay` seconds (0 by default) after the one before it
--- completes (a looping one at the end of its present round), or at once on an empty track. Gives it; an unknown
--- animation or a bad track as for `SetAnimation`.
---@param track integer
---@param name string
---@param loop boolean
---@param delay? number
---@return SkeletonClip?
function WorldSkeleton:AddAnimation(track, name, loop, delay) end

--- Empties `track`, and poses the skeleton without it; an empty track is left as it is.
---@param track integer
function WorldSkeleton:ClearTrack(track) end

--- The animation that plays on `track`, or nil for an empty one. One that has ended stays, holding its last pose.
---@param track integer
---@return SkeletonClip?
function WorldSkeleton:GetCurrentAnimation(track) end

--- Shows the images and colours that the skeleton was set up with, until an animation next sets them.
function WorldSkeleton:SetSlotsToSetupPose() end
