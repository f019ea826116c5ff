---@meta
-- Written by mirelake-api; do not edit.

--- Holds the names of a figure's animations for the scripts.
---@class AR_NPC : Component
---@field arrAnimName HostList<string> # The names, empty at first; the host does not read them.
AR_NPC = {}

--- Finds paths on one class-wide grid of tiles, of any size, with moves in eight directions. Walls are made of
--- heights alone: a step between neighbours whose `tileH` differ by `CheckH` or more is blocked, and `tileType` is
--- never read. A diagonal step passes between two blocked tiles that touch at its corners. The path found is direct,
--- not always the shortest. Queries run on worker threads; their callbacks come on the main thread, from a component
--- of this class, which some object must carry.
---@class A_Start : Component
A_Start = {}
Space_A_Start.A_Start = A_Start

--- The component that delivers the results; nil before one is made and after it is destroyed.
---@return A_Start?
function A_Start.GetInstance() end

--- Makes `data` the grid that later queries search: its size, its `CheckH`, and its `tileH` list itself (changes to
--- that list reach later queries; a list put in its place is read at the next `InitPath`). Queries in flight keep
--- the grid they began with. Fewer `tileType` entries than tiles is an error, and the former grid stays.
---@param data InitTileData
function A_Start.InitPath(data) end

--- Searches from `query.startIndex` to `query.endIndex` on a worker and returns at once, having set `isEnd` to
--- false. The path is appended to `listResult`, then `isEnd` is set, and later `callBack` gets it. Leave the query
--- alone while it runs.
---@param query FindData
function A_Start.FindPath(query) end

--- Has no effect: queries in flight run on and are delivered.
function A_Start.ClearAllTask() end

--- The set-up of a trial battle, as an `.asset` file holds it.
---@class BattleConfigTools : Asset
---@overload fun(): BattleConfigTools # An empty set-up.
---@field configs HostList<table> # The places of the battle, each a table of `posId` (-1 by default), `type` (1, the default, for the player's side; 2 for the enemy's), `character` and `talent`.
---@field UserBlessList string # A text for the scripts: the player's blessings.
---@field EnemyBlessList string # A text for the scripts: the enemy's blessings.
BattleConfigTools = {}

--- An empty text, always.
---@return string
function BattleConfigTools.GetConfigData() end

--- Keeps its object, after every frame's other work, at the offset from `player` that it had when it woke (when its
--- object was first active), depth included; each press of W, S, A or D nudges the player 0.05 units along z or x.
--- Added by a script to an active camera, it wakes before `player` is set, with no offset: the camera then sits on
--- the player and the picture is black. To follow at a distance, add it while the camera's object is inactive, set
--- `player`, then activate the object; or set `player` in a template.
---@class CameraFollow : Component
---@field player Transform? # The transform that is followed; nil stops the following.
CameraFollow = {}

--- A role's named parts, and its equipment: an object and a key for each slot number.
---@class Com_Object : Component
---@field listObj HostList<SceneObject?> # The parts that `GetObject` looks through.
Com_Object = {}

--- The first part of `listObj` named `strName`, or nil.
---@param strName string
---@return SceneObject?
function Com_Object:GetObject(strName) end

--- Puts `obj` (nil too) and `key` in slot `pos`, any integer, and destroys the object that was there, unless that is
--- `obj` itself: equipping the same object again only changes the key.
---@param pos integer
---@param key string
---@param obj SceneObject?
function Com_Object:SetEquip(pos, key, obj) end

--- The object in slot `pos`; nil for an empty slot or a destroyed object.
---@param pos integer
---@return SceneObject?
function Com_Object:GetEquip(pos) end

--- The key of slot `pos`; an empty text for an empty slot.
---@param pos integer
---@return string
function Com_Object:GetEquipID(pos) end

--- A new list of the slots' objects that still exist, in the order the slots were first filled.
---@return HostList<SceneObject?>
function Com_Object:GetAllEquip() end

