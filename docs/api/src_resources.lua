---@meta
-- Written by mirelake-api; do not edit.

---@class DownData : HostObject
---@overload fun(): DownData
---@field fileName string
---@field urlFile string
---@field saveFile string
---@field lv integer
---@field showLoading boolean
---@field assetData_P string
---@field assetData_V string
---@field callBack (fun(a: string, b: string))?
---@field listCallBack HostList<(fun(a: string, b: string))?>
DownData = {}
GameHost.DownData = DownData

function DownData:AddEvent() end

---@class GetResData : HostObject
---@overload fun(): GetResData
---@overload fun(path: string, callBack: (fun(a: number))?): GetResData
---@field str_path string
---@field act_callBack (fun(a: number))?
GetResData = {}

---@class ResourceManager : Component
---@field Instance ResourceManager? # class-wide, read-only
---@field s_ResourceManager ResourceManager? # class-wide
---@field s_luaPaths_Base HostList<string> # class-wide
---@field s_luaPaths HostList<string> # class-wide
---@field s_configPaths HostList<string> # class-wide
---@field s_AB_Lua string # class-wide
---@field s_AB_Lua_Base string # class-wide
---@field s_AB_Config string # class-wide
---@field s_AB_Scene string # class-wide
---@field s_AB_Role string # class-wide
---@field s_AB_Obb string # class-wide
---@field s_AB_Res string # class-wide
---@field ab_LoadABCountMax integer # class-wide
---@field isSimulateNetworkLoading boolean # class-wide
---@field simulateNetworkLoadingMinTime number # class-wide
---@field simulateNetworkLoadingMaxTime number # class-wide
---@field SaveRes_CountMax integer # class-wide
---@field GetResSize_CountMax integer # class-wide
---@field LanguageRes HostList<string> # class-wide
---@field s_dicLanguageAtlas table<integer, string[]> # class-wide
---@field s_listCurLanguageAtlas HostList<string> # class-wide
ResourceManager = {}
GameHost.ResourceManager = ResourceManager

---@return ResourceManager?
function ResourceManager.GetInstance() end

function ResourceManager:Initialize() end

function ResourceManager:Init_AB_Resource() end

---@param fileName string
---@param isAsync boolean
---@param callBack (fun(a: AssetBundle?, b: string))?
function ResourceManager:Load_AB(fileName, isAsync, callBack) end

---@param abName string
---@param time integer
---@param localData integer
---@param isAsync boolean
---@param callBack (fun(a: AssetBundle?))?
---@param progress (fun(a: number))?
---@return AssetBundle?
function ResourceManager:Load_LocalAB(abName, time, localData, isAsync, callBack, progress) end

---@param count integer math.huge for no limit
function ResourceManager:SetLoadABCountMax(count) end

---@param abName string
---@return boolean
function ResourceManager:HasABFile(abName) end

---@param filePath string
---@return boolean
function ResourceManager:HasFile(filePath) end

---@param filePath string
function ResourceManager:DeleteFile(filePath) end

---@param name string
function ResourceManager:AddAB_Always(name) end

---@param fileName string
function ResourceManager:UnloadRes_Single(fileName) end

function ResourceManager:UnloadRes() end

---@param path string
function ResourceManager:SetAsset_DontRelease(path) end

function ResourceManager:GC_Game() end

---@param path string
---@param data string
---@param callBack (fun())?
function ResourceManager.SaveRes_AddSaveData(path, data, callBack) end

---@param v integer math.huge for no limit
function ResourceManager.SaveRes_SetMax(v) end

---@param job SaveResData
function ResourceManager.SaveRes_LocalDownload(job) end

---@param job SaveResData
---@return HostRoutine?
function ResourceManager.SaveRes_LocalDownload_Task(job) end

---@param filepath string
---@param content string
function ResourceManager.SaveRes_String(filepath, content) end

---@param strData string
function ResourceManager:SetVersionData(strData) end

---@return userdata?
function ResourceManager:GetVersionData() end

function ResourceManager:StartLoadSelf_F() end

---@return boolean
function ResourceManager:isDownAB_Slef_F_Over() end

function ResourceManager:StartLoadSelf_B() end

---@return boolean
function ResourceManager:isDownAB_Slef_B_Over() end

---@param fileName string
---@param load boolean
---@param lv integer
---@param callBack (fun(a: string, b: AssetBundle?))?
function ResourceManager:LoadRes_NetAB(fileName, load, lv, callBack) end

---@param AbName string
---@return string
function ResourceManager:ABPathName(AbName) end

---@param path string
---@param savePath string
---@param callBack (fun(a: string?))?
function ResourceManager:LoadRes_NetWork(path, savePath, callBack) end

---@param path string
---@param callBack (fun())?
function ResourceManager:LoadLua_Local(path, callBack) end

