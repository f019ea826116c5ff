---@meta
-- Written by mirelake-api; do not edit.

--- The running program.
---@class App
App = {}

--- Ends the program after this frame, with the exit code `code` (0 by default); the first call's code counts.
---@param code? integer
function App.Quit(code) end

--- Stands in for the handset's sensors and network where there are none, as on a desktop; what is set here is what
--- the host then reads.
---@class Device
Device = {}

--- The place that the location service reports once it runs, in WGS-84 degrees; until then a started service stays
--- `Initializing`. A place off the globe is an error.
---@param latitude number
---@param longitude number
function Device.SetLocation(latitude, longitude) end

--- The compass reading once the compass is on: true and magnetic heading alike, in degrees clockwise from north,
--- read in [0, 360). A number that is not finite is an error.
---@param degrees number
function Device.SetHeading(degrees) end

--- A picture or video file that stands for the camera, as image tracking sees it; a relative path starts at the game
--- folder, and "" takes the feed away. A missing file is an error.
---@param file string
function Device.SetCameraFeed(file) end

--- What the network's reachability reads from now on, in place of what the network interfaces say; nil goes back to
--- them.
---@param state Reachability?
function Device.SetReachability(state) end

--- An object or a class of the Java side on Android, kept alive for as long as it is held.
---@class JavaObject : HostObject
JavaObject = {}

--- The state of the location service: `Stopped`, `Initializing` (started, with no reading yet), `Running` or
--- `Failed`.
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

--- How the network can be reached: `NotReachable`, `ViaCarrier` (a mobile network) or `ViaLocalNetwork` (Wi-Fi or a
--- cable).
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

--- Stored settings: integers, floats and texts by key, kept from one run to the next. Each write reaches the disk at
--- once and survives a killed process; a write that fails, as on a full disk, is a warning, and what was set is kept
--- and written later. A key that holds another type reads as absent. A damaged store is logged and kept aside as
--- ".damaged", and the settings start empty.
---@class Settings
Settings = {}

--- The integer stored under `key`, or `default` (0 unless given).
---@param key string
---@param default? integer
---@return integer
function Settings.GetInt(key, default) end

--- The float stored under `key`, or `default` (0 unless given).
---@param key string
---@param default? number
---@return number
function Settings.GetFloat(key, default) end

--- The text stored under `key`, or `default` ("" unless given).
---@param key string
---@param default? string
---@return string
function Settings.GetString(key, default) end

--- Stores a 32-bit integer under `key`, in place of what was there.
---@param key string
---@param value integer
function Settings.SetInt(key, value) end

--- Stores a float under `key`, in place of what was there.
---@param key string
---@param value number
function Settings.SetFloat(key, value) end

--- Stores a text under `key`, in place of what was there.
---@param key string
---@param value string
function Settings.SetString(key, value) end

--- Whether anything is stored under `key`, of whatever type.
---@param key string
---@return boolean
function Settings.HasKey(key) end

--- Removes what is stored under `key`; nothing there is no error.
---@param key string
function Settings.DeleteKey(key) end

--- Waits for the disk, so that what was set survives a loss of power as well.
function Settings.Save() end