--- Hands its object's contacts to the scripts; a body's object hears those of the colliders below it too. Each
--- callback is optional, and is called on the main thread after a physics step: a contact's first step is its enter,
--- each further one a stay. A contact that ends because a collider was destroyed has no exit.
---@class EntityCollision : Component
---@field id integer # A number for the scripts, 0 at first.
---@field key string # A text for the scripts, empty at first.
---@field OnCollisionEnterCallback (fun(a: Collision))? # Called with the `Collision` when a collision of the object begins.
---@field OnCollisionStayCallback (fun(a: Collision))? # Called with the `Collision` after every further physics step while it lasts.
---@field OnCollisionExitCallback (fun(a: Collision))? # Called with the `Collision` when it ends.
---@field OnTriggerEnterCallback (fun(a: Collider))? # Called with the other collider when the object and a trigger begin to overlap.
---@field OnTriggerStayCallback (fun(a: Collider))? # Called with the other collider after every further physics step while they overlap.
---@field OnTriggerExitCallback (fun(a: Collider))? # Called with the other collider when they stop overlapping.
EntityCollision = {}

--- Says which entity of the game its object is.
---@class EntityInfo : Component
---@field id integer # The entity's id, 0 at first; `OnShootEvent` reports it.
---@field key string # A text for the scripts, empty at first.
---@field state integer # A number for the scripts, 0 at first.
EntityInfo = {}

--- One path query for `A_Start.FindPath`, reusable once delivered.
---@class FindData : HostObject
---@overload fun(): FindData # A query from tile 0 to tile 0, with empty lists and no callback.
---@field startIndex integer # The tile the path begins at, counted from 0.
---@field endIndex integer # The tile the path ends at, counted from 0.
---@field listDynamics HostList<integer> # Kept for the scripts; it blocks no tile.
---@field listResult HostList<integer> # The path is appended here, from the start tile to the end tile, both included (a start equal to the end gives that one tile). No path empties it: an unreachable end, an index outside the grid, or heights missing.
---@field callBack (fun(a: integer[]))? # Called with `listResult`'s tiles on the main thread, in the next frame step of the `A_Start` component once the search has ended (never without that component). Queries that end together are delivered newest first. Optional.
---@field isEnd boolean # False while the search runs; true once `listResult` is final.
FindData = {}
Space_A_Start.FindData = FindData

--- Eases its object towards `target` after every frame's other work, and snaps onto it once closer than 0.1 units.
---@class FollowTarget : Component
---@field target Transform? # The transform that is followed; nil stops it.
---@field lerpSpeed number # Each frame it covers this times the frame's seconds of the way that is left (all of it once that reaches 1); 1 by default.
---@field onChangeDir (fun(a: integer))? # Called each frame on the way with 1 when the target lies towards +x and -1 towards -x (not at all when level), then once with 0 on arrival. Optional.
FollowTarget = {}

--- Converts points between the datums of Chinese map services: WGS-84 (what the device reports), GCJ-02 and BD-09;
--- and measures distances. A point is latitude first, then longitude, in degrees, and a conversion returns the two
--- as two numbers. Nothing fails: NaN goes through.
---@class GPSUtil : HostObject
---@overload fun(): GPSUtil # An instance, which holds nothing: every member belongs to the class.
---@field status LocationStatus # class-wide; A location status for the scripts to keep, `Stopped` at first; the host neither reads nor sets it.
---@field desiredAccuracy number # class-wide; A number for the scripts to keep, 70 at first; the host does not read it.
GPSUtil = {}

--- True outside latitudes 0.8293 to 55.8271 and longitudes 72.004 to 137.8347; a point on the border is inside.
---@param lat number
---@param lon number
---@return boolean
function GPSUtil.OutOfChina(lat, lon) end

--- The GCJ-02 point of a WGS-84 one; outside China (`OutOfChina`) the point itself.
---@param lat number
---@param lon number
---@return number, number
function GPSUtil.WGS84ToGCJ02(lat, lon) end

--- The WGS-84 point of a GCJ-02 one, quickly: the offset is taken at the GCJ-02 point, so the answer is a few
--- millionths of a degree off. Outside China the point itself.
---@param lat number
---@param lon number
---@return number, number
function GPSUtil.GCJ02ToWGS84(lat, lon) end

--- The WGS-84 point whose GCJ-02 point is within a millionth of a degree of the input on both axes, found by halving
--- a box 0.01 degrees each way around the input; where the answer lies outside it, the search starts again around
--- where it ended, up to four boxes of 31 halvings. Outside China the point itself.
---@param lat number
---@param lon number
---@return number, number
function GPSUtil.GCJ02ToWGS84Exact(lat, lon) end

--- The BD-09 point of a GCJ-02 one. It applies everywhere: there is no test for China.
---@param lat number
---@param lon number
---@return number, number
function GPSUtil.GCJ02ToBD09(lat, lon) end

