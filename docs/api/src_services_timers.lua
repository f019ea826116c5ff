---@meta
-- Written by mirelake-api; do not edit.

--- The unit of a timer's delay: 0 milliseconds, 1 seconds, 2 minutes, 3 hours, 4 days.
---@enum TimeUnit
TimeUnit = {
    Millisecond = 0,
    Second = 1,
    Minute = 2,
    Hour = 3,
    Day = 4,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value TimeUnit
---@return TimeUnit
function TimeUnit.IntToEnum(value) end

--- The scripts' timers. They follow the clock of the day, not the game's time, and run only inside `Update`, which
--- the scripts call once a frame.
---@class TimerSvc : HostObject
---@overload fun(): TimerSvc # A service that does nothing until `InitSvc`.
---@field Instance TimerSvc? # class-wide; The service `InitSvc` was last called on, or nil.
TimerSvc = {}

--- Makes this the `Instance` and starts its clock; calling it again drops all its tasks.
function TimerSvc:InitSvc() end

--- Runs each task that is due, the earliest first, once in a call: a task late by several delays catches up one run
--- a call. Tasks added meanwhile wait for the next call, and a call from inside a task, or before `InitSvc`, does
--- nothing.
function TimerSvc:Update() end

--- Calls `callback(id)` `delay` (in `timeUnit`, milliseconds by default) after now, and again one delay after each
--- due time, `count` times in all (1 by default; 0 or less repeats for ever). Returns the task's id, counting up
--- from 1 and not reused until the ids have come round. An error in the callback is dropped and the task goes on.
--- Before `InitSvc`, or with a `delay` that is not a number, it is an error.
---@param callback (fun(a: integer))?
---@param delay number math.huge for no limit
---@param timeUnit? TimeUnit
---@param count? integer math.huge for no limit
---@return integer
function TimerSvc:AddTimeTask(callback, delay, timeUnit, count) end

--- Removes the task `tid`, also from inside its own callback; an unknown id changes nothing.
---@param tid integer
function TimerSvc:DelTask(tid) end

--- Milliseconds since 1970-01-01 UTC, as of the last `InitSvc`, `AddTimeTask` or `Update`; 0 before `InitSvc`.
---@return number
function TimerSvc:GetNowTime() end
