---@meta
-- Written by mirelake-api; do not edit.

---@class EffectManager : Component
---@field s_ClickEffect string # class-wide
EffectManager = {}
GameHost.EffectManager = EffectManager

---@return EffectManager?
function EffectManager.GetInstance() end

---@param resPath string
---@return SceneObject?
function EffectManager:LoadEffect(resPath) end

---@param resPath string
---@param callBack (fun(a: SceneObject?))?
function EffectManager:LoadEffect_Async(resPath, callBack) end

---@param name string
---@param pos Vec3
function EffectManager:PlayUIEffect(name, pos) end

---@param name string
---@param resPath string
---@param pos Vec3
function EffectManager:PlayEffectForPath(name, resPath, pos) end

---@param name string
---@param resPath string
---@param pos Vec3
---@param callBack (fun(a: SceneObject?))?
function EffectManager:PlayEffectForPath_Async(name, resPath, pos, callBack) end

function EffectManager:LoadUIClickEffect() end

---@param screenPosX number
---@param screenPosY number
function EffectManager:PlayUIClickEffect(screenPosX, screenPosY) end

---@param bindTarget Transform?
---@param screenPosX number
---@param screenPosY number
function EffectManager:PlayUIClickEffect(bindTarget, screenPosX, screenPosY) end

---@param pos Vec3
function EffectManager:PlayWareEquipEffect(pos) end

---@param effect_Name string
---@param effect_Path string
---@param startPoint Transform
---@param targetPoint Transform
---@param time number
---@param callback (fun())?
function EffectManager:LoadAndMoveEffect(effect_Name, effect_Path, startPoint, targetPoint, time, callback) end

---@param go SceneObject?
---@param name string
---@param trackIndex integer
---@param isLoop boolean
---@param callBack (fun())?
---@param isAdd boolean
---@return number
function EffectManager:PlaySpineAnim2D(go, name, trackIndex, isLoop, callBack, isAdd) end

---@class GameObjectPool : HostObject
---@overload fun(poolName: string, poolObjectPrefab: SceneObject, initCount: integer, maxSize: integer, pool: Transform?): GameObjectPool
GameObjectPool = {}
GameHost.GameObjectPool = GameObjectPool

---@return SceneObject
function GameObjectPool:NextAvailableObject() end

---@param pool string
---@param po SceneObject
function GameObjectPool:ReturnObjectToPool(pool, po) end

function GameObjectPool:DestoryPool() end

---@class PoolMgr : Component
PoolMgr = {}
KZ_Project.PoolMgr = PoolMgr

---@return PoolMgr
function PoolMgr.Instance() end

---@param objSrc SceneObject
---@param isPrefab boolean
---@param minSize integer
---@param name string?
---@param waitTime number
function PoolMgr:SetPool(objSrc, isPrefab, minSize, name, waitTime) end

---@param poolName string
---@return SceneObject?
function PoolMgr:GetObj(poolName) end

---@param poolName string
---@param obj SceneObject
---@return boolean
function PoolMgr:RecoverObj(poolName, obj) end

---@param poolName string
---@param listObj (SceneObject?)[]
---@return boolean
function PoolMgr:RecoverObj(poolName, listObj) end

---@param poolName string
function PoolMgr:DestroyPool(poolName) end

---@class SoundManager : Component
SoundManager = {}
GameHost.SoundManager = SoundManager

---@return SoundManager?
function SoundManager.GetInstance() end

---@param path string
---@return AudioClip?
function SoundManager:LoadAudioClip(path) end

---@param path string
---@param callBack (fun(a: AudioClip?))?
function SoundManager:LoadAudioClip_Async(path, callBack) end

---@param type integer
---@param name string
function SoundManager:PlayMusic(type, name) end

---@param name string
function SoundManager:PlayMusicLoop(name) end

function SoundManager:StopMusic() end

---@param name string
function SoundManager:PlaySoundEffect(name) end

---@param audio AudioSource
---@param name string
function SoundManager:PlaySound_Other(audio, name) end

---@param clip AudioClip
---@param position Vec3
function SoundManager:Play(clip, position) end

---@return number
function SoundManager:GetMusicVolume() end

---@return number
function SoundManager:GetSoundEffectVolume() end

---@param value number
function SoundManager:SetMusicVolume(value) end

---@param value number
function SoundManager:SetSoundEffectVolume(value) end

---@param value number
---@param duration number
function SoundManager:FadeMusicVolume(value, duration) end

---@param trigger boolean
function SoundManager:TriggerMusic(trigger) end

---@param trigger boolean
function SoundManager:TriggerSoundEffect(trigger) end

---@return boolean
function SoundManager:GetTriggerMusic() end

---@return boolean
function SoundManager:GetSoundEffectTrigger() end