---@param path string
---@param callBack (fun())?
function ResourceManager:LoadLua_NetWork(path, callBack) end

---@param path string
---@param callBack (fun(a: string))?
function ResourceManager:LoadNet_Text(path, callBack) end

---@param resPath string
---@param callBack (fun(a: number))?
function ResourceManager.GetResSize(resPath, callBack) end

---@param resPath string
---@param callBack (fun(a: number))?
function ResourceManager:GetResSize(resPath, callBack) end

---@param v integer math.huge for no limit
function ResourceManager.GetResSize_SetMax(v) end

---@param v integer math.huge for no limit
function ResourceManager:GetResSize_SetMax(v) end

---@param query GetResData
---@return HostRoutine?
function ResourceManager.GetResSize_Task(query) end

---@param query GetResData
---@return HostRoutine?
function ResourceManager:GetResSize_Task(query) end

---@param resId string|integer
---@return SkeletonData?
function ResourceManager:GetSkeletonDataAsset(resId) end

---@param resId string|integer
---@param callBack (fun(a: SkeletonData?))?
function ResourceManager:GetSkeletonDataAsset_Async(resId, callBack) end

---@param resId string|integer
---@param parent Transform?
---@param pos Vec3
---@param scale number
---@param animationName string
---@return SceneObject?
function ResourceManager:CreateSkeletonGraphic(resId, parent, pos, scale, animationName) end

---@param resId string|integer
---@param parent Transform?
---@param pos Vec3
---@param scale number
---@param animationName string
---@param callBack (fun(a: SceneObject?))?
function ResourceManager:CreateSkeletonGraphic_Async(resId, parent, pos, scale, animationName, callBack) end

---@param resId string|integer
---@param target Transform
---@param scale number
---@param animationName string
---@return SkeletonGraphic?
function ResourceManager:CreateSkeletonGraphicForSelf(resId, target, scale, animationName) end

---@param resId string|integer
---@param target Transform
---@param scale number
---@param animationName string
---@param callBack (fun(a: SkeletonGraphic?))?
function ResourceManager:CreateSkeletonGraphicForSelf_Async(resId, target, scale, animationName, callBack) end

---@param path string
---@return SceneObject?
function ResourceManager:LoadGameObject(path) end

---@param fileName string
---@param callBack (fun(a: SceneObject?))?
function ResourceManager:LoadGameObject_Async(fileName, callBack) end

---@param path string
---@return Shader?
function ResourceManager:LoadShader(path) end

---@param path string
---@return Material?
function ResourceManager:LoadMaterial(path) end

---@param path string
---@param func (fun(a: Material?))?
function ResourceManager:LoadMaterial_Async(path, func) end

---@param path string
---@return TextAsset?
function ResourceManager:LoadTextAsset(path) end

---@param path string
---@return string
function ResourceManager:LoadText(path) end

---@param path string
---@return string
function ResourceManager:LoadXml(path) end

---@param imagePath string
---@param ex string
---@return Texture?
function ResourceManager:LoadTexture(imagePath, ex) end

---@param imagePath string
---@param ex string
---@param callBack (fun(a: Texture?))?
---@param isNet? boolean
function ResourceManager:LoadTexture_Async(imagePath, ex, callBack, isNet) end

---@param path string
---@return Font?
function ResourceManager:LoadFont(path) end

---@param strFont string
---@return Font?
function ResourceManager:GetGameFont(strFont) end

---@param path string
---@return SdfFont?
function ResourceManager:Load_TMP_FontAsset(path) end

---@param path string
---@return TextSpriteAsset?
function ResourceManager:Load_TMP_SpriteAsset(path) end

---@param name string
---@return SdfFont?
function ResourceManager:LoadTMPFont(name) end

---@param name string
---@param callBack (fun(a: SdfFont?))?
function ResourceManager:LoadTMPFont_Async(name, callBack) end

function ResourceManager:ClearTMPFontData() end

---@param imagePath string
---@return Sprite?
function ResourceManager:LoadSprite(imagePath) end

---@param imagePath string
---@param callBack (fun(a: Sprite?))?
---@param isNet? boolean
function ResourceManager:LoadSprite_Async(imagePath, callBack, isNet) end

---@param imagePath string
---@param callBack (fun(a: Sprite?))?
function ResourceManager:LoadSprite_Async_Alone(imagePath, callBack) end

---@param image Image?
---@param imagePath string
---@return boolean
function ResourceManager:LoadSpriteImage(image, imagePath) end

---@param image SpriteRenderer?
---@param imagePath string
---@return boolean
function ResourceManager:LoadSpriteImage(image, imagePath) end

---@param image Image?
---@param imagePath string
---@param callBack (fun(a: boolean))?
---@param isNet? boolean
function ResourceManager:LoadSpriteImage_Async(image, imagePath, callBack, isNet) end

