local frames = Routine.WaitFrames

--- A record of one kind, on a rectangle at (1, 2, 3) whose parent stands at (100, 100, 100).
local function stored(kind, fields, extra)
    local field = kind:sub(1, 1):lower() .. kind:sub(2) .. "Transition"
    fields.target, fields.duration, fields.ease = fields.target or ".", fields.duration or 0.08, "Linear"
    local components = { { type = kind .. "TransitionMono", [field] = fields }, { type = "Image" }, extra }
    local rect = Build({ components = components }, Build { position = { 100, 100, 100 } }.transform).transform
    rect.localPosition, rect.sizeDelta = Vec3(1, 2, 3), Vec2(50, 60)
    return rect:GetComponent(kind .. "TransitionMono")[field], rect
end

local function sliding(fields)
    fields.moveType, fields.destFloat = "LocalX", { value = 9 }
    local record, rect = stored("Move", fields)
    local events, note = Recorder()
    record.onStart:Add(function() note("start") end)
    record.onComplete:Add(function() note("complete") end)
    return record, rect, events
end

local function flags(record) return { record.isPlaying, record.finished } end

Test("every kind goes from its custom start towards its destination", function()
    local function v(...) return { value = select("#", ...) > 1 and { ... } or ... } end
    local function floats(fields) fields.initFloat, fields.destFloat = v(10), v(30) return fields end
    local function vectors(fields) fields.initVector3, fields.destVector3 = v(2, 4, 6), v(4, 8, 12) return fields end
    local cases = {
        { "Move", vectors { moveType = "Local" }, "localPosition", Vec3(3, 6, 9) },
        { "Move", vectors { moveType = "World" }, "position", Vec3(3, 6, 9) },
        { "Move", floats { moveType = "LocalY" }, "localPosition", Vec3(1, 20, 3) },
        { "Move", floats { moveType = "WorldZ" }, "position", Vec3(101, 102, 20) },
        { "Move", { moveType = "AnchorPos", initVector2 = v(2, 4), destVector2 = v(4, 8) }, "localPosition", Vec3(3, 6, 3) },
        { "Move", floats { moveType = "AnchorPosY" }, "anchoredPosition", Vec2(1, 20) },
        { "Move", vectors { moveType = "AnchorPos3D" }, "localPosition", Vec3(3, 6, 9) },
        { "Scale", vectors {}, "localScale", Vec3(3, 6, 9) },
        { "Scale", floats { scaleType = "Axis_Z" }, "localScale", Vec3(1, 1, 20) },
        { "RectSize", floats { sizeType = "Size_Y" }, "sizeDelta", Vec2(50, 20) },
        { "RectSize", { sizeType = "Size_XY", initValue = v(2, 4), destValue = v(4, 8) }, "sizeDelta", Vec2(3, 6) },
        { "Rotate", { InitVector3 = { 0, 0, 20 }, destVector3 = { 0, 0, 300 } }, "eulerAngles", Vec3(0, 0, 340) },
        { "Path", { space = "Local", path = { { 5, 2, 3 }, { 5, 10, 3 } } }, "localPosition", Vec3(5, 4, 3) },
    }
    frames(1) -- The first case of a script begins after the tweens have stepped.
    for index, case in ipairs(cases) do
        case[2].startValueType = "Custom"
        local record, rect = stored(case[1], case[2])
        record:Play()
        frames(2)
        ExpectNear(rect[case[3]], case[4], 0.01, index)
    end
end)

Test("a fade prefers the canvas group to the graphic", function()
    local function fade(extra)
        local record, rect = stored("Fade", { destValue = { value = 0.2 } }, extra)
        Routine.Wait(record:PlayUntilFinish())
        return rect
    end
    ExpectNear(fade():GetComponent("Image").color, Color(1, 1, 1, 0.2))
    local grouped = fade { type = "CanvasGroup" }
    ExpectNear({ grouped:GetComponent("CanvasGroup").alpha, grouped:GetComponent("Image").color.a }, { 0.2, 1 })
end)

