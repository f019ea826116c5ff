local UI = dofile(Testing.SourcePath("tests/src/ui/scroll/lists.lua"))
local Hung = UI.Hung

--- Three parent rows of 30, whose child rows are 20 high.
local function Menu(children, rowComponents)
    local button = Hung("imgBg", 200, 30, nil, { Hung("imgMap", 200, 30, { { type = "Image" }, { type = "Button" } }) })
    local menu, content = UI.List(
        { type = "UIFoldableMenuScrollView", intChildCount = children, parentRect = "Off/Row", childRect = "Off/Child", ia = "." }, nil,
        { { name = "Off", active = false, children = {
            Hung("Row", 200, 30, rowComponents or { { type = "ParentMenu" } }, { button, Hung("childMenu", 0, 0) }), Hung("Child", 200, 20) } } })
    local heard, record = Recorder()
    menu:Init(function(row, number) record(number, row.localPosition.y) end, function() record("done") end)
    menu:ShowList(3)
    ExpectEqual(heard, { { 1, 0 }, { 2, -30 }, { 3, -60 }, "done" })
    return menu, content, content:GetChild(0):GetComponent("ParentMenu")
end

local function Heights(parent)
    local heights = {}
    for i = 1, parent.childCount do heights[i] = parent:GetChild(i - 1).localPosition.y end
    return heights
end

Test("a press unfolds a row step by step, and another folds it", function()
    local menu, content, row = Menu(3)
    local children = row.transform:Find("childMenu")
    UI.Tap(20, 190)
    ExpectEqual({ Heights(content), row.isCanClick, row.isOpening }, { { 0, -50, -80 }, false, false })
    Routine.WaitSeconds(0.1)
    ExpectEqual({ Heights(content), row.isCanClick, row.isOpening }, { { 0, -70, -100 }, true, true })
    Routine.WaitSeconds(1)
    ExpectEqual({ Heights(content), content.sizeDelta.y, Heights(children), children.object.activeSelf },
        { { 0, -90, -120 }, 150, { 0, -20, -40 }, true })
    ExpectEqual(menu:GetComponent("Image").color, Color(0, 0, 0, 0))

    UI.Tap(20, 190)
    Routine.WaitSeconds(0.5)
    ExpectEqual({ Heights(content), content.sizeDelta.y, Heights(children), children.object.activeSelf, row.isOpening },
        { { 0, -30, -60 }, 90, { 0, 0, 0 }, false, false })
end)

Test("rows that unfold at once add up, each reports once, and a busy row takes no call", function()
    local menu, content = Menu(2)
    local done, record = Recorder()
    for _, row in ipairs { 0, 1, 1 } do menu:OnButtonClick(row, 0.2, function() record(row) end) end
    Routine.WaitSeconds(1)
    ExpectNear({ Heights(content), done }, { { 0, -70, -140 }, { 0, 1 } })
    menu:OnButtonClick(0, 0, function() SceneObject.Destroy(menu.object) end)
    Routine.WaitSeconds(0.3)
end)

Test("a row without child rows stays clickable", function()
    local _, _, row = Menu(0)
    UI.Tap(20, 190)
    assert(row.isCanClick and row.isOpening)
end)

Test("OnButtonClick_Self shows or hides as it is asked", function()
    local _, _, row = Menu(1)
    local children = row.transform:Find("childMenu").object
    -- The state asked for, whether it is open and clickable; the result, and whether the children show afterwards.
    for i, case in ipairs {
        { 0, true, true, true, false }, { 0, false, true, false, false }, { 1, true, true, false, true }, { 1, false, true, true, true },
        { 2, true, true, false, false }, { 2, false, true, true, true }, { 2, false, false, false, false },
    } do
        row.isOpening, row.isCanClick = case[2], case[3]
        children:SetActive(case[2])
        local result = row:OnButtonClick_Self(case[1])
        Routine.WaitFrames(3)
        ExpectEqual({ result, children.activeSelf }, { case[4], case[5] }, i)
    end
end)

Test("a bad row, count or template is an error", function()
    local menu = Menu(1)
    for _, row in ipairs { -1, 3 } do ExpectError("no row", menu.OnButtonClick, menu, row, 0) end
    ExpectError("not between", menu.ShowList, menu, -1)
    ExpectError("ParentMenu", Menu, 1, {})
    menu.parentRect:Find("imgBg").object.name = "other"
    ExpectError("imgBg/imgMap", menu.ShowList, menu, 1)
    local other = Menu(1)
    SceneObject.Destroy(other.childRect.object)
    Routine.WaitFrames(1)
    ExpectError("its childRect was destroyed", other.ShowList, other, 1)
end)
