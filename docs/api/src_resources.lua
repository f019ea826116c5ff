---@meta
-- Written by mirelake-api; do not edit.

--- One download job for `ThreadNewManager`: a file fetched from `urlFile` and saved whole at `saveFile`.
---@class DownData : HostObject
---@overload fun(): DownData # An empty job at level 1.
---@field fileName string # Jobs with the same name are one job while it waits, runs or saves: a later one only adds its callback, and may raise the level, which moves a waiting job to that level's queue.
---@field urlFile string # The full address to fetch.
---@field saveFile string # The full path to save at; a file already there is not fetched, and the job calls back when its turn comes, not at once.
---@field lv integer # The priority, 1 by default: higher runs first, and 0 or below never runs.
---@field showLoading boolean # False by default; for the scripts' own use.
---@field assetData_P string # The first argument given to every callback.
---@field assetData_V string # The second argument given to every callback.
---@field callBack (fun(a: string, b: string))? # `callBack(assetData_P, assetData_V)` runs once the file is whole on disk. A job that fails otherwise than for want of a connection calls nothing, and frees its file name for a new job.
---@field listCallBack HostList<(fun(a: string, b: string))?> # A host list of the callbacks of later jobs for the same file, which run after `callBack`.
DownData = {}
GameHost.DownData = DownData

--- Hands the job to `ThreadNewManager.Instance`; an error while there is none.
function DownData:AddEvent() end

--- One query for the size of a file on a server.
---@class GetResData : HostObject
---@overload fun(): GetResData # No address and no callback.
---@overload fun(path: string, callBack: (fun(a: number))?): GetResData # A query for the full address `path`.
---@field str_path string # The full address of the file.
---@field act_callBack (fun(a: number))? # Gets the size in kibibytes, in single precision; -1/1024 when the server names no size.
GetResData = {}

--- Loads assets by path from bundles, keeps the bundles up to date from the resource server, and fetches and saves
--- files. An asset path has no extension and names its bundle: "UI/Icon" is in "ab_ui_icon". Each delivery of a
--- bundle is counted until `UnloadRes_Single` releases it. A load, synchronous or not, whose bundle is in no group
--- of the version manifest and does not open gets no callback at all: without a manifest, that is any bundle that is
--- missing.
---@class ResourceManager : Component
---@field Instance ResourceManager? # class-wide, read-only; The same as `GetInstance()`.
---@field s_ResourceManager ResourceManager? # class-wide; The manager that scripts are loaded through, set by `Initialize`; nil before.
---@field s_luaPaths_Base HostList<string> # class-wide; A host list of the folders searched, in order, for a script in the base script bundle.
---@field s_luaPaths HostList<string> # class-wide; A host list of the folders searched for a script in the script bundle `s_AB_Lua`.
---@field s_configPaths HostList<string> # class-wide; A host list for the scripts' own use; configuration scripts are looked for under "Assets/Scripts/" whatever it holds.
---@field s_AB_Lua string # class-wide; The name of the script bundle, "ab_lua".
---@field s_AB_Lua_Base string # class-wide; The name of the base script bundle, "ab_lua_base", which the start reads before any script runs.
---@field s_AB_Config string # class-wide; The name of the configuration bundle, "ab_config".
---@field s_AB_Scene string # class-wide; What stands before a scene's name in the name of its bundle, "ab_scene_".
---@field s_AB_Role string # class-wide; "ab_role", for the scripts' own use.
---@field s_AB_Obb string # class-wide; "ab_obb", for the scripts' own use.
---@field s_AB_Res string # class-wide; What stands before an asset path in the name of the bundle that `LoadRes_NetAB` fetches, "ab_".
---@field ab_LoadABCountMax integer # class-wide; The asynchronous bundle reads in flight at once, 120 by default; 0 or less starts every read at once.
---@field isSimulateNetworkLoading boolean # class-wide; False; for the scripts' own use, as the host reads it nowhere.
---@field simulateNetworkLoadingMinTime number # class-wide; 0 seconds; for the scripts' own use.
---@field simulateNetworkLoadingMaxTime number # class-wide; 3 seconds; for the scripts' own use.
---@field SaveRes_CountMax integer # class-wide; 50 by default; above 0 one queued save starts each frame, and at 0 or less none does.
---@field GetResSize_CountMax integer # class-wide; 20 by default; above 0 one queued size query starts each frame, and at 0 or less none does.
---@field LanguageRes HostList<string> # class-wide; A host list of font names, {"HKPOP SDF", "Acme-Regular SDF"}, for the scripts' own use.
---@field s_dicLanguageAtlas table<integer, string[]> # class-wide; From a language's number to its atlases' names, as the version manifest's `listAsset_Language` gives them.
---@field s_listCurLanguageAtlas HostList<string> # class-wide; A host list of atlas names for the scripts' own use; empty at first.
ResourceManager = {}
GameHost.ResourceManager = ResourceManager

