---@meta
-- Written by mirelake-api; do not edit.

--- Listeners of something that happens, called on the main thread in the order they were added, with what its type
--- says. A listener may add and remove listeners: a removed one is not called again, an added one from the next time
--- on.
---@class Event<F> : HostObject
Event = {}

--- Adds `f` as a listener; nil adds nothing.
---@param f F
function Event:Add(f) end

--- Removes the first listener that is `f`; one that is not there is no error.
---@param f F
function Event:Remove(f) end

--- Removes every listener, the host's own included.
function Event:Clear() end

--- A live view of a list that the host keeps, counted from 1: `#list`, `list[i]` (nil outside it), `list[i] = v` (an
--- error outside it). It is userdata: `ipairs` and `pairs` take only plain tables, so walk `list:ToTable()` or count
--- to `#list`.
---@class HostList<T> : HostObject
---@field [integer] T
---@operator len: integer
HostList = {}

--- Appends `value`, checked as the list's element type.
---@param value any
function HostList:Add(value) end

--- Empties the list.
function HostList:Clear() end

--- A plain array of the elements as they are now; it does not follow later changes.
---@return any
function HostList:ToTable() end

--- What every object of the host is: one Lua value for each, and a destroyed one reads as null.
---@class HostObject
HostObject = {}

--- Whether `a` and `b` are the same object; nil and a destroyed object are equal.
---@param a HostObject?
---@param b HostObject?
---@return boolean
function HostObject.op_Equality(a, b) end

--- True for nil and for a destroyed object; a global of its own.
---@param value any
---@return boolean
function IsNull(value) end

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
