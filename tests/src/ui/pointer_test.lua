local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

local function Pad(class, children) return UI.Put(0, 0, 400, 400, { { type = "Image" }, { type = class } }, children):GetComponent(class) end

Test("UIEvent raises each kind in order, with what is added meanwhile", function()
    local events, heard = Pad("UIEvent"), {}
    local function Note(kind) return function() if heard[#heard] ~= kind then heard[#heard + 1] = kind end end end
    for _, kind in ipairs { "PointerDown", "PointerUp", "PointerClick", "Drag", "EndDrag" } do events["Add" .. kind](events, Note(kind)) end
    events:AddPointerDown(function() events:AddPointerDown(Note("late")) end)
    events:AddPointerUp(error)
    events:RemovePointerUp(error)
    UI.Drag(10, 10, 200, 10)
    ExpectEqual(heard, { "PointerDown", "late", "Drag", "PointerUp", "PointerClick", "EndDrag" })
end)

Test("UIEvent stops a walk that never ends, and says where", function()
    local events = Pad("UIEvent")
    events.object.name = "endless"
    local calls = 0
    local function again() calls = calls + 1 events:AddPointerClick(again) end
    events:AddPointerClick(again)
    events:OnPointerClick(PointerEventData())
    ExpectEqual(calls, 1001)
    ExpectLog("endless", 1)
end)

Test("a click is passed on to each object at most once", function()
    local order, record = Recorder()
    for _, name in ipairs { "bottom", "middle", "top" } do
        local events = Pad("UIEvent", name == "top" and { UI.Box(0, 0, 50, 50, { { type = "Image" } }) } or nil)
        events.isPenetrate = true
        events:AddPointerClick(function() record(name) end)
        if name == "middle" then events.object:AddComponent("UIEvent").isPenetrate = true end
    end
    UI.Tap(10, 10)
    ExpectEqual(order, { "top", "middle", "bottom" })
end)

Test("PointEvent adds up short moves, and measures a pinch from its start", function()
    local pad = Pad("PointEvent")
    local moves, moved = Recorder()
    pad:SetOnPointerMove_Action(function(_, x) moved(x) end, 5)
    local data = PointerEventData()
    pad:OnPointerDown(data)
    for _, x in ipairs { 4, 5, 9, 11 } do
        data.position = Vec2(x, 0)
        pad:OnDrag(data)
    end
    ExpectEqual(moves, { 5, 11 })

    local pinches, pinched = Recorder()
    pad:SetDoubleMove_Action(function(_, change) pinched(change) end)
    Input.Press(100, 50, 0)
    Input.Press(300, 50, 1)
    for _, x in ipairs { 360, 362, 250 } do
        Routine.WaitFrames(2)
        Input.Move(x, 50, 1)
    end
    Routine.WaitFrames(2)
    Input.Release(100, 50, 0)
    Input.Release(250, 50, 1)
    ExpectEqual({ pinches, #moves }, { { -60, 50 }, 2 })
end)

Test("a long press repeats, and starts again with each press", function()
    for _, case in ipairs { { -1, { 1, 2, 1, 2 } }, { 0.19, { 1, 2, 3, 1, 2, 3 } } } do
        local reports, record = Recorder()
        Pad("PointEvent"):AddLongPressEvent(0.5, case[1], function(count, x) record(count + x - 7) end)
        for _ = 1, 2 do
            Input.Press(7, 7)
            Routine.WaitSeconds(1.2)
            Input.Release(7, 7)
            Routine.WaitFrames(2)
        end
        ExpectEqual(reports, case[2])
    end
end)

Test("OnPressTool gives a click or a press, never both", function()
    local heard, record = Recorder()
    Shop = { Open = function() record("stored") end }
    local stored = { type = "OnPressTool", onClick = { { call = "Shop.Open" } } }
    local tool = UI.Put(0, 0, 400, 400, { { type = "Image" }, stored }):GetComponent("OnPressTool")
    tool:AddClickListener(error)
    tool:AddClickListener(function() record("click") end):Add(function() record("too") end)
    tool:AddPressListener(function() record("press") end)
    for _, seconds in ipairs { 1.5, 2.5 } do
        Input.Press(7, 7)
        Routine.WaitSeconds(seconds)
        Input.Release(7, 7)
        Routine.WaitFrames(2)
    end
    ExpectEqual(heard, { "stored", "click", "too", "press" })
end)

Test("PEListener forwards its index and 2D contacts; OnPointerClickEvent sets its flag", function()
    local heard, record = Recorder()
    local listener = Pad("PEListener")
    listener.index, listener.onClick, listener.onTrigger = 4, function(data, index) record(data.position.x, index) end, record
    listener.object:AddComponent("OnPointerClickEvent")
    UI.Tap(9, 9)
    assert(OnPointerClickEvent.clickState)
    listener.object:AddComponent("BoxCollider2D").isTrigger = true
    local other = Build({ components = { { type = "BoxCollider2D" } } }):GetComponent("BoxCollider2D")
    Routine.WaitFrames(3)
    ExpectEqual(heard, { { 9, 4 }, other })
end)
