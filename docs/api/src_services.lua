---@meta
-- Written by mirelake-api; do not edit.

--- Plays particle effects by name, the tap effect "effect_ui_pingmudianji" under each new touch (not in the scene
--- "Battle", nor before scripts set `GameMain.initialize`), and the click effects of buttons. `GameMain` adds it to
--- its own object, where it copies "RootUI/CanvasBase" as "EffectManagerRoot", drawn above every other canvas
--- (sorting order 9999). Without that canvas the click effects, and without a camera tagged "GuiCamera" the tap
--- effect, show nothing, with an error logged once. The instances that it plays are kept and reused, never
--- destroyed.
---@class EffectManager : Component
---@field s_ClickEffect string # class-wide; The name of the click effect's template, below "Prefab/"; "" (the default) shows no click effects.
EffectManager = {}
GameHost.EffectManager = EffectManager

--- The manager, or nil until it has started.
---@return EffectManager?
function EffectManager.GetInstance() end

--- A new instance of the template at the asset path `resPath`, or nil; the manager keeps nothing.
---@param resPath string
---@return SceneObject?
function EffectManager:LoadEffect(resPath) end

--- Loads as `LoadEffect` does, and gives `callBack(instance)` the instance or nil.
---@param resPath string
---@param callBack (fun(a: SceneObject?))?
function EffectManager:LoadEffect_Async(resPath, callBack) end

--- Plays the effect "Effects/Prefabs/UI/" .. `name` at the world position `pos`: an instance of that name that is
--- hidden or whose particles have stopped is reused (destroyed ones are forgotten), else a new one is loaded. The
--- instance is shown and its particle systems start over.
---@param name string
---@param pos Vec3
function EffectManager:PlayUIEffect(name, pos) end

--- As `PlayUIEffect`, loading a new instance from `resPath`; instances are still reused by `name`.
---@param name string
---@param resPath string
---@param pos Vec3
function EffectManager:PlayEffectForPath(name, resPath, pos) end

--- As `PlayEffectForPath`, loading asynchronously; when the effect plays, `callBack(instance)` gets it, or nil if it
--- did not load.
---@param name string
---@param resPath string
---@param pos Vec3
---@param callBack (fun(a: SceneObject?))?
function EffectManager:PlayEffectForPath_Async(name, resPath, pos, callBack) end

--- Loads one more click effect ("Prefab/" .. `s_ClickEffect`) into the pool, hidden under the effect root; it
--- refills a slot whose instance was destroyed before it adds one.
function EffectManager:LoadUIClickEffect() end

--- Shows an idle click effect at the screen point, in pixels, at scale 1; it is hidden again when its animation has
--- ended (at once when it has no animator). A click that finds no idle effect shows nothing and has one more loaded
--- for the next.
---@param screenPosX number
---@param screenPosY number
function EffectManager:PlayUIClickEffect(screenPosX, screenPosY) end

--- The same, noting `bindTarget` (which may be nil) with the effect until it is hidden.
---@param bindTarget Transform?
---@param screenPosX number
---@param screenPosY number
function EffectManager:PlayUIClickEffect(bindTarget, screenPosX, screenPosY) end

--- `PlayUIEffect("effect_ui_zhuangbeichuandai", pos)`.
---@param pos Vec3
function EffectManager:PlayWareEquipEffect(pos) end

--- Takes an instance as `PlayEffectForPath` does, shows it at `startPoint`'s world position and moves it to where
--- `targetPoint` is now over `time` seconds; then calls `callback()` and hides the effect. Without `callback` the
--- effect stays where it arrived. An effect that does not load still calls `callback()` after `time` seconds.
---@param effect_Name string
---@param effect_Path string
---@param startPoint Transform
---@param targetPoint Transform
---@param time number
---@param callback (fun())?
function EffectManager:LoadAndMoveEffect(effect_Name, effect_Path, startPoint, targetPoint, time, callback) end