--- The component last awoken, or nil while there is none.
---@return ResourceManager?
function ResourceManager.GetInstance() end

--- Makes this the manager that scripts are loaded through (`s_ResourceManager`), and lets sprites ask it for their
--- atlases by tag.
function ResourceManager:Initialize() end

--- Reads the bundles' dependency list from the bundle "streamingassets", once; in resource mode 0 it does nothing.
--- Without it bundles load without their dependencies.
function ResourceManager:Init_AB_Resource() end

--- Loads the bundle of the asset path `fileName` with its dependencies, each of them once however often or
--- circularly they are listed. `callBack(bundle, folder)` gets the bundle, or nil, and the folder under which it
--- names its assets; before this returns unless `isAsync` and it or a dependency has still to be read. A bundle in
--- no group that does not open gets no call at all.
---@param fileName string
---@param isAsync boolean
---@param callBack (fun(a: AssetBundle?, b: string))?
function ResourceManager:Load_AB(fileName, isAsync, callBack) end

--- Loads one bundle by name (any case), without its dependencies: from the package when `localData` is 1 or 2, else
--- from the place the resource mode gives; `time` is not used. Returns the bundle if it was delivered at once, else
--- nil. An asynchronous read waits its turn (see `SetLoadABCountMax`), `progress` gets the fraction read, 0 to 1,
--- about every 0.02 s, and `callBack` then gets the bundle or nil; loads of a bundle under way join the first.
---@param abName string
---@param time integer
---@param localData integer
---@param isAsync boolean
---@param callBack (fun(a: AssetBundle?))?
---@param progress (fun(a: number))?
---@return AssetBundle?
function ResourceManager:Load_LocalAB(abName, time, localData, isAsync, callBack, progress) end

--- Sets `ab_LoadABCountMax`: the asynchronous bundle reads in flight at once, one more started each frame; 0 or less
--- starts every read at once.
---@param count integer math.huge for no limit
function ResourceManager:SetLoadABCountMax(count) end

--- Whether the file `abName` is in the writable root (not below the version folder).
---@param abName string
---@return boolean
function ResourceManager:HasABFile(abName) end

--- Whether a file is at the full path `filePath`.
---@param filePath string
---@return boolean
function ResourceManager:HasFile(filePath) end

--- Removes the file at the full path `filePath`; a missing one is no error.
---@param filePath string
function ResourceManager:DeleteFile(filePath) end

--- Bundles whose name contains the text `name` are never unloaded from now on.
---@param name string
function ResourceManager:AddAB_Always(name) end

--- Releases one delivery of the bundle of the asset path (or bundle name) `fileName`; with its last, the bundle and
--- its assets are unloaded, and each dependency is released once. Unknown names, bundles still loading and those
--- kept by `AddAB_Always` are left alone.
---@param fileName string
function ResourceManager:UnloadRes_Single(fileName) end

--- Releases one delivery of every bundle known, as `UnloadRes_Single` does.
function ResourceManager:UnloadRes() end

--- Does nothing; kept for older scripts.
---@param path string
function ResourceManager:SetAsset_DontRelease(path) end

--- Runs a full script garbage collection, which also reclaims the host objects that only unreachable script values
--- held.
function ResourceManager:GC_Game() end

--- Queues the bytes `data` for the full path `path`. One queued save starts each frame and is written on a worker;
--- `callBack` runs once the file is on disk. Saves to one path finish in the order they began; one that fails is
--- logged, and calls nothing.
---@param path string
---@param data string
---@param callBack (fun())?
function ResourceManager.SaveRes_AddSaveData(path, data, callBack) end

