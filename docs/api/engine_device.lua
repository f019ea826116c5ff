---@meta
-- Written by mirelake-api; do not edit.

---@class App
App = {}

---@param code? integer
function App.Quit(code) end

---@class Device
Device = {}

---@param latitude number
---@param longitude number
function Device.SetLocation(latitude, longitude) end

---@param degrees number
function Device.SetHeading(degrees) end

---@param file string
function Device.SetCameraFeed(file) end

---@param state Reachability?
function Device.SetReachability(state) end

---@class JavaObject : HostObject
JavaObject = {}

---@enum LocationStatus
LocationStatus = {
    Stopped = 0,
    Initializing = 1,
    Running = 2,
    Failed = 3,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value LocationStatus
---@return LocationStatus
function LocationStatus.IntToEnum(value) end

---@enum Reachability
Reachability = {
    NotReachable = 0,
    ViaCarrier = 1,
    ViaLocalNetwork = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value Reachability
---@return Reachability
function Reachability.IntToEnum(value) end

---@class Settings
Settings = {}

---@param key string
---@param default? integer
---@return integer
function Settings.GetInt(key, default) end

---@param key string
---@param default? number
---@return number
function Settings.GetFloat(key, default) end

---@param key string
---@param default? string
---@return string
function Settings.GetString(key, default) end

---@param key string
---@param value integer
function Settings.SetInt(key, value) end

---@param key string
---@param value number
function Settings.SetFloat(key, value) end

---@param key string
---@param value string
function Settings.SetString(key, value) end

---@param key string
---@return boolean
function Settings.HasKey(key) end

---@param key string
function Settings.DeleteKey(key) end

function Settings.Save() end
