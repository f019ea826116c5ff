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
---@field [integer] T # The element at an index from 1 to `#list`.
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

--- One run of a routine, to stop it or wait for it. Dropping it does not stop the routine.
---@class HostRoutine : HostObject
---@field finished boolean # read-only; True after its end, an error or `Stop`.
HostRoutine = {}

--- Ends it where it waits, with the routines it waits for that it started; stopping a finished one does nothing.
--- From inside itself, it ends at its next wait.
function HostRoutine:Stop() end

--- Functions called every frame, with no arguments, in the order they were added.
---@class Looper
Looper = {}

--- Calls `f` from now on at each "update" (once a frame, among the components' `Update`s, before routines resume),
--- "lateUpdate" (once a frame, after routines and tweens, before drawing) or "fixedUpdate" (once per 0.02 s of game
--- time, before "update": none, one or several times a frame). Another name is an error.
---@param event string
---@param f (fun())?
function Looper.Add(event, f) end

--- Stops calling `f` at that event; one that was not added is no error.
---@param event string
---@param f (fun())?
function Looper.Remove(event, f) end

--- Functions that run across frames. The waits below may only be called from the function given to `Routine.Start`
--- itself (not from a coroutine of its own); elsewhere they are an error.
---@class Routine
Routine = {}

--- Runs `f(...)` as a routine and returns its `HostRoutine`. Its first step runs at once, up to its first wait or
--- its end, before `Start` returns; each wait resumes in the frame's routine step, after the components' `Update`.
--- An error in it is logged and ends it. A plain `coroutine.yield()` waits until the next routine step.
---@param f (fun())?
---@param ... any
---@return HostRoutine?
function Routine.Start(f, ...) end

--- Waits `count` frames (1 by default; less than 1 counts as 1), resuming in the routine step of that frame.
---@param count? integer math.huge for no limit
function Routine.WaitFrames(count) end

--- Waits until `seconds` of game time (scaled by `Time.timeScale`) have passed, and at least until the next frame's
--- routine step.
---@param seconds number math.huge for no limit
function Routine.WaitSeconds(seconds) end

--- Waits until the frame has been drawn; called from that same point, until the next frame's.
function Routine.WaitEndOfFrame() end

--- Waits for another routine's end. When it ends by itself (an error included) this one goes on at once; when it is
--- stopped, at the next routine step; when it has ended already, without waiting. Waiting for itself is an error.
---@param hostRoutine HostRoutine
function Routine.Wait(hostRoutine) end