--- Sets `SaveRes_CountMax`: above 0 queued saves go on, one a frame; 0 or less holds them back.
---@param v integer math.huge for no limit
function ResourceManager.SaveRes_SetMax(v) end

--- Writes the `SaveResData` at once, after any earlier save to its path, and then calls its `act_callBack`. A write
--- that fails is an error.
---@param job SaveResData
function ResourceManager.SaveRes_LocalDownload(job) end

--- Starts writing the `SaveResData` on a worker, past the queue, and returns the routine; `act_callBack` runs once
--- it is on disk, and a failure is an error in the routine, which is logged.
---@param job SaveResData
---@return HostRoutine?
function ResourceManager.SaveRes_LocalDownload_Task(job) end

--- Writes the text `content` at once to the full path `filepath`, with bytes that are not UTF-8 as U+FFFD. A write
--- that fails is an error.
---@param filepath string
---@param content string
function ResourceManager.SaveRes_String(filepath, content) end

--- Replaces the version manifest, groups and all, by the JSON text `strData`, and lets downloads that wait for a
--- server that was down try again at once. A text that is not a manifest, names a file twice in one group or has a
--- path that leaves its folder is an error, and changes nothing.
---@param strData string
function ResourceManager:SetVersionData(strData) end

--- The current version manifest, empty until `SetVersionData`.
---@return userdata?
function ResourceManager:GetVersionData() end

--- Downloads the bundles of the manifest's first-priority group that are not current (file there, stored version the
--- manifest's, bare or behind "ab_") into the writable root; the second-priority pass follows by itself. A pass in
--- which a download fails never finishes, and may be started again.
function ResourceManager:StartLoadSelf_F() end

--- False while a first-priority pass is under way; true before any, and once one has finished.
---@return boolean
function ResourceManager:isDownAB_Slef_F_Over() end

--- Downloads the bundles of the second-priority group that are not current, at a lower priority than the first pass.
function ResourceManager:StartLoadSelf_B() end

--- False while a second-priority pass is under way; true before any, and once one has finished.
---@return boolean
function ResourceManager:isDownAB_Slef_B_Over() end

--- Fetches the bundle "ab_" .. `fileName` (slashes as underscores, lowercase) unless it is current, at priority `lv`
--- (higher first), and opens it if `load`. `callBack(folder, bundle)` then gets the folder under which it names its
--- assets, and the bundle (nil unless `load`, or if it does not open). There is no call for a bundle outside the
--- second-priority and on-demand groups, nor for one whose download fails; a bundle that does not open loses its
--- stored version, so that the next request fetches it again.
---@param fileName string
---@param load boolean
---@param lv integer
---@param callBack (fun(a: string, b: AssetBundle?))?
function ResourceManager:LoadRes_NetAB(fileName, load, lv, callBack) end

--- The address from which the bundle `AbName` is fetched: the resource server's (in resource mode 1, the local
--- bundle folder), the version folder, and the name.
---@param AbName string
---@return string
function ResourceManager:ABPathName(AbName) end

--- Fetches `path`, below the version folder, from the resource server (in resource mode 1 from the local bundle
--- folder, in mode 2 from the package), and gives `callBack` its bytes once the save queue has written them at the
--- full path `savePath`, or at once if that is empty. An empty file gives nil, unsaved. A fetch without a whole 2xx
--- answer is logged, and calls nothing.
---@param path string
---@param savePath string
---@param callBack (fun(a: string?))?
function ResourceManager:LoadRes_NetWork(path, savePath, callBack) end

--- Runs the script `path`, whose last four characters (".lua") are dropped, through the script loader, then calls
--- `callBack`. A missing or failing script is an error.
---@param path string
---@param callBack (fun())?
function ResourceManager:LoadLua_Local(path, callBack) end

--- Fetches the script `path` as `LoadRes_NetWork` does, saves it through the save queue at that path in the writable
--- root (without a byte-order mark, bytes that are not UTF-8 as U+FFFD), runs it and calls `callBack`; in resource
--- mode 0 it is `LoadLua_Local`. A path that leaves its folder, and a server that is neither https nor on this
--- machine, are errors.
---@param path string
---@param callBack (fun())?
function ResourceManager:LoadLua_NetWork(path, callBack) end