---@param image Image
---@param imagePath string
---@param fontType string
function ResourceManager:LoadSpriteImage_Font(image, imagePath, fontType) end

function ResourceManager:CheckSpriteAtlas() end

function ResourceManager:InitSpriteAtlas() end

---@param path string
function ResourceManager:AddSpriteAtla(path) end

---@param path string
---@return Sprite?
function ResourceManager:GetSpriteByAtlas(path) end

---@return table<integer, string[]>
function ResourceManager:GetLanguageAtlas() end

---@param name string
---@return AudioClip?
function ResourceManager:LoadAudioClip(name) end

---@param assetName string
---@param func (fun(a: AudioClip?))?
function ResourceManager:AsyncLoadAudioClip(assetName, func) end

---@param name string
---@return VideoClip?
function ResourceManager:LoadVideoClip(name) end

---@param assetName string
---@param func (fun(a: VideoClip?))?
function ResourceManager:AsyncLoadVideoClip(assetName, func) end

---@param assetName string
---@param func (fun(a: VideoClip?))?
function ResourceManager:LoadVideoClip_Async(assetName, func) end

---@param name string
---@param add? boolean
function ResourceManager:SceneLoadByName(name, add) end

---@param sceneName string
---@param progress (fun(a: number))?
---@param callBack (fun())?
---@param add? boolean
function ResourceManager:SceneLoadByName_Async(sceneName, progress, callBack, add) end

---@param sceneName string
---@param progress (fun(a: number))?
---@param callBack (fun())?
function ResourceManager:SceneUnloadByName_Async(sceneName, progress, callBack) end

---@class SaveResData : HostObject
---@overload fun(): SaveResData
---@overload fun(path: string, data: string, callBack: (fun())?): SaveResData
---@field str_path string
---@field byte_Data string
---@field act_callBack (fun())?
SaveResData = {}

---@class ThreadNewManager : Component
---@field Instance ThreadNewManager? # class-wide, read-only
ThreadNewManager = {}
GameHost.ThreadNewManager = ThreadNewManager

---@param job DownData
function ThreadNewManager:AddEvent(job) end

---@param jobs (DownData?)[]
function ThreadNewManager:AddEvent(jobs) end

---@param lv integer
function ThreadNewManager:RemoveEvent(lv) end

---@param v integer math.huge for no limit
function ThreadNewManager:SetDownFileMax(v) end

---@return number
function ThreadNewManager:GetDownValue() end

function ThreadNewManager:ResetDownValue() end

---@return integer
function ThreadNewManager:GetDownCount() end

---@class WuzResourceController : Component
---@field Instance WuzResourceController? # class-wide, read-only
---@field IsApplePlatform boolean # class-wide, read-only
---@field DataPath string # class-wide, read-only
---@field StreamingAssetsPath string # class-wide, read-only
---@field DebugLevel integer # class-wide
---@field BattleLoadingBundles HostList<string>
WuzResourceController = {}

---@param folder string
---@return string
function WuzResourceController.GetDataPath(folder) end

---@param name string
---@return string
function WuzResourceController.LuaPath(name) end

---@param path string
---@param text string
function WuzResourceController.WriteAllText(path, text) end

---@param path string
---@return string
function WuzResourceController.ReadAllText(path) end

---@param file string
---@return string
function WuzResourceController.GetFileMD5(file) end

---@param prefeb SceneObject
---@param cameraGO SceneObject
---@param pos Vec3
---@param scale Vec3
---@param isLocalPos boolean
---@return SceneObject
function WuzResourceController.CreateParticle(prefeb, cameraGO, pos, scale, isLocalPos) end

function WuzResourceController:InitBundleDependencies() end

---@param abname string
---@return AssetBundle?
function WuzResourceController:LoadAssetBundle(abname) end

---@param abname string
---@param unloadAssets boolean
---@param unloadDepends boolean
---@return boolean
function WuzResourceController:UnloadAssetBundle(abname, unloadAssets, unloadDepends) end

function WuzResourceController:BattlePreClearAssetBundle() end

function WuzResourceController:BattlePostClearAssetBundle() end

---@param abname string
---@param assetname string
---@return SceneObject?
function WuzResourceController:LoadAsset(abname, assetname) end

---@param abname string
---@param assetname string
---@param assettype string
---@return HostObject?
function WuzResourceController:LoadAsset(abname, assetname, assettype) end

---@param resId integer
---@param parent Transform?
---@param pos Vec3
---@param scale number
---@return SceneObject
function WuzResourceController:CreateSkeletonGraphic(resId, parent, pos, scale) end

---@param resId integer
---@return SceneObject
function WuzResourceController:LoadSkeletonByDataAsset(resId) end

---@param resId integer
---@return SceneObject
function WuzResourceController:LoadSkeletonByJsonFile(resId) end
