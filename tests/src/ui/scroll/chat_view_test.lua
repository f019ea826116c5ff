local UI = dofile(Testing.SourcePath("tests/src/ui/scroll/lists.lua"))
local Shown, ScrollTo = UI.Shown, UI.ScrollTo

local function Bare()
    return UI.List({ type = "UIChatScrollView", itemTemplet = "Item", _spacing = 10 }, nil, { UI.Hung("Item", 200, 1) })
end

--- Even items are 50 high and odd ones 20, so their tops are at 0, 60, 90, 150, 180 and so on.
local function Chat(also)
    local chat, content = Bare()
    chat:SetCallback(function(rect, index)
        rect.sizeDelta = Vec2(200, index % 2 == 0 and 50 or 20)
        if also then also(chat, rect, index) end
    end)
    return chat, content
end

Test("items are measured, shown from the end, and hold an object only while they touch the view", function()
    local chat, content = Chat()
    chat:SetCount(1000)
    ExpectEqual({ chat:GetCount(), content.sizeDelta.y, Shown(content) }, { 1000, 44990, { 997, 998, 999 } })
    for _, case in ipairs { { 0, { 0, 1, 2 } }, { 50, { 0, 1, 2, 3 } }, { 51, { 1, 2, 3 } }, { 49, { 0, 1, 2 } } } do
        ScrollTo(content, 0, case[1])
        ExpectEqual(Shown(content), case[2], case[1])
    end
    ExpectEqual({ content:Find("2").localPosition.y, content:Find("2").sizeDelta.y }, { -90, 50 })
    chat:SetCount(1)
    ExpectEqual({ Shown(content), content.sizeDelta.y, content.anchoredPosition.y }, { { 0 }, 50, 0 })
    assert(content.childCount <= 6)
end)

Test("the list follows new items only while its end is in view", function()
    local counted
    local chat, content = Chat(function(chat, rect) if rect == chat.itemTemplet then counted = chat:GetCount() end end)
    chat:AddItem(1)
    ExpectEqual({ content:Find("0").localPosition.y, content.sizeDelta.y, counted }, { -10, 60, 1 })
    chat:AddItem(9)
    ExpectEqual({ content.anchoredPosition.y, Shown(content) }, { 350, { 7, 8, 9 } })
    UI.Drag(20, 199, 20, -1)
    local before = { content.anchoredPosition.y, Shown(content) }
    chat:AddItem(2)
    ExpectNear({ content.anchoredPosition.y, Shown(content) }, before, 0.1)
    ExpectNear({ before[1], content.sizeDelta.y }, { 170, 540 }, 0.1)
end)

Test("a view that a script adds takes the template it is given afterwards", function()
    local group, content = UI.List({ type = "CanvasGroup" }, nil, { UI.Named("Item", UI.Box(0, 0, 200, 30)) })
    local template = group.transform:Find("Item")
    template.object:SetActive(false)
    local chat = group.object:AddComponent("UIChatScrollView")
    chat.itemTemplet = template
    chat:SetCallback(function(rect) rect.sizeDelta = Vec2(200, 30) end)
    chat:SetCount(3)
    ExpectEqual({ Shown(content), content:Find("1").localPosition.y, template.object.activeSelf, template.pivot, chat.itemTemplet },
        { { 0, 1, 2 }, -30, true, Vec2(0, 1), template })
end)

Test("bad calls are errors that change nothing", function()
    local chat = Bare()
    ExpectError("no callback", chat.AddItem, chat, 1)
    for _, count in ipairs { -1, 2e9 } do ExpectError("not between", chat.SetCount, chat, count) end
    ExpectEqual(chat:GetCount(), 0)
end)

Test("a list whose item template or content has gone says which, and counts nothing more", function()
    local chat, content = Chat()
    chat:SetCount(1)
    SceneObject.Destroy(chat.itemTemplet.object)
    Routine.WaitFrames(1)
    ExpectError("its itemTemplet was destroyed", chat.AddItem, chat, 1)
    ExpectEqual(chat:GetCount(), 1)
    SceneObject.Destroy(content.object)
    Routine.WaitFrames(1)
    ExpectError("its content was destroyed", chat.SetCount, chat, 2)
end)

Test("the callback may fail, change the list or destroy it, while measuring or showing", function()
    for _, case in ipairs {
        { function() error("on purpose") end, count = 3, errors = 1 },
        { function(chat) chat:AddItem(1) end, count = 4 },
        { function(chat) chat:SetCount(0) end, count = 1 },
        { function(chat) SceneObject.Destroy(chat.object) end },
    } do
        for _, measuring in ipairs { true, false } do
            local deed = case[1]
            local chat, content = Chat(function(chat, rect, index)
                if not deed or index ~= 1 or (rect == chat.itemTemplet) ~= measuring then return end
                deed = nil
                case[1](chat)
            end)
            chat:AddItem(3)
            Routine.WaitFrames(1)
            ExpectLog("on purpose", case.errors or 0)
            if case.count then ExpectEqual({ chat:GetCount(), #Shown(content) > 0 }, { case.count, true }) end
        end
    end
end)
