---@meta
-- Written by mirelake-api; do not edit.

---@class GameMain : Component
---@field ListDontRelease HostList<SceneObject?>
---@field enum_WebUrl VersionType_Type
---@field ab_Lua_Base TextAsset?
---@field listFont HostList<Font?>
---@field listTMPFont HostList<SdfFont?>
---@field languageFont Font? # class-wide
---@field s_Instance GameMain? # class-wide
---@field s_Version integer # class-wide
---@field s_Res integer # class-wide
---@field s_ClientVersion integer # class-wide
---@field WebUrl string # class-wide
---@field initialize boolean # class-wide
---@field DebugMode E_DebugMode # class-wide
---@field isObb boolean # class-wide
---@field AppName string # class-wide, read-only
---@field AssetDir string # class-wide, read-only
---@field Instance GameMain? # class-wide, read-only
---@field FrameworkRoot string # class-wide, read-only
GameMain = {}
GameHost.GameMain = GameMain

---@param name string
---@return SceneObject?
function GameMain:GetGameObj_DontRelease(name) end

---@return LuaManager?
function GameMain.GetLuaManager() end

---@return ResourceManager?
function GameMain.GetResourceManager() end

---@return EffectManager?
function GameMain.GetEffectManager() end

---@return SoundManager?
function GameMain.GetSoundManager() end

---@class LuaHelper
LuaHelper = {}
GameHost.LuaHelper = LuaHelper

---@param classname string
---@return any
function LuaHelper.GetType(classname) end

---@class LuaManager : Component
---@field Instance LuaManager? # class-wide, read-only
LuaManager = {}
GameHost.LuaManager = LuaManager

---@return LuaManager?
function LuaManager.GetInstance() end

function LuaManager:InitStart() end

---@param filename string
function LuaManager:DoFile(filename) end

---@param scriptName string
---@return any[]?
function LuaManager:LuaDoFile(scriptName) end

---@param fileName string
function LuaManager:LuaDoFile_NetWork(fileName) end

---@param fileName string
---@return boolean
function LuaManager:CheckLuaFile(fileName) end

---@param funcName string
---@param ... any
---@return any[]?
function LuaManager:CallFunction(funcName, ...) end

---@param module string
---@param name string
---@param ... any
---@return any[]?
function LuaManager:LuaCall(module, name, ...) end

---@param module string
---@param func string
---@return any
function LuaManager:LuaGetFunction(module, func) end

---@param name string
---@return any
function LuaManager:LuaGetTable(name) end

---@param table any
function LuaManager:LuaReleaseTable(table) end

function LuaManager:LuaGC() end

function LuaManager:Close() end

---@class MonoEvent : Component
MonoEvent = {}

---@param func (fun())?
function MonoEvent:SetFixedUpdate(func) end

---@param func (fun())?
function MonoEvent:SetLateUpdate(func) end