--- The GCJ-02 point of a BD-09 one. It applies everywhere: there is no test for China.
---@param lat number
---@param lon number
---@return number, number
function GPSUtil.BD09ToGCJ02(lat, lon) end

--- `GCJ02ToBD09` of `WGS84ToGCJ02`.
---@param lat number
---@param lon number
---@return number, number
function GPSUtil.WGS84ToBD09(lat, lon) end

--- `GCJ02ToWGS84` (the quick one) of `BD09ToGCJ02`.
---@param lat number
---@param lon number
---@return number, number
function GPSUtil.BD09ToWGS84(lat, lon) end

--- Metres along the great circle from A to B, on a sphere 6,371 km in radius; 0 for a point and itself.
---@param LatA number
---@param LonA number
---@param LatB number
---@param LonB number
---@return number
function GPSUtil.Distance(LatA, LonA, LatB, LonB) end

--- Whether `text` is a decimal number from -180 to 180; spaces around it are allowed.
---@param text string
---@return boolean
function GPSUtil.IsLongitude(text) end

--- Whether `text` is a decimal number from -90 to 90; spaces around it are allowed.
---@param text string
---@return boolean
function GPSUtil.IsLatitude(text) end

--- Tells the grass material (shader World/Grass) of its object where the player is, so that the grass leans away.
---@class GrassObstructManager : Component
---@field s_PlayerTrans SceneObject? # class-wide; The player's object, shared by all grass. While it is set, each grass sends its position every second frame, from the first one on.
GrassObstructManager = {}

--- The description of a grid for `A_Start.InitPath`. Tiles are numbered from 0, row by row: tile `r * col + c` is at
--- row `r`, column `c`; the lists count from 1, so tile `i` is entry `i + 1`.
---@class InitTileData : HostObject
---@overload fun(): InitTileData # A description with no tiles: empty lists, and 0 everywhere else.
---@field tileType HostList<integer> # One entry for each tile, which `InitPath` requires and the search never reads: it does not make walls.
---@field tileH HostList<integer> # The height of each tile, any integers. Needed for every tile while `CheckH` is not 0; with fewer, every query finds no path.
---@field row integer # The number of rows; a negative one counts as 0.
---@field col integer # The number of columns; a negative one counts as 0.
---@field CheckH integer # A difference in height of this much or more between neighbours blocks the step; a difference of exactly `CheckH` blocks too. 0, the default, blocks nothing, whatever the heights.
InitTileData = {}
Space_A_Start.InitTileData = InitTileData

--- Puts lightmaps into the scene, and fades them together with the brightness of the materials registered here. Runs
--- only once a scene object carries it. When it is destroyed it resets, as `ResetLightMap`.
---@class LightMapManager : Component
LightMapManager = {}

--- The manager made last; nil before one is made and after it is destroyed.
---@return LightMapManager?
function LightMapManager.GetInstance() end

--- Registers `mat`, whose number property `strProperty` a fade moves between `min` (at brightness 0) and its present
--- value (at 1). Registrations are counted; a second one keeps the first's property and values.
---@param mat Material
---@param strProperty string
---@param min number
function LightMapManager:AddMaterial(mat, strProperty, min) end

--- Takes one registration of `mat` away, dropping it after the last; one that is not registered, or nil, is ignored.
---@param mat Material?
function LightMapManager:DelMaterial(mat) end

--- Forgets every registered material, leaving their properties as they are.
function LightMapManager:ClearMaterial() end

--- The same as `ClearMaterial`.
function LightMapManager:Clear() end

--- Gives each open lightmap its pixels as it was opened with, and each registered material its first value.
function LightMapManager:ResetLightMap() end

--- Replaces the scene's lightmaps with `count` empty slots, 0 to 1024; another count is an error.
---@param count integer
function LightMapManager:InitLightMap(count) end

--- Puts the colour texture `light` and the optional direction texture `dir` into slot `index`, from 0, and lets
--- fades scale it. An index beyond the slots of `InitLightMap` is an error.
---@param index integer
---@param light Texture
---@param dir Texture?
function LightMapManager:OpenLightMap(index, light, dir) end

--- Leaves slot `index` as it is now, out of later fades and resets.
---@param index integer
function LightMapManager:CloseLightMap(index) end

