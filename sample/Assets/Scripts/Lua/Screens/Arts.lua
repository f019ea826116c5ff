local Widgets = require "Widgets"

local SCHOOLS = { "Crane", "Tiger", "Willow", "Heron" }
local SLOTS, SLOT_HEIGHT = 9, 90

local Arts = {}

local function wheel(page)
    local picker = Widgets.Load(page, "UI/Wheel", { 18, 136, 134, 580 })
    local items = picker:Find("Items")
    for _ = 2, SLOTS do SceneObject.Instantiate(items:GetChild(0).object, items) end
    for i = 0, SLOTS - 1 do items:GetChild(i).anchoredPosition = Vec2(0, ((SLOTS - 1) / 2 - i) * SLOT_HEIGHT) end
    picker.object:SetActive(true)
end

local function fillSchool(row, number)
    row.object.name = SCHOOLS[number]
    Widgets.Word(row.transform, SCHOOLS[number], { 18, 0, 230, 60 }, 20, Widgets.Gold, TextAnchor.MiddleLeft)
    local forms = row.transform:Find("childMenu")
    for i = 1, forms.childCount do
        Widgets.Word(forms:GetChild(i - 1), "Form" .. i, { 36, 0, 220, 40 }, 17, Widgets.Paper, TextAnchor.MiddleLeft)
    end
end

function Arts.Open(page)
    Widgets.Word(page, "Arts", { 18, 76, 200, 50 }, 28, Widgets.Paper, TextAnchor.MiddleLeft)
    wheel(page)
    local menu = Widgets.Load(page, "UI/Menu", { 168, 132, 264, 580 }):GetComponent("UIFoldableMenuScrollView")
    menu:Init(fillSchool, function() end)
    menu:ShowList(#SCHOOLS)
end

return Arts