--- Fetches the full address `path` and gives `callBack` the body as text, without a byte-order mark and with bytes
--- that are not UTF-8 as U+FFFD. A fetch without a whole 2xx answer is logged, and calls nothing.
---@param path string
---@param callBack (fun(a: string))?
function ResourceManager:LoadNet_Text(path, callBack) end

--- Queues a query (a HEAD request) for the size of the file at the full address `resPath`; one queued query starts
--- each frame. `callBack` gets kibibytes, -1/1024 when the server names no size; a query that fails or gets an error
--- status is logged, and calls nothing.
---@param resPath string
---@param callBack (fun(a: number))?
function ResourceManager.GetResSize(resPath, callBack) end

--- The same as `ResourceManager.GetResSize`.
---@param resPath string
---@param callBack (fun(a: number))?
function ResourceManager:GetResSize(resPath, callBack) end

--- Sets `GetResSize_CountMax`: above 0 queued queries go on, one a frame; 0 or less holds them back.
---@param v integer math.huge for no limit
function ResourceManager.GetResSize_SetMax(v) end

--- The same as `ResourceManager.GetResSize_SetMax`.
---@param v integer math.huge for no limit
function ResourceManager:GetResSize_SetMax(v) end

--- Starts the `GetResData` query at once, past the queue, and returns the routine; a failure is an error in the
--- routine, which is logged.
---@param query GetResData
---@return HostRoutine?
function ResourceManager.GetResSize_Task(query) end

--- The same as `ResourceManager.GetResSize_Task`, as a routine of this component.
---@param query GetResData
---@return HostRoutine?
function ResourceManager:GetResSize_Task(query) end

--- The skeleton data "Spine/" .. `resId` .. "_SkeletonData" (the id a text or a number), or nil.
---@param resId string|integer
---@return SkeletonData?
function ResourceManager:GetSkeletonDataAsset(resId) end

--- Loads the skeleton data asynchronously; `callBack` gets it, or nil.
---@param resId string|integer
---@param callBack (fun(a: SkeletonData?))?
function ResourceManager:GetSkeletonDataAsset_Async(resId, callBack) end

--- A new UI object "hero" under `parent`, at its origin whatever `pos` says, scaled by `scale` and playing
--- `animationName` in a loop; nil, with an error in the log, when the data is missing.
---@param resId string|integer
---@param parent Transform?
---@param pos Vec3
---@param scale number
---@param animationName string
---@return SceneObject?
function ResourceManager:CreateSkeletonGraphic(resId, parent, pos, scale, animationName) end

--- The same, with the data loaded asynchronously; `callBack` gets the object, or nil when the data is missing or
--- `parent` has been destroyed meanwhile.
---@param resId string|integer
---@param parent Transform?
---@param pos Vec3
---@param scale number
---@param animationName string
---@param callBack (fun(a: SceneObject?))?
function ResourceManager:CreateSkeletonGraphic_Async(resId, parent, pos, scale, animationName, callBack) end

--- Gives the skeleton graphic on `target` this skeleton, activates its object, makes it opaque, scales it and plays
--- `animationName` in a loop; returns the graphic. Without a graphic on `target`, or without the data, it logs an
--- error and returns nil.
---@param resId string|integer
---@param target Transform
---@param scale number
---@param animationName string
---@return SkeletonGraphic?
function ResourceManager:CreateSkeletonGraphicForSelf(resId, target, scale, animationName) end

--- The same, with the data loaded asynchronously; `callBack` gets the graphic, or nil when the data is missing or
--- the graphic has been destroyed meanwhile. Without a graphic on `target` it logs an error and never calls back.
---@param resId string|integer
---@param target Transform
---@param scale number
---@param animationName string
---@param callBack (fun(a: SkeletonGraphic?))?
function ResourceManager:CreateSkeletonGraphicForSelf_Async(resId, target, scale, animationName, callBack) end

--- A new copy of the template `path` .. ".prefab", or nil when it is missing.
---@param path string
---@return SceneObject?
function ResourceManager:LoadGameObject(path) end