--- Fades from the present brightness (1 at first) to `dest` over `time` seconds, in steps `checkTime` seconds apart,
--- the first at the end of this frame. A step scales the open lightmaps (one is uploaded a frame) and then the
--- registered materials. A `dest` of 0 or less is never carried out, and `IsChangeEnd` stays false until another
--- request.
---@param dest number
---@param time number
---@param checkTime number
function LightMapManager:SetIntensity(dest, time, checkTime) end

--- True when no fade is pending: at first, and from a fade's last step on.
---@return boolean
function LightMapManager:IsChangeEnd() end

--- Calls `func` without arguments every frame, after the other components' per-frame work; nil stops it.
---@param func (fun())?
function LightMapManager:SetLateUpdate(func) end

--- Merges many meshes into one that draws at once, with their textures in an atlas.
---@class MeshCombine : HostObject
---@overload fun(): MeshCombine # A combiner, which holds nothing.
MeshCombine = {}

--- Bakes the meshes below `gameObject` into one on it and destroys their objects. Their places in the world become
--- the merged mesh's own coordinates, so `gameObject` is best at the origin, unturned and unscaled. The material is
--- a copy of the first part's, its texture `shaderTextureName` an atlas 1024 pixels square of each part's, 10 pixels
--- apart. An error, changing nothing, when `gameObject` has a mesh of its own, no parts, or a first part without a
--- material.
---@param gameObject SceneObject
---@param shaderTextureName string
function MeshCombine:CombineMesh(gameObject, shaderTextureName) end

--- Gives `gameObject` one skinned mesh made of the active skinned meshes below it (its own is removed), bound to the
--- bones below it of the same names; a bone without a namesake is left out. With `combineMaterial`, returns the one
--- material, of the shader at `shaderName`, with an atlas 1024 pixels square of the parts' `shaderTextureName`
--- textures and one 512 square of their `_Mask` textures; without it, returns nil and keeps a sub-mesh for each
--- part's material. The parts' own meshes stay as they were.
---@param gameObject SceneObject
---@param shaderName string
---@param shaderTextureName string
---@param combineMaterial boolean
---@return Material?
function MeshCombine:CombineSkinMesh(gameObject, shaderName, shaderTextureName, combineMaterial) end

--- Loads the parts of `data` under its `rootObj`, merges them as `CombineSkinMesh` does, calls back, and destroys
--- the loaded parts. The request is copied at the call. A part that fails to load is left out; with none at all (or
--- an empty list, at once) the callback gets nil, as it does after a merge that fails, which is logged. An error
--- when `rootObj` is not set.
---@param data MeshCombineData
function MeshCombine:CombineSkinMesh_Ex(data) end

--- A request for `MeshCombine:CombineSkinMesh_Ex`.
---@class MeshCombineData : HostObject
---@overload fun(): MeshCombineData # An empty request: no root, no parts, empty names, `combineMaterial` true, no callback.
---@field rootObj SceneObject? # The object that owns the skeleton and gets the merged renderer; required.
---@field listObjName HostList<string> # The asset paths of the parts' templates.
---@field shaderName string # The asset path of the merged material's shader.
---@field shaderTextureName string # The texture property that holds each part's texture, and then the atlas.
---@field combineMaterial boolean # True, the default, merges the materials into one; false keeps each part's, as `CombineSkinMesh` does.
---@field callBack (fun(a: Material?))? # Called once with the merged material, or nil when nothing was merged or materials were kept apart. Optional.
MeshCombineData = {}

--- Fades the scenery between camera and player: every tenth frame while it is switched on, each
--- `ObstructAlphaObject` group hit on the line from ten units behind the camera to the player gets a transparent
--- copy of its materials, and each group no longer hit gets them back. A renderer in several groups comes back with
--- the last of them. These fields are its own, apart from `RaycastCheck`'s.
---@class ObstructAlpha : Component
---@field s_MainCamera SceneObject? # class-wide; The camera's object, whose position is the eye; the check needs it.
---@field s_Check boolean # class-wide; The check runs only while this is true; false at first.
---@field s_posPlayer SceneObject? # class-wide; The player's object; the check needs it.
ObstructAlpha = {}

--- Forgets the player and the scenery changed so far, without restoring it: what is changed stays so.
function ObstructAlpha.Clear() end

--- Shoots from a camera through the middle of the screen, and notes the entity that is hit.
---@class OnShootEvent : Component
---@field id integer # class-wide; The `id` of the `EntityInfo` on the parent of what the last shot hit; 0 when that has none. A shot that hits nothing leaves it as it was. Shared by every shooter.
---@field mcamera Camera? # The camera to shoot from; required.
OnShootEvent = {}

