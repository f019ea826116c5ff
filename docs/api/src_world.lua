---@meta
-- Written by mirelake-api; do not edit.

---@class AR_NPC : Component
---@field arrAnimName HostList<string>
AR_NPC = {}

---@class A_Start : Component
A_Start = {}
Space_A_Start.A_Start = A_Start

---@return A_Start?
function A_Start.GetInstance() end

---@param data InitTileData
function A_Start.InitPath(data) end

---@param query FindData
function A_Start.FindPath(query) end

function A_Start.ClearAllTask() end

---@class BattleConfigTools : Asset
---@overload fun(): BattleConfigTools
---@field configs HostList<table>
---@field UserBlessList string
---@field EnemyBlessList string
BattleConfigTools = {}

---@return string
function BattleConfigTools.GetConfigData() end

---@class CameraFollow : Component
---@field player Transform?
CameraFollow = {}

---@class Com_Object : Component
---@field listObj HostList<SceneObject?>
Com_Object = {}

---@param strName string
---@return SceneObject?
function Com_Object:GetObject(strName) end

---@param pos integer
---@param key string
---@param obj SceneObject?
function Com_Object:SetEquip(pos, key, obj) end

---@param pos integer
---@return SceneObject?
function Com_Object:GetEquip(pos) end

---@param pos integer
---@return string
function Com_Object:GetEquipID(pos) end

---@return HostList<SceneObject?>
function Com_Object:GetAllEquip() end

---@class EntityCollision : Component
---@field id integer
---@field key string
---@field OnCollisionEnterCallback (fun(a: Collision))?
---@field OnCollisionStayCallback (fun(a: Collision))?
---@field OnCollisionExitCallback (fun(a: Collision))?
---@field OnTriggerEnterCallback (fun(a: Collider))?
---@field OnTriggerStayCallback (fun(a: Collider))?
---@field OnTriggerExitCallback (fun(a: Collider))?
EntityCollision = {}

---@class EntityInfo : Component
---@field id integer
---@field key string
---@field state integer
EntityInfo = {}

---@class FindData : HostObject
---@overload fun(): FindData
---@field startIndex integer
---@field endIndex integer
---@field listDynamics HostList<integer>
---@field listResult HostList<integer>
---@field callBack (fun(a: integer[]))?
---@field isEnd boolean
FindData = {}
Space_A_Start.FindData = FindData

---@class FollowTarget : Component
---@field target Transform?
---@field lerpSpeed number
---@field onChangeDir (fun(a: integer))?
FollowTarget = {}

---@class GPSUtil : HostObject
---@overload fun(): GPSUtil
---@field status LocationStatus # class-wide
---@field desiredAccuracy number # class-wide
GPSUtil = {}

---@param lat number
---@param lon number
---@return boolean
function GPSUtil.OutOfChina(lat, lon) end

---@param lat number
---@param lon number
---@return number, number
function GPSUtil.WGS84ToGCJ02(lat, lon) end

---@param lat number
---@param lon number
---@return number, number
function GPSUtil.GCJ02ToWGS84(lat, lon) end

---@param lat number
---@param lon number
---@return number, number
function GPSUtil.GCJ02ToWGS84Exact(lat, lon) end

---@param lat number
---@param lon number
---@return number, number
function GPSUtil.GCJ02ToBD09(lat, lon) end

---@param lat number
---@param lon number
---@return number, number
function GPSUtil.BD09ToGCJ02(lat, lon) end

---@param lat number
---@param lon number
---@return number, number
function GPSUtil.WGS84ToBD09(lat, lon) end

---@param lat number
---@param lon number
---@return number, number
function GPSUtil.BD09ToWGS84(lat, lon) end

---@param LatA number
---@param LonA number
---@param LatB number
---@param LonB number
---@return number
function GPSUtil.Distance(LatA, LonA, LatB, LonB) end

---@param text string
---@return boolean
function GPSUtil.IsLongitude(text) end

---@param text string
---@return boolean
function GPSUtil.IsLatitude(text) end

---@class GrassObstructManager : Component
---@field s_PlayerTrans SceneObject? # class-wide
GrassObstructManager = {}