Test("a play lasts as long as its length says", function()
    local record, rect, events = sliding { delay = 0.04, loop = "Loop_2", inverse = true }
    ExpectNear(record.length, 0.28)
    record:Play()
    ExpectEqual(rect.localPosition.x, 9)
    frames(13)
    ExpectEqual(events, { "start" })
    frames(1)
    ExpectEqual({ events, flags(record), rect.localPosition.x }, { { "start", "complete" }, { false, true }, 1 })
    record.loop = ELoop.Infinite
    ExpectNear(record.length, 0.12)
end)

Test("pause, resume and the two stops", function()
    local record, rect, events = sliding {}
    record:Play()
    frames(1)
    record:Pause()
    frames(2)
    record:Resume()
    frames(1)
    record:Stop(false)
    record:Resume()
    frames(4)
    ExpectNear({ events, flags(record), rect.localPosition.x }, { { "start" }, { false, false }, 5 })
    record:Play()
    record:Stop(true)
    record:Stop(true)
    record:Resume()
    ExpectEqual({ events, flags(record), rect.localPosition.x }, { { "start", "start", "complete" }, { false, true }, 9 })
end)

Test("a waiting play that is replaced ends without finishing the new one", function()
    local record, _, events = sliding {}
    local waiting = record:PlayUntilFinish()
    Routine.Start(function() Routine.Wait(waiting) end)
    record:Play()
    frames(2)
    ExpectEqual({ waiting.finished, flags(record) }, { true, { true, false } })
    frames(4)
    ExpectEqual(events, { "start", "start", "complete" })
end)

Test("with nothing to animate a play finishes at once", function()
    for _, spoil in ipairs {
        function(record) record.target = nil end,
        function(record) record.moveType = 99 end,
        function(record) record.target, record.moveType = Build {}.transform, MoveType.AnchorPos end,
    } do
        local record, _, events = sliding {}
        spoil(record)
        record:Play()
        Routine.Wait(record:PlayUntilFinish())
        ExpectEqual({ events, record.finished }, { { "start", "complete", "start", "complete" }, true })
    end
end)

Test("a script's own record plays once it has events and values", function()
    local donor, rect, events = sliding {}
    local record = UIFramework.Transition.MoveTransition()
    record.target, record.moveType = rect, MoveType.LocalY
    ExpectError("no onStart", record.Play, record)
    record.onStart, record.onComplete = donor.onStart, donor.onComplete
    ExpectError("lacks the record", record.Play, record)
    record.destFloat = donor.destFloat
    record:Play()
    record = nil
    collectgarbage()
    frames(2)
    ExpectEqual({ rect.localPosition.y, events[#events] }, { 9, "complete" })
end)

Test("a copy has its own record, target and stored listeners", function()
    local calls, note = Recorder()
    Panel = { Opened = note }
    local record, rect = sliding { onStart = { { call = "Panel.Opened" } }, onComplete = { { object = ".", active = false } } }
    local copy = SceneObject.Instantiate(rect.object, rect.parent)
    Routine.Wait(copy:GetComponent("MonoTransition"):PlayUntilFinish())
    ExpectEqual({ copy.transform.localPosition.x, copy.activeSelf, #calls }, { 9, false, 1 })
    ExpectEqual({ rect.localPosition.x, rect.object.activeSelf, record.finished }, { 1, true, false })
end)

Test("a play whose target is destroyed ends as a stop that finishes, in both forms", function()
    for _, waiting in ipairs { false, true } do
        local record, _, events = sliding {}
        record.target = Build { name = "doomed" }.transform
        local play = waiting and record:PlayUntilFinish()
        if play then Routine.Start(function() Routine.Wait(play) end) else record:Play() end
        frames(1)
        SceneObject.Destroy(record.target.object)
        frames(3)
        ExpectEqual({ events, flags(record) }, { { "start", "complete" }, { false, true } }, waiting)
    end
end)

Test("a tween killed from outside ends its play, and a stop still finishes nothing", function()
    local record, rect, events = sliding {}
    record:Play()
    frames(1)
    Tweens.Kill(rect)
    frames(1)
    ExpectEqual({ events, flags(record) }, { { "start", "complete" }, { false, true } })
    record:Play()
    record:Stop(false)
    Tweens.Kill(rect)
    record:Play()
    frames(1)
    ExpectEqual({ events, flags(record) }, { { "start", "complete", "start", "start" }, { true, false } })
end)