--- Sets the animation `name` on track `trackIndex` (0 first) of the object's `SkeletonGraphic`, or queues it after
--- the present one if `isAdd`, and returns its length in seconds, 0.5 for an animation the skeleton lacks.
--- `callBack()` runs after that length, in unscaled time. Returns 0, with a warning in the log when the object has
--- no `SkeletonGraphic`, and calls nothing for a nil object.
---@param go SceneObject?
---@param name string
---@param trackIndex integer
---@param isLoop boolean
---@param callBack (fun())?
---@param isAdd boolean
---@return number
function EffectManager:PlaySpineAnim2D(go, name, trackIndex, isLoop, callBack, isAdd) end

--- A single pool of copies of a template, which lives as long as a script holds it.
---@class GameObjectPool : HostObject
---@overload fun(poolName: string, poolObjectPrefab: SceneObject, initCount: integer, maxSize: integer, pool: Transform?): GameObjectPool # A pool named `poolName` with `initCount` inactive copies of `poolObjectPrefab` (at most 100,000) under the transform `pool` (nil for the top of the scene). `maxSize` sets no bound.
GameObjectPool = {}
GameHost.GameObjectPool = GameObjectPool

--- The idle object returned last, or a new copy when there is none, activated and not moved.
---@return SceneObject
function GameObjectPool:NextAvailableObject() end

--- Deactivates `po` and keeps it under the pool's transform, keeping its local placement, if `pool` is this pool's
--- name (exactly); otherwise logs an error and leaves `po` alone.
---@param pool string
---@param po SceneObject
function GameObjectPool:ReturnObjectToPool(pool, po) end

--- Destroys the idle objects; those taken out, and the pool's transform, stay.
function GameObjectPool:DestoryPool() end

--- Named pools of inactive copies of a template, each kept under a holder object named after the pool, below the
--- manager's object (made again if a script destroyed it). Idle copies come out last in, first out; one destroyed
--- while it waited is passed over. Copies get the language's font on their texts (`Util.RefreshTextFont`) when made
--- and when taken out.
---@class PoolMgr : Component
PoolMgr = {}
KZ_Project.PoolMgr = PoolMgr

--- The manager, made on first use on a new object "PoolMgr" that stays across scene changes.
---@return PoolMgr
function PoolMgr.Instance() end