--- Loads the template asynchronously, falling back on the on-demand fetch, and gives `callBack` a new copy of it, or
--- nil; nothing at all when it is not found and `LoadRes_NetAB` makes no call for its bundle.
---@param fileName string
---@param callBack (fun(a: SceneObject?))?
function ResourceManager:LoadGameObject_Async(fileName, callBack) end

--- The shader `path` .. ".shader", or nil.
---@param path string
---@return Shader?
function ResourceManager:LoadShader(path) end

--- The material `path` .. ".mat", or nil.
---@param path string
---@return Material?
function ResourceManager:LoadMaterial(path) end

--- Loads the material asynchronously, falling back on the on-demand fetch; `func` gets it, or nil; nothing at all
--- when it is not found and `LoadRes_NetAB` makes no call for its bundle.
---@param path string
---@param func (fun(a: Material?))?
function ResourceManager:LoadMaterial_Async(path, func) end

--- The text asset `path` .. ".txt", or nil.
---@param path string
---@return TextAsset?
function ResourceManager:LoadTextAsset(path) end

--- The text of the asset `path` .. ".txt"; "" when it is missing.
---@param path string
---@return string
function ResourceManager:LoadText(path) end

--- The text of the asset `path` .. ".xml"; "" when it is missing.
---@param path string
---@return string
function ResourceManager:LoadXml(path) end

--- The texture `imagePath` .. `ex` (the extension with its dot, ".png"), or nil.
---@param imagePath string
---@param ex string
---@return Texture?
function ResourceManager:LoadTexture(imagePath, ex) end

--- Loads the texture asynchronously; `callBack` gets it, or nil. It never fetches on demand, whatever `isNet` says.
---@param imagePath string
---@param ex string
---@param callBack (fun(a: Texture?))?
---@param isNet? boolean
function ResourceManager:LoadTexture_Async(imagePath, ex, callBack, isNet) end

--- The font `path` .. ".ttf", or nil.
---@param path string
---@return Font?
function ResourceManager:LoadFont(path) end

--- The font named `strFont` in `GameMain`'s font list, or nil.
---@param strFont string
---@return Font?
function ResourceManager:GetGameFont(strFont) end

--- The distance-field font `path` .. ".asset", or nil; it is registered, so that rich-text mark-up can name it.
---@param path string
---@return SdfFont?
function ResourceManager:Load_TMP_FontAsset(path) end

--- The text sprite set `path` .. ".asset", or nil; it is registered, so that rich-text mark-up can name it.
---@param path string
---@return TextSpriteAsset?
function ResourceManager:Load_TMP_SpriteAsset(path) end

--- The distance-field font "Fonts & Materials/" .. `name` .. ".asset", or nil. Each name is looked for once: a
--- missing font stays nil for good, and one found is kept until its bundle is released.
---@param name string
---@return SdfFont?
function ResourceManager:LoadTMPFont(name) end

--- Gives `callBack` the font of `LoadTMPFont`'s cache, or else loads it asynchronously without caching it and
--- forgets its glyphs first. A font that is missing calls nothing.
---@param name string
---@param callBack (fun(a: SdfFont?))?
function ResourceManager:LoadTMPFont_Async(name, callBack) end

--- Forgets the glyphs of `GameMain`'s distance-field fonts; when that list is empty it first loads "Font/HKPOP SDF",
--- "Font/JPFont SDF" and "Font/KRFont SDF" into it.
function ResourceManager:ClearTMPFontData() end

--- The sprite named by the last part of `imagePath` in the loaded atlases, in load order; else the asset `imagePath`
--- .. ".png" or ".jpg"; else nil.
---@param imagePath string
---@return Sprite?
function ResourceManager:LoadSprite(imagePath) end

--- As `LoadSprite`, asynchronously, and with `isNet` falling back on the on-demand fetch; `callBack` gets the
--- sprite, or nil (with `isNet`, nothing at all when it is not found and `LoadRes_NetAB` makes no call for its
--- bundle).
---@param imagePath string
---@param callBack (fun(a: Sprite?))?
---@param isNet? boolean
function ResourceManager:LoadSprite_Async(imagePath, callBack, isNet) end

