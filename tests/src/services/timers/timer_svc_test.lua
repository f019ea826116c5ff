Test("tasks run only in Update, in their unit, and survive their errors in silence", function()
    local timers = TimerSvc()
    timers:Update()
    ExpectError("InitSvc", timers.AddTimeTask, timers, print, 1, 0, 1)
    timers:InitSvc()
    ExpectEqual(TimerSvc.Instance, timers)

    local ids, record = Recorder()
    local failing = timers:AddTimeTask(function(id) record(id) error("dropped") end, 0, 0, 2)
    Routine.WaitFrames(2)
    ExpectEqual(ids, {})
    for _ = 1, 3 do timers:Update() end
    ExpectEqual(ids, { failing, failing })

    for unit, milliseconds in pairs { [0] = 1, 1000, 60000, 3600000, 86400000 } do
        local ranAt
        timers:AddTimeTask(function() ranAt = timers:GetNowTime() end, 20 / milliseconds, unit, 1)
        local addedAt = timers:GetNowTime()
        WaitUntil(function() return timers:Update() or ranAt end)
        assert(ranAt - addedAt >= 19.99, unit)
    end
    ExpectNear(timers:GetNowTime() / 1000, os.time(), 30)
end)

Test("a callback may start the service over", function()
    local timers, calls, record = TimerSvc.Instance, Recorder()
    timers:AddTimeTask(function() record() timers:InitSvc() end, 0, 0, 0)
    timers:AddTimeTask(record, 0, 0, 0)
    for _ = 1, 2 do timers:Update() end
    ExpectEqual(calls, { true })
end)