--- Makes the pool `name` (nil or "" for the template's name), or updates it keeping its idle copies, and fills it up
--- to `minSize` copies of `objSrc`: at once, or, for any `waitTime` above 0, one copy every 0.1 s. A template that
--- is not a prefab (`isPrefab` false) is hidden and moved under the holder, and goes with the pool. A `minSize`
--- above 100,000 is an error.
---@param objSrc SceneObject
---@param isPrefab boolean
---@param minSize integer
---@param name string?
---@param waitTime number
function PoolMgr:SetPool(objSrc, isPrefab, minSize, name, waitTime) end

--- An idle copy, still inactive and under the holder, for the caller to activate and place; from an empty pool a new
--- inactive copy at the top of the scene. Nil when there is no such pool; an error when its template has been
--- destroyed.
---@param poolName string
---@return SceneObject?
function PoolMgr:GetObj(poolName) end

--- Puts `obj` back under the pool's holder, keeping its local placement, without deactivating it; false when there
--- is no such pool. Nothing stops an object from being put back twice.
---@param poolName string
---@param obj SceneObject
---@return boolean
function PoolMgr:RecoverObj(poolName, obj) end

--- Deactivates each object of the list (a host list or a Lua array), in order, and puts it back as above; false when
--- there is no such pool.
---@param poolName string
---@param listObj (SceneObject?)[]
---@return boolean
function PoolMgr:RecoverObj(poolName, listObj) end

--- Destroys the holder with the idle copies (and a template from the scene) and forgets the pool; copies taken out
--- stay. An unknown name is ignored.
---@param poolName string
function PoolMgr:DestroyPool(poolName) end

--- Music on one audio source and sound effects on two that take turns, so that an effect does not cut off the one
--- before. `GameMain` adds it to its own object; the first two audio sources there become the music and the first
--- effect source (any that are missing are added), and a third is added. The switches and volumes are kept in the
--- stored settings "mMusicAudio", "mSoundEffectAudio" (1 on, 2 off; on when absent), "MUSIC" and "SOUNDEFFECT" (0 to
--- 1; 1 when absent), saved at every change. Clips are "Audio/" + name + ".mp3", cached by the name asked for.
---@class SoundManager : Component
SoundManager = {}
GameHost.SoundManager = SoundManager

--- The manager, or nil until it has started.
---@return SoundManager?
function SoundManager.GetInstance() end

--- The clip named `path`, from the cache or loaded at once and cached; nil, with an error in the log, when there is
--- none.
---@param path string
---@return AudioClip?
function SoundManager:LoadAudioClip(path) end

--- Gives `callBack(clip)` the clip named `path`, at once when the name has been asked for before, else when it has
--- loaded. While the first load of a name is pending, and after it has failed, the answer is nil at once and no new
--- load starts; a clip whose bundle has been unloaded is loaded again.
---@param path string
---@param callBack (fun(a: AudioClip?))?
function SoundManager:LoadAudioClip_Async(path, callBack) end

--- Plays the clip `name` on the music source, looping: type 2 fades any present music out over 3 s and the new one
--- in over 3 s, type 3 takes a clip played before up at its length less the position where it stopped, and any other
--- type starts it from the beginning. Except with type 2, music that is already this clip only resumes if it was
--- stopped. Then the source follows the music switch and volume.
---@param type integer
---@param name string
function SoundManager:PlayMusic(type, name) end

--- Plays `name` on the music source, looping from the beginning, leaving switch and volume as they are.
---@param name string
function SoundManager:PlayMusicLoop(name) end

--- Stops the music source.
function SoundManager:StopMusic() end

--- Plays `name` once on the effect source whose turn it is, with the effect switch and volume; the next effect takes
--- the other source.
---@param name string
function SoundManager:PlaySoundEffect(name) end

--- Stops the audio source `audio` at once, then plays the clip `name` on it when that has loaded; its looping,
--- position, switch and volume stay as they are. A missing clip plays nothing.
---@param audio AudioSource
---@param name string
function SoundManager:PlaySound_Other(audio, name) end

--- Plays `clip` once at the world `position`, whatever the switches and volumes say.
---@param clip AudioClip
---@param position Vec3
function SoundManager:Play(clip, position) end

--- The stored music volume, 0 to 1.
---@return number
function SoundManager:GetMusicVolume() end

--- The stored effect volume, 0 to 1.
---@return number
function SoundManager:GetSoundEffectVolume() end

--- Stores `value`, clamped to 0 to 1, as the music volume and gives it to the music source.
---@param value number
function SoundManager:SetMusicVolume(value) end

--- Stores `value`, clamped to 0 to 1, as the effect volume and gives it to both effect sources.
---@param value number
function SoundManager:SetSoundEffectVolume(value) end

--- Tweens the music volume from the stored one to `value` over `duration` seconds, storing each step as
--- `SetMusicVolume` does; nothing when `value` is the stored volume.
---@param value number
---@param duration number
function SoundManager:FadeMusicVolume(value, duration) end

--- Switches the music on or off, and stores the switch. Switching it on again takes up the music.
---@param trigger boolean
function SoundManager:TriggerMusic(trigger) end

--- Switches the effects on or off, and stores the switch. Switching them on does not replay the last effect.
---@param trigger boolean
function SoundManager:TriggerSoundEffect(trigger) end

--- Whether the stored music switch is on.
---@return boolean
function SoundManager:GetTriggerMusic() end

--- Whether the stored effect switch is on.
---@return boolean
function SoundManager:GetSoundEffectTrigger() end
