---@meta
-- Written by mirelake-api; do not edit.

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

---@class TimerSvc : HostObject
---@overload fun(): TimerSvc
---@field Instance TimerSvc? # class-wide
TimerSvc = {}

function TimerSvc:InitSvc() end

function TimerSvc:Update() end

---@param callback (fun(a: integer))?
---@param delay number math.huge for no limit
---@param timeUnit? TimeUnit
---@param count? integer math.huge for no limit
---@return integer
function TimerSvc:AddTimeTask(callback, delay, timeUnit, count) end

---@param tid integer
function TimerSvc:DelTask(tid) end

---@return number
function TimerSvc:GetNowTime() end
