local UI = dofile(Testing.SourcePath("tests/src/ui/scroll/lists.lua"))
local Shown, ScrollTo, Take = UI.Shown, UI.ScrollTo, UI.Take

--- A vertical view of cells 50 by 40, and the list of the numbers that it fills.
local function View(fields, ...)
    local component = { type = "UICircularScrollView", m_Direction = "Vertical" }
    for name, value in pairs(fields or {}) do component[name] = value end
    local view, content = UI.List(component, { UI.Hung("Cell", 50, 40, { { type = "Image" } }) }, { UI.Hung("First", 1, 1), UI.Hung("End", 1, 1) })
    local filled = {}
    view:Init(function(_, number) filled[#filled + 1] = number end, ...)
    return view, content, filled
end

Test("cells are laid out in lines, and only those that touch the view hold an object", function()
    for _, case in ipairs {
        { { m_Row = 2, m_Spacing = 10 }, shown = 6, size = Vec2(200, 550), fourth = Vec2(60, -50) },
        { { m_Row = 2, m_Spacing = 10, m_Direction = "Horizontal" }, shown = 8, size = Vec2(660, 100), fourth = Vec2(60, -50) },
        { { m_Row = 0, m_Direction = "Horizontal" }, shown = 5, size = Vec2(1050, 100), fourth = Vec2(150, 0) },
        { { m_Row = 0, m_Spacing = 3 }, shown = 9, size = Vec2(200, 301), fourth = Vec2(0, -43) }, -- 3.77 columns fit
        { { m_Row = 0, m_Spacing = 1 }, shown = 12, size = Vec2(200, 246), fourth = Vec2(153, 0) }, -- 3.92 do
    } do
        local view, content, filled = View(case[1])
        view:ShowList(21)
        ExpectEqual({ #filled, content.childCount, content.sizeDelta, content:Find("4").anchoredPosition },
            { case.shown, case.shown, case.size, case.fourth })
    end
end)

Test("scrolling calls back as a walk over all cells would, and makes no more objects than it needs", function()
    for _, case in ipairs { { "Vertical", 40, 100, Vec2(0, 1) }, { "Horizontal", 50, 200, Vec2(-1, 0) } } do
        local direction, cell, span, way = unpack(case)
        local view, content, heard = View { m_Direction = direction, m_Row = 2, m_Spacing = 10 }
        view:Set_RecycleObjFuncCB(function(object, index) heard[#heard + 1] = object.name .. " at " .. index end)
        view:ShowList(301)
        local held = {}
        for _, offset in ipairs { 0, cell, cell + 1, 170, 20, 3000, 2950, 7500, 99999, -span - 1, -span, 0 } do
            local expected = {}
            for number = 1, 301 do
                local start = math.floor((number - 1) / 2) * (cell + 10) - offset
                local inView = start >= -cell and start <= span or nil
                if inView ~= held[number] then expected[#expected + 1] = inView and number or number .. " at " .. number - 1 end
                held[number] = inView
            end
            ScrollTo(content, way.x * offset, way.y * offset)
            ExpectEqual(Take(heard), expected, direction .. " " .. offset)
        end
        assert(content.childCount <= 20)
    end
end)

Test("a new count starts at the top, stays or goes to the end; the same count only fills again", function()
    for _, case in ipairs { { false, false, 0 }, { true, false, 90 }, { false, true, 700 } } do
        local view, content, filled = View(nil, case[1], case[2])
        view:ShowList(10)
        ScrollTo(content, 0, 90)
        local third = content:Find("3")
        Take(filled)
        view:Set_RecycleObjFuncCB(error)
        view:ShowList(10)
        ExpectEqual({ Take(filled), content:Find("3") }, { { 3, 4, 5 }, third })
        view:ShowList(20)
        ExpectEqual({ content.anchoredPosition.y, Shown(content) }, { case[3], Take(filled) })
        view:ShowList(0)
        view:ShowList("5")
        ExpectEqual({ Shown(content), filled, content.sizeDelta.y }, { {}, {}, 100 })
    end
end)

Test("the init callback sees the template once and each new object, from the factory if there is one", function()
    local view, content = View()
    local names = {}
    local function Note(object) names[#names + 1] = object.name end
    view:SetInitFunc(Note)
    view:SetNewItemFunc(function() return Build(UI.Hung("Made", 50, 40)) end)
    view:ShowList(3, Note, 0)
    ExpectEqual(Take(names), { "Cell", "Made", "Made" })
    view:ShowList(2, Note)
    SceneObject.Destroy(content:Find("3").object)
    Routine.WaitFrames(1)
    view:ShowList(3, Note)
    ExpectEqual({ names, Shown(content) }, { { "Made" }, { 1, 2, 3 } })
end)

Test("single cells are updated and shifted, and bad calls are errors", function()
    local view, content, filled = View()
    view:ShowList(10)
    Take(filled)
    view:UpdateCell(2)
    view:UpdateCell(10)
    view:UpdateList()
    view:DisposeAll()
    view:UpdateList()
    for _, way in ipairs { 1, 1, 0, 2 } do view:ItemChangePos(way, 5, 1) end
    ExpectEqual({ filled, content:Find("2").localPosition.y, view.m_CellInfos[2].pos.y }, { { 2, 1, 2, 3 }, -45, -40 })

    ExpectError("no cell 0", view.UpdateCell, view, 0)
    ExpectError("no cell 11", view.UpdateCell, view, 11)
    for _, index in ipairs { -1, 9, 10 } do ExpectError("holds no object", view.ItemChangePos, view, 1, 5, index) end
    for _, count in ipairs { -1, 2e9 } do ExpectError("not between", view.ShowList, view, count) end
    local empty = UI.List { type = "UICircularScrollView" }
    ExpectError("Init has not", empty.ShowList, empty, 1)
    ExpectError("no cell template", empty.Init, empty, print)
end)

Test("a view whose cell template or content has gone says which", function()
    local view, content = View()
    view:ShowList(2)
    SceneObject.Destroy(view.m_CellGameObject)
    Routine.WaitFrames(1)
    ExpectError("its m_CellGameObject was destroyed", view.ShowList, view, 10)
    SceneObject.Destroy(content.object)
    Routine.WaitFrames(1)
    for _, call in ipairs { view.UpdateList, view.ShowList } do ExpectError("its m_ContentRectTrans was destroyed", call, view, 1) end
    ExpectLog("callback: its m_CellGameObject was destroyed", 1) -- From the scroll that the new size made.
end)

Test("a drag reports its positions and its end, and switches the arrows", function()
    local view, content = View { m_PointingFirstArrow = "First", m_PointingEndArrow = "End" }
    local function Arrows() return { view.m_PointingFirstArrow.activeSelf, view.m_PointingEndArrow.activeSelf } end
    local moved, ended
    view:AddValueChange(function(position) moved = position.y end)
    view:AddEndDrag(function(position) ended = position.y end)
    view:ShowList(7)
    ExpectEqual(Arrows(), { false, true })
    UI.Drag(20, 100, 20, 200)
    ExpectNear({ moved, ended, Arrows() }, { 0.5, 0.5, { true, true } }, 0.01)
    ScrollTo(content, 0, 180)
    ExpectEqual(Arrows(), { true, false })
    view.m_Spacing = 14.95
    view:ShowList(2)
    ExpectEqual(Arrows(), { false, false })
end)

Test("a fill by frames places one cell a frame, and one that is stopped leaves no gap", function()
    local view, content, filled = View { m_Row = 4 }
    view:SetIsCoroutine(true)
    view:ShowList(100)
    ExpectEqual(#filled, 1)
    Routine.WaitFrames(3)
    ExpectEqual(Take(filled), { 1, 2, 3, 4 })
    view:ShowList(6)
    ExpectEqual(filled, { 1, 2, 3, 4, 5 })
    Routine.WaitFrames(3)
    ExpectEqual(content:Find("6").anchoredPosition, Vec2(50, -40))
    view:ShowList(2)
    ExpectEqual(#Shown(content), 5)
    view:ShowList(5)
    Routine.WaitFrames(10)
    ExpectEqual(Shown(content), { 1, 2, 3, 4, 5 })
end)

Test("a callback may fail, fill again or destroy the view, during a fill or a scroll", function()
    local deeds = {
        fail = function() error("on purpose") end,
        refill = function(view) view:ShowList(2) end,
        destroy = function(view) SceneObject.Destroy(view.object) end,
    }
    for name, deed in pairs(deeds) do
        for _, moment in ipairs { "fill", "fill by frames", "init", "scroll", "recycle" } do
            local view, content = View()
            local calls = 0
            local function Second()
                calls = calls + 1
                if calls == 2 then deed(view) end
            end
            view:SetIsCoroutine(moment == "fill by frames")
            if moment:find("fill") then view:Init(Second) end
            view:ShowList(50, moment == "init" and Second or nil)
            if moment == "scroll" then view:Init(Second) end
            if moment == "recycle" then view:Set_RecycleObjFuncCB(Second) end
            Routine.WaitFrames(5)
            if calls < 2 then ScrollTo(content, 0, 410) end
            assert(calls >= 2, moment)
            ExpectLog("on purpose", name == "fail" and 1 or 0)
            if name ~= "destroy" then
                ScrollTo(content, 0, 0)
                ExpectEqual(Shown(content), name == "fail" and { 1, 2, 3 } or { 1, 2 }, name .. " in " .. moment)
            end
        end
    end
end)

Test("the viewport's mask is switched on, and a stage code steps stretched cells by their size delta", function()
    for code, x in pairs { [0] = 250, 50 } do
        local cell = UI.Box(0, 0, 50, 40, { { type = "Image" } })
        local object = UI.Put(0, 100, 200, 100,
            { { type = "ScrollRect", content = "Viewport/Content" },
              { type = "UICircularScrollView", m_Direction = "Vertical", m_Row = 2, m_stageCode = code } },
            { UI.Hung("Viewport", 200, 100, { { type = "RectMask", enabled = false } }, { UI.Hung("Content", 200, 100, nil, { cell }) }) })
        local view = object:GetComponent("UICircularScrollView")
        view:Init()
        view:ShowList(10)
        ExpectEqual(view.m_ContentRectTrans:Find("2").anchoredPosition.x, x)
        ExpectPixels { { 10, 102, Color(1, 1, 1) }, { 10, 98, Color(0, 0, 0) } }
    end
end)