--- Loads the asset `imagePath` .. ".png" asynchronously, trying twice, without a look at the atlases; `callBack`
--- gets the sprite, or nil.
---@param imagePath string
---@param callBack (fun(a: Sprite?))?
function ResourceManager:LoadSprite_Async_Alone(imagePath, callBack) end

--- Shows the sprite that `LoadSprite` finds on the UI image, or clears it when there is none, and returns whether
--- one was found. An empty path changes nothing and gives false; a nil image is logged.
---@param image Image?
---@param imagePath string
---@return boolean
function ResourceManager:LoadSpriteImage(image, imagePath) end

--- The same for a sprite renderer in the world.
---@param image SpriteRenderer?
---@param imagePath string
---@return boolean
function ResourceManager:LoadSpriteImage(image, imagePath) end

--- As `LoadSprite_Async`, then shows the sprite on the image (or clears it) unless the image has been destroyed
--- meanwhile; `callBack` gets whether a sprite was found.
---@param image Image?
---@param imagePath string
---@param callBack (fun(a: boolean))?
---@param isNet? boolean
function ResourceManager:LoadSpriteImage_Async(image, imagePath, callBack, isNet) end

--- As `LoadSpriteImage`, but only the atlases whose name contains `fontType` are searched; it returns nothing, and a
--- nil image is an error.
---@param image Image
---@param imagePath string
---@param fontType string
function ResourceManager:LoadSpriteImage_Font(image, imagePath, fontType) end

--- Loads the atlases that the version manifest lists in `dynamicAtlas`, from "Atlas/". Each name is tried once: a
--- missing atlas is not tried again, and one found is loaded again only once its bundle has been released.
function ResourceManager:CheckSpriteAtlas() end

--- The same as `CheckSpriteAtlas`.
function ResourceManager:InitSpriteAtlas() end

--- Loads the atlas `path` .. ".spriteatlas" and adds it to those searched, after the others; a missing one changes
--- nothing.
---@param path string
function ResourceManager:AddSpriteAtla(path) end

--- The sprite named `path` in the loaded atlases, in load order, or nil; no asset is loaded.
---@param path string
---@return Sprite?
function ResourceManager:GetSpriteByAtlas(path) end

--- A table from each language's number, 1 to 10, to an array of the names of its font atlases; a fixed list, not the
--- manifest's.
---@return table<integer, string[]>
function ResourceManager:GetLanguageAtlas() end

--- The sound "Audio/" .. `name` .. ".mp3", or nil.
---@param name string
---@return AudioClip?
function ResourceManager:LoadAudioClip(name) end

--- Loads the sound asynchronously, falling back on the on-demand fetch; `func` gets it, or nil, which is also logged
--- as an error; nothing at all when it is not found and `LoadRes_NetAB` makes no call for its bundle.
---@param assetName string
---@param func (fun(a: AudioClip?))?
function ResourceManager:AsyncLoadAudioClip(assetName, func) end

--- The video "Video/" .. `name` .. ".avi", or nil.
---@param name string
---@return VideoClip?
function ResourceManager:LoadVideoClip(name) end

--- Loads the ".avi" video asynchronously, falling back on the on-demand fetch; `func` gets it, or nil, which is also
--- logged as an error; nothing at all when it is not found and `LoadRes_NetAB` makes no call for its bundle.
---@param assetName string
---@param func (fun(a: VideoClip?))?
function ResourceManager:AsyncLoadVideoClip(assetName, func) end

--- Loads "Video/" .. `assetName` .. ".mp4" asynchronously, falling back on the on-demand fetch; `func` gets it, or
--- nil, without a log line; nothing at all when it is not found and `LoadRes_NetAB` makes no call for its bundle.
---@param assetName string
---@param func (fun(a: VideoClip?))?
function ResourceManager:LoadVideoClip_Async(assetName, func) end