--- Keeps `funcCB`, which is never called.
---@param funcCB (fun(a: string))?
function OnShootEvent:Init(funcCB) end

--- Casts a ray of unlimited length on the default layers, and on a hit sets `id` (logging it when found). An error
--- without `mcamera`.
function OnShootEvent:OnShoot() end

--- Once `Init` has given it a callback, casts a ray into the scene at each press of the left mouse button that is
--- not over the UI. What it hits is not reported.
---@class OnTriggerClickEvent : Component
---@field cam Camera? # The camera to cast from; the main camera once it starts.
---@field targetingLayerMask integer # The layers the ray meets, a bit for each; all of them at first.
OnTriggerClickEvent = {}

--- Keeps `funcCB`, which turns the casting on; it is never called.
---@param funcCB (fun(a: string))?
function OnTriggerClickEvent:Init(funcCB) end

--- A way through the scene, as points set up in it.
---@class PathLine : Component
---@field path HostList<Transform?> # The points, in order.
PathLine = {}

--- The points of `path`.
---@return HostList<Transform?>
function PathLine:GetPath() end

--- Hides the scenery between camera and player: every tenth frame while it is switched on, the objects of each
--- `ObstructObject` group hit on the line from ten units behind the camera to the player are made inactive, and
--- those of groups no longer hit active again. At every check it calls the script function `LightSys.SetState(2,
--- data)` for each hit object tagged "Cave" that carries a `CaveObject`, or `LightSys.SetState(-1)` once when there
--- is none. These fields are its own, apart from `ObstructAlpha`'s.
---@class RaycastCheck : Component
---@field s_MainCamera SceneObject? # class-wide; The camera's object, whose position is the eye; the check needs it.
---@field s_Check boolean # class-wide; The check runs only while this is true; false at first.
---@field s_posPlayer SceneObject? # class-wide; The player's object; the check needs it.
RaycastCheck = {}

--- Forgets the player and the scenery changed so far, without restoring it: what is changed stays so.
function RaycastCheck.Clear() end

--- Loads a role's skeleton into the `WorldSkeleton` on its object, and makes each child object follow the bone of
--- its name.
---@class RoleResController : Component
---@field spineID string? # The id of the role's skeleton asset; nil at first. An empty text is an id, of no skeleton.
RoleResController = {}

--- Sets `spineID`, on an object with children only: elsewhere it is ignored.
---@param id string?
function RoleResController:InitData(id) end

--- Loads the skeleton of `spineID` in place of the former one and binds each child to its bone. Without an id it
--- logs an error that names the object and loads nothing; without a `WorldSkeleton` on the object it is an error.
function RoleResController:LoadCharacterRes() end

--- True at first and after a load that succeeded; false after a load without an id, until one succeeds.
---@return boolean
function RoleResController:GetIsLoaded() end

--- Draws up to ten growing rings on a water surface of the shader World/Water, whose mesh is 10 units square at
--- scale 1. The rings are the class's, shared by every surface.
---@class Water_Rippling : Component
Water_Rippling = {}

--- The surface made last; nil before one is made and after it is destroyed.
---@return Water_Rippling?
function Water_Rippling.GetInstance() end

--- Starts a ring on the surface under the world point `v3`, in place of the oldest when ten are alive; a point above
--- the surface starts none. A ring's radius grows by the surface's `Speed` (0.01 units by default) every physics
--- step, and the ring ends once that passes `MaxDistance` (3 units).
---@param v3 Vec3
function Water_Rippling:AddPosition(v3) end

--- Holds named strengths (`_Rain_Strength` and `_Snow_Strength`, 0 at first, and any others set), and keeps each as
--- the number property of that name in every registered material.
---@class WeatherManager : Component
WeatherManager = {}

--- The manager made last; nil before one is made and after it is destroyed.
---@return WeatherManager?
function WeatherManager.Instance() end

--- Registers `m` (registrations are counted) and gives it every strength at once.
---@param m Material
function WeatherManager:AddMaterial(m) end

--- Takes one registration of `m` away; one that is not registered, or nil, is ignored.
---@param m Material?
function WeatherManager:DelMaterial(m) end

--- Sets the strength `strengthName` (a new name is added) and gives it to every registered material that still
--- exists.
---@param strength number
---@param strengthName string
function WeatherManager:SetWeather(strength, strengthName) end