---@class InitTileData : HostObject
---@overload fun(): InitTileData
---@field tileType HostList<integer>
---@field tileH HostList<integer>
---@field row integer
---@field col integer
---@field CheckH integer
InitTileData = {}
Space_A_Start.InitTileData = InitTileData

---@class LightMapManager : Component
LightMapManager = {}

---@return LightMapManager?
function LightMapManager.GetInstance() end

---@param mat Material
---@param strProperty string
---@param min number
function LightMapManager:AddMaterial(mat, strProperty, min) end

---@param mat Material?
function LightMapManager:DelMaterial(mat) end

function LightMapManager:ClearMaterial() end

function LightMapManager:Clear() end

function LightMapManager:ResetLightMap() end

---@param count integer
function LightMapManager:InitLightMap(count) end

---@param index integer
---@param light Texture
---@param dir Texture?
function LightMapManager:OpenLightMap(index, light, dir) end

---@param index integer
function LightMapManager:CloseLightMap(index) end

---@param dest number
---@param time number
---@param checkTime number
function LightMapManager:SetIntensity(dest, time, checkTime) end

---@return boolean
function LightMapManager:IsChangeEnd() end

---@param func (fun())?
function LightMapManager:SetLateUpdate(func) end

---@class MeshCombine : HostObject
---@overload fun(): MeshCombine
MeshCombine = {}

---@param gameObject SceneObject
---@param shaderTextureName string
function MeshCombine:CombineMesh(gameObject, shaderTextureName) end

---@param gameObject SceneObject
---@param shaderName string
---@param shaderTextureName string
---@param combineMaterial boolean
---@return Material?
function MeshCombine:CombineSkinMesh(gameObject, shaderName, shaderTextureName, combineMaterial) end

---@param data MeshCombineData
function MeshCombine:CombineSkinMesh_Ex(data) end

---@class MeshCombineData : HostObject
---@overload fun(): MeshCombineData
---@field rootObj SceneObject?
---@field listObjName HostList<string>
---@field shaderName string
---@field shaderTextureName string
---@field combineMaterial boolean
---@field callBack (fun(a: Material?))?
MeshCombineData = {}

---@class ObstructAlpha : Component
---@field s_MainCamera SceneObject? # class-wide
---@field s_Check boolean # class-wide
---@field s_posPlayer SceneObject? # class-wide
ObstructAlpha = {}

function ObstructAlpha.Clear() end

---@class OnShootEvent : Component
---@field id integer # class-wide
---@field mcamera Camera?
OnShootEvent = {}

---@param funcCB (fun(a: string))?
function OnShootEvent:Init(funcCB) end

function OnShootEvent:OnShoot() end

---@class OnTriggerClickEvent : Component
---@field cam Camera?
---@field targetingLayerMask integer
OnTriggerClickEvent = {}

---@param funcCB (fun(a: string))?
function OnTriggerClickEvent:Init(funcCB) end

---@class PathLine : Component
---@field path HostList<Transform?>
PathLine = {}

---@return HostList<Transform?>
function PathLine:GetPath() end

---@class RaycastCheck : Component
---@field s_MainCamera SceneObject? # class-wide
---@field s_Check boolean # class-wide
---@field s_posPlayer SceneObject? # class-wide
RaycastCheck = {}

function RaycastCheck.Clear() end

---@class RoleResController : Component
---@field spineID string?
RoleResController = {}

---@param id string?
function RoleResController:InitData(id) end

function RoleResController:LoadCharacterRes() end

---@return boolean
function RoleResController:GetIsLoaded() end

---@class Water_Rippling : Component
Water_Rippling = {}

---@return Water_Rippling?
function Water_Rippling.GetInstance() end

---@param v3 Vec3
function Water_Rippling:AddPosition(v3) end

---@class WeatherManager : Component
WeatherManager = {}

---@return WeatherManager?
function WeatherManager.Instance() end

---@param m Material
function WeatherManager:AddMaterial(m) end

---@param m Material?
function WeatherManager:DelMaterial(m) end

---@param strength number
---@param strengthName string
function WeatherManager:SetWeather(strength, strengthName) end
