local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))
local Box, Named = UI.Box, UI.Named
local image = { type = "Image" }

--- Five items, 100 apart from y = 400 down, which are built out of order. Returns their holder.
local function Picker(component)
    local items = {}
    for i, y in ipairs { 400, 200, 300, 0, 100 } do
        items[i] = Box(0, y, 100, 100, { image, { type = "FormationLeftItem", tran_Select = "Mark" } },
            { Named("Text", Box(0, 0, 100, 30, { { type = "RichText" } })), { name = "Mark" } })
    end
    local picker = UI.Put(0, 0, 200, 800, { component }, { Box(0, 0, 100, 500, nil, items),
        Named("Count", Box(100, 0, 50, 50, { { type = "Text", text = "2" } })), Named("Go", Box(100, 100, 50, 50, { image, { type = "Button" } })) })
    Routine.WaitFrames(2)
    return picker.transform:GetChild(0)
end

--- The entries from top to bottom, of items that must stand on their slots.
local function Entries(holder)
    local entries = {}
    for i = 0, 4 do
        local item = holder:GetChild(i)
        ExpectEqual(item.localPosition.x, 0)
        entries[5 - item.localPosition.y / 100] = item.object.name - 1
    end
    return entries
end

local function Move(y)
    Input.Move(50, y)
    Routine.WaitFrames(2)
end

local function Hold(y, toY)
    Input.Press(50, y)
    Routine.WaitFrames(2)
    Move(toY)
end

local function Lift(y)
    Input.Release(50, y)
    Routine.WaitFrames(2)
end

Test("a drag turns the picker through a cyclic list, and a release completes the step", function()
    local holder = Picker { type = "CircleScrollRect" }
    ExpectEqual({ Entries(holder), holder:Find("11/Text"):GetComponent("RichText").text }, { { 9, 10, 0, 1, 2 }, "辅助" })
    Hold(230, 250)
    Move(295)
    ExpectEqual({ holder:Find("10").localPosition, holder:Find("1").localPosition }, { Vec3(65, 400, 0), Vec3(0, 250, 0) })
    Move(340)
    ExpectEqual(Entries(holder), { 10, 0, 1, 2, 3 })
    Lift(340)
    ExpectEqual(Entries(holder), { 10, 0, 1, 2, 3 })

    for _, expected in ipairs { { 9, 10, 0, 1, 2 }, { 8, 9, 10, 0, 1 } } do
        Hold(270, 250)
        Move(205)
        Lift(205)
        ExpectEqual(Entries(holder), expected)
    end
end)

Test("the mark stays with the entry that was clicked, until the picker is enabled again", function()
    local holder = Picker { type = "CircleScrollRect" }
    local function Marked()
        local names = {}
        for i = 0, 4 do
            if holder:GetChild(i):Find("Mark").object.activeSelf then names[#names + 1] = holder:GetChild(i).object.name end
        end
        return names
    end
    UI.Tap(50, 450)
    ExpectEqual(Marked(), { "10" })
    Hold(230, 250)
    Move(420)
    Lift(420)
    ExpectEqual(Marked(), {})
    holder.parent.object:SetActive(false)
    holder.parent.object:SetActive(true)
    ExpectEqual({ Marked(), Entries(holder) }, { { "1" }, { 9, 10, 0, 1, 2 } })
end)

Test("the half-circle picker turns by what its label says, at its button and a second after a drag", function()
    local holder = Picker { type = "HalfCircleScrollRect", content = "Count", btn = "Go" }
    UI.Tap(120, 120)
    Routine.WaitSeconds(1)
    ExpectEqual(Entries(holder), { 0, 1, 2, 3, 4 })
    Hold(270, 250)
    Move(205)
    Lift(205)
    Routine.WaitSeconds(0.8)
    ExpectEqual(Entries(holder), { 10, 0, 1, 2, 3 })
    Routine.WaitSeconds(1.5)
    ExpectEqual(Entries(holder), { 7, 8, 9, 10, 0 })

    holder.parent:Find("Count"):GetComponent("Text").text = "two"
    UI.Tap(120, 120)
    ExpectLog("no whole number", 1)
    ExpectEqual(Entries(holder), { 7, 8, 9, 10, 0 })
end)

local function Dial(component)
    component.Root, component.MoveDelta = "Root", 0.5
    local dial = UI.Put(0, 0, 200, 800, { image, component }, { { name = "Root", children = { { name = "Upright" } } } })
    Routine.WaitFrames(2)
    return dial.transform:Find("Root")
end

local function ExpectAngle(transform, degrees)
    ExpectNear((transform.eulerAngles.z - degrees + 180) % 360 - 180, 0, 0.01, "the way from " .. degrees)
end

Test("the half-circle dial stays where it is turned to, with its children upright", function()
    local root = Dial { type = "UIHalfCircle", StartEuler = { 0, 0, 10 } }
    Hold(400, 300)
    Lift(300)
    Routine.WaitSeconds(0.5)
    ExpectAngle(root, 60)
    ExpectAngle(root:GetChild(0), 0)
end)

Test("the roulette wheel settles back or half a turn on, and takes no press meanwhile", function()
    local root = Dial { type = "UIRouletteWheel" }
    local start = 0
    for _, case in ipairs { { 25, 0 }, { 40, 180 }, { -25, 180 }, { 40, 0 }, { 25, 0 }, { 40, 180 }, { -40, 0 } } do
        Hold(400, 400 - case[1] * 2)
        ExpectAngle(root, start + case[1])
        Lift(400 - case[1] * 2)
        Routine.WaitSeconds(2.5)
        Hold(400, 100)
        ExpectAngle(root, case[2])
        Lift(100)
        Routine.WaitSeconds(0.6)
        start = case[2]
    end
end)
