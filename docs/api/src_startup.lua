---@meta
-- Written by mirelake-api; do not edit.

--- The start-up component of the first scene. When it starts it adds `LuaManager`, `SoundManager`,
--- `ResourceManager`, `EffectManager` and `ThreadNewManager` to its own object, and at the end of the first frame
--- opens the base script bundle and runs "Main.lua". In resource modes 1 and 3 a start without a base script bundle
--- (neither a newer downloaded one nor `ab_Lua_Base`) is logged and quits the host with status 1, as does a start
--- whose scripts fail. A second `GameMain` destroys its own object.
---@class GameMain : Component
---@field ListDontRelease HostList<SceneObject?> # A host list of objects that stay across scene changes; those in it when the component awakes are kept, later additions only listed. Destroyed entries read as nil.
---@field enum_WebUrl VersionType_Type # The build kind (a `VersionType_Type`, `Run_Android` by default), which chooses `WebUrl` when the component starts.
---@field ab_Lua_Base TextAsset? # The embedded base script bundle, as a text asset of its bytes; used unless a newer one has been downloaded.
---@field listFont HostList<Font?> # A host list of the game's fonts, which `ResourceManager:GetGameFont` searches by name.
---@field listTMPFont HostList<SdfFont?> # A host list of the game's distance-field fonts, whose glyphs `ResourceManager:ClearTMPFontData` forgets.
---@field languageFont Font? # class-wide; The font that `Util.RefreshTextFont` gives texts; nil at first.
---@field s_Instance GameMain? # class-wide; The first `GameMain`, set when it awakes, a step before `Instance`.
---@field s_Version integer # class-wide; 1; for the scripts' own use.
---@field s_Res integer # class-wide; 1; for the scripts' own use.
---@field s_ClientVersion integer # class-wide; The client version, 100010. A downloaded base script bundle is used only when its stored version is greater; the resource server's folders are named after the value at start-up, and later changes do not reach them.
---@field WebUrl string # class-wide; The resource server's folder for this build, ending in "/": the setting "serverRoot" (https://localhost by default; https or a loopback host only), "/tesvok_res/", "run_android_" or "res_ios_" by the build kind, the client version, "_dev" for a development kind, and "/". Empty until `GameMain` starts; it is "Invalid" for the build kind `Invalid`.
---@field initialize boolean # class-wide; False by default; while it is false `EffectManager` plays no tap effect under touches.
---@field DebugMode E_DebugMode # class-wide; The resource mode that `--mode` gave (an `E_DebugMode`: 0 files, 1 local bundles, 2 the package's bundles, 3 the resource server's); the host reads it wherever it loads, so changing it changes where later loads look.
---@field isObb boolean # class-wide; True; for the scripts' own use.
---@field AppName string # class-wide, read-only; "GameHost".
---@field AssetDir string # class-wide, read-only; "StreamingAssets".
---@field Instance GameMain? # class-wide, read-only; The `GameMain` once it has started, else nil.
---@field FrameworkRoot string # class-wide, read-only; The application's data folder and "/GameHost".
GameMain = {}
GameHost.GameMain = GameMain

--- The first live object in `ListDontRelease` named `name`, or nil.
---@param name string
---@return SceneObject?
function GameMain:GetGameObj_DontRelease(name) end

--- `LuaManager.Instance`, or nil.
---@return LuaManager?
function GameMain.GetLuaManager() end

--- `ResourceManager.Instance`, or nil.
---@return ResourceManager?
function GameMain.GetResourceManager() end

--- `EffectManager.Instance`, or nil.
---@return EffectManager?
function GameMain.GetEffectManager() end

--- `SoundManager.Instance`, or nil.
---@return SoundManager?
function GameMain.GetSoundManager() end

--- Looks up the host's classes by name.
---@class LuaHelper
LuaHelper = {}
GameHost.LuaHelper = LuaHelper

--- The class table of the game's own class of that full name, as this reference gives it
--- ("GameHost.ResourceManager", but "NetWork", which has no namespace); nil for an engine class, a wrong namespace
--- or a name there is none of.
---@param classname string
---@return any
function LuaHelper.GetType(classname) end

--- Owns the one Lua state, from its component's creation until `Close`; a second one destroys its own object at
--- once. Scripts are found by the resource mode: in mode 0 in the game's script folders, otherwise in the base
--- script bundle, the writable root, "ab_lua" and "ab_config", in that order.
---@class LuaManager : Component
---@field Instance LuaManager? # class-wide, read-only; The one `LuaManager`, or nil.
LuaManager = {}
GameHost.LuaManager = LuaManager

--- The same as `Instance`.
---@return LuaManager?
function LuaManager.GetInstance() end

--- Runs "Main.lua" and its global function `Main` (if there is one), then starts the looper that drives `Looper` and
--- the routines. A missing or failing script, a failing `Main` and a closed state are errors. The host calls it at
--- start-up.
function LuaManager:InitStart() end

--- Runs the script `filename` (".lua" may be left out), and returns nothing. A missing or failing script is an
--- error; once the state is closed it does nothing.
---@param filename string
function LuaManager:DoFile(filename) end

--- Runs the script `scriptName` and returns its results as a plain array; nil once the state is closed. A missing or
--- failing script is an error.
---@param scriptName string
---@return any[]?
function LuaManager:LuaDoFile(scriptName) end

--- The same as `DoFile`; a script saved in the writable root is found there.
---@param fileName string
function LuaManager:LuaDoFile_NetWork(fileName) end

--- Whether `DoFile` would find the script; logs nothing.
---@param fileName string
---@return boolean
function LuaManager:CheckLuaFile(fileName) end

--- Calls the global function of the dotted name `funcName` ("Net.Proto.Send"), looked up anew each time, and returns
--- its results as a plain array. Nil when the function is missing (a warning in the log), when it fails (logged with
--- its traceback) and once the state is closed.
---@param funcName string
---@param ... any
---@return any[]?
function LuaManager:CallFunction(funcName, ...) end

--- The same as `CallFunction(module .. "." .. name, ...)`, without a warning for a missing function.
---@param module string
---@param name string
---@param ... any
---@return any[]?
function LuaManager:LuaCall(module, name, ...) end

--- The function `module`.`func`, or nil when that is missing or no function.
---@param module string
---@param func string
---@return any
function LuaManager:LuaGetFunction(module, func) end

--- The table of the dotted global name `name`, or nil when that is missing or no table.
---@param name string
---@return any
function LuaManager:LuaGetTable(name) end

--- Does nothing: a table is freed once nothing refers to it.
---@param table any
function LuaManager:LuaReleaseTable(table) end

--- Runs a full garbage collection, which also reclaims the host objects that only unreachable script values held.
function LuaManager:LuaGC() end

--- Stops the looper and this component's routines, and closes the Lua state for good: later calls into scripts give
--- nil. Destroying the component does it too.
function LuaManager:Close() end

--- Hands its object's physics step and late step to two script callbacks.
---@class MonoEvent : Component
MonoEvent = {}

--- `func()` runs at each physics step, in place of any earlier one; nil stops it.
---@param func (fun())?
function MonoEvent:SetFixedUpdate(func) end

--- `func()` runs at each late step of a frame, after every update, in place of any earlier one; nil stops it.
---@param func (fun())?
function MonoEvent:SetLateUpdate(func) end