--- Loads the scene `name`, beside the open ones if `add`. "Main" loads at once; outside resource mode 0 another
--- scene loads once its bundle "ab_scene_" .. name has been tried (the downloaded one comes before the package's)
--- and replaces the open ones, whatever `add` says.
---@param name string
---@param add? boolean
function ResourceManager:SceneLoadByName(name, add) end

--- Loads the scene over several frames: `progress` gets the fraction done, 0 to 1, each frame, and `callBack` runs
--- once it is loaded. One that fails is logged, and calls nothing. A later load or unload of the same scene takes
--- the reports over.
---@param sceneName string
---@param progress (fun(a: number))?
---@param callBack (fun())?
---@param add? boolean
function ResourceManager:SceneLoadByName_Async(sceneName, progress, callBack, add) end

--- Unloads the open scene `sceneName` over several frames, reporting as `SceneLoadByName_Async` does; a scene that
--- is not open calls nothing.
---@param sceneName string
---@param progress (fun(a: number))?
---@param callBack (fun())?
function ResourceManager:SceneUnloadByName_Async(sceneName, progress, callBack) end

--- One file to write, whole or not at all; its folder must exist.
---@class SaveResData : HostObject
---@overload fun(): SaveResData # No path, no bytes and no callback.
---@overload fun(path: string, data: string, callBack: (fun())?): SaveResData # The bytes `data` for the full path `path`; `callBack` runs once they are on disk.
---@field str_path string # The full path of the file.
---@field byte_Data string # The bytes to write, a copy; assigning replaces them.
---@field act_callBack (fun())? # Runs, without arguments, once the file is on disk.
SaveResData = {}

--- Runs download jobs by level and then in order, at most `SetDownFileMax` at once and one more each frame. A job
--- that fails for want of a connection waits its turn again without limit, 1 s after the first failure, doubling up
--- to 30 s (up to a fifth less, at random); a download that succeeds and a new version manifest end these waits. Its
--- object stays across scenes.
---@class ThreadNewManager : Component
---@field Instance ThreadNewManager? # class-wide, read-only; The component last awoken, or nil.
ThreadNewManager = {}
GameHost.ThreadNewManager = ThreadNewManager

--- Queues the `DownData`, or joins it to the job of its `fileName`.
---@param job DownData
function ThreadNewManager:AddEvent(job) end

--- Queues each `DownData` of the array, in order.
---@param jobs (DownData?)[]
function ThreadNewManager:AddEvent(jobs) end

--- Drops the jobs that wait at level `lv`, without calling them back, and frees their file names; those that run go
--- on.
---@param lv integer
function ThreadNewManager:RemoveEvent(lv) end

--- The downloads that run at once, 5 by default; 0 or less starts none.
---@param v integer math.huge for no limit
function ThreadNewManager:SetDownFileMax(v) end

--- Kibibytes received since the last `ResetDownValue`, those of running downloads included; it never falls back
--- while they end.
---@return number
function ThreadNewManager:GetDownValue() end

--- Counts `GetDownValue` from 0 again; the bytes of downloads still running go on counting whole.
function ThreadNewManager:ResetDownValue() end

--- The fetches under way, and those that ended since the last frame began.
---@return integer
function ThreadNewManager:GetDownCount() end

--- The older asset controller, present only where a scene or a script adds it. It loads ".assetbundle" files from
--- its own `DataPath` and counts no deliveries; `ResourceManager` knows nothing of its bundles.
---@class WuzResourceController : Component
---@field Instance WuzResourceController? # class-wide, read-only; The first of these components awoken that is still alive, or nil.
---@field IsApplePlatform boolean # class-wide, read-only; True on iOS, and also on the desktop platforms 0 and 1 (editor and player), as the older host had it.
---@field DataPath string # class-wide, read-only; Where its bundles are: on a phone the persistent data folder and the game's name in lowercase, with "/" at the end (logged as a warning); elsewhere `StreamingAssetsPath`.
---@field StreamingAssetsPath string # class-wide, read-only; The package root, ending in "/".
---@field DebugLevel integer # class-wide; 2 by default; above 1 each load and unload logs a warning.
---@field BattleLoadingBundles HostList<string> # A host list of the bundle names (with ".assetbundle") that `BattlePreClearAssetBundle` keeps.
WuzResourceController = {}

--- `folder` in lowercase with "/" after it, below the persistent data folder on a phone and below the package root
--- elsewhere; logged as a warning.
---@param folder string
---@return string
function WuzResourceController.GetDataPath(folder) end

--- The path of the script module `name` (dots as folders, ".lua" dropped and added again) below the application's
--- "StreamingAssets/Scripts/Lua/".
---@param name string
---@return string
function WuzResourceController.LuaPath(name) end

--- Writes the text at `path`, whole or not at all; a failure is an error.
---@param path string
---@param text string
function WuzResourceController.WriteAllText(path, text) end

--- The text at `path`, read as UTF-8 unless a byte-order mark says UTF-16 or UTF-32, without the mark. A missing
--- file is an error.
---@param path string
---@return string
function WuzResourceController.ReadAllText(path) end

--- The MD5 of the file's bytes, in lowercase hexadecimal; an error, "GetFileMD5 Failed:...", when it cannot be read.
---@param file string
---@return string
function WuzResourceController.GetFileMD5(file) end

--- A new active copy of `prefeb` under `cameraGO`, at `pos` (local if `isLocalPos`, else in the world) with the
--- local scale `scale`.
---@param prefeb SceneObject
---@param cameraGO SceneObject
---@param pos Vec3
---@param scale Vec3
---@param isLocalPos boolean
---@return SceneObject
function WuzResourceController.CreateParticle(prefeb, cameraGO, pos, scale, isLocalPos) end

--- Unloads every bundle it has loaded (what was loaded from them stays), then reads the dependency manifest from the
--- bundle "StreamingAssets" in `DataPath`, if that is there. A file that is no bundle or has no manifest is an
--- error.
function WuzResourceController:InitBundleDependencies() end

--- Opens the bundle `abname` (".assetbundle" added if it lacks it) from `DataPath`, once, with its dependencies when
--- there is a manifest. Nil, with an error logged, when the file is missing or no bundle; an error when the manifest
--- does not list it.
---@param abname string
---@return AssetBundle?
function WuzResourceController:LoadAssetBundle(abname) end

--- Unloads the bundle (name in any case), its assets too if `unloadAssets`, and its dependencies if `unloadDepends`
--- (an error without a manifest, or when it does not list the bundle). Returns false, except for exactly
--- "fonts.assetbundle", which gives true and stays loaded.
---@param abname string
---@param unloadAssets boolean
---@param unloadDepends boolean
---@return boolean
function WuzResourceController:UnloadAssetBundle(abname, unloadAssets, unloadDepends) end

--- Unloads, with their assets, the bundles it has loaded that `BattleLoadingBundles` does not name, then does
--- `BattlePostClearAssetBundle`.
function WuzResourceController:BattlePreClearAssetBundle() end

--- Runs a full script garbage collection and then unloads the assets that nothing uses.
function WuzResourceController:BattlePostClearAssetBundle() end

--- The template `assetname` itself, not a copy, from the bundle `abname` (loaded if need be); the name may leave out
--- its folders and extension. Nil, with an error logged, when either is missing.
---@param abname string
---@param assetname string
---@return SceneObject?
function WuzResourceController:LoadAsset(abname, assetname) end

--- The asset of the class `assettype` (a component or any class scripts know, with or without its namespace), or
--- nil; a missing bundle and an unknown class are errors.
---@param abname string
---@param assetname string
---@param assettype string
---@return HostObject?
function WuzResourceController:LoadAsset(abname, assetname, assettype) end

--- A new UI object "hero" under `parent` from the built-in "Spine/" .. resId .. "_SkeletonData", at the parent's
--- origin whatever `pos` says, playing "idle" in a loop. A missing skeleton is an error.
---@param resId integer
---@param parent Transform?
---@param pos Vec3
---@param scale number
---@return SceneObject
function WuzResourceController:CreateSkeletonGraphic(resId, parent, pos, scale) end

--- A new world skeleton object from the built-in skeleton data, playing "idle" in a loop if it has it. A missing
--- skeleton is an error.
---@param resId integer
---@return SceneObject
function WuzResourceController:LoadSkeletonByDataAsset(resId) end

--- A new world skeleton object built at a scale of 0.01 from the built-in "Spine/" .. resId files: ".json" or
--- ".txt", ".atlas.txt" or ".atlas", and ".png" or ".jpg". A missing file is an error.
---@param resId integer
---@return SceneObject
function WuzResourceController:LoadSkeletonByJsonFile(resId) end
