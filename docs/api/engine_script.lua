---@meta
-- Written by mirelake-api; do not edit.

---@class Event : HostObject
Event = {}

---@param f (fun())?
function Event:Add(f) end

---@param f (fun())?
function Event:Remove(f) end

function Event:Clear() end

---@class HostList : HostObject
HostList = {}

---@param value any
function HostList:Add(value) end

function HostList:Clear() end

---@return any
function HostList:ToTable() end

---@class HostObject
HostObject = {}

---@param a HostObject?
---@param b HostObject?
---@return boolean
function HostObject.op_Equality(a, b) end

---@param value any
---@return boolean
function HostObject.IsNull(value) end

---@class HostRoutine : HostObject
---@field finished boolean # read-only
HostRoutine = {}

function HostRoutine:Stop() end

---@class Looper
Looper = {}

---@param event string
---@param f (fun())?
function Looper.Add(event, f) end

---@param event string
---@param f (fun())?
function Looper.Remove(event, f) end

---@class Routine
Routine = {}

---@param f (fun())?
---@param ... any
---@return HostRoutine?
function Routine.Start(f, ...) end

---@param count? integer math.huge for no limit
function Routine.WaitFrames(count) end

---@param seconds number math.huge for no limit
function Routine.WaitSeconds(seconds) end

function Routine.WaitEndOfFrame() end

---@param hostRoutine HostRoutine
function Routine.Wait(hostRoutine) end
