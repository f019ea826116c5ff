local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

local function Frame(transform)
    local corners = transform:GetWorldCorners()
    return { corners[1].x, corners[1].y, corners[3].x - corners[1].x, corners[3].y - corners[1].y }
end

local function Frames(object)
    Canvas.ForceUpdate()
    local frames = {}
    for i = 1, object.transform.childCount do frames[i] = Frame(object.transform:GetChild(i - 1)) end
    return frames
end

Test("a transform gains its rectangle with the first UI component, and stays the same value", function()
    local object = Build({}, UI.Canvas())
    local transform = object.transform
    ExpectError("a UIRect expected", function() return transform.sizeDelta end)
    object:AddComponent("Image")
    assert(object:GetComponent("UIRect") == transform and object:AddComponent(UIRect) == transform)
    ExpectEqual({ transform.anchorMin, transform.pivot, transform.rect.width }, { Vec2(0.5, 0.5), Vec2(0.5, 0.5), 100 })
    ExpectEqual(Frame(transform), { 175, 350, 100, 100 })
end)

Test("anchors follow the parent, and the two positions stay in step", function()
    local parent = UI.Put(10, 20, 200, 100).transform
    local child = Build({ components = { { type = "UIRect", anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 },
        sizeDelta = { -20, 30 } } } }, parent).transform
    ExpectEqual(Frame(child), { 20, 90, 180, 30 })
    parent.sizeDelta = Vec2(100, 200)
    ExpectEqual({ Frame(child), child.localPosition }, { { 20, 190, 80, 30 }, Vec3(50, 200, 0) })
    child.localPosition = Vec3(55, 150, 0)
    ExpectEqual(child.anchoredPosition, Vec2(5, -50))
    ExpectEqual(Frame(SceneObject.Instantiate(child.object, parent).transform), Frame(child))
    child:SetParent(UI.Canvas(), false)
    ExpectEqual(Frame(child), { 15, 720, 430, 30 })
    child:SetParent(parent, true)
    ExpectNear(child.position, Vec3(230, 750, 0))
end)

Test("a row shares its room by what the children ask for", function()
    local function Cell(element) element.type = "LayoutElement" return { components = { element } } end
    local row = UI.Put(0, 0, 300, 50, { { type = "HorizontalLayoutGroup", spacing = 10, padding = { left = 5, right = 5 },
        childControlWidth = true, childControlHeight = true, childForceExpandHeight = true } },
        { Cell { minWidth = 20, preferredWidth = 100 }, Cell { minWidth = 40, flexibleWidth = 1 } })
    ExpectEqual(Frames(row), { { 5, 0, 100, 50 }, { 115, 0, 180, 50 } })
    row.transform.sizeDelta = Vec2(120, 50)
    ExpectEqual(Frames(row), { { 5, 0, 60, 50 }, { 75, 0, 40, 50 } })
    row.transform:GetChild(0).object:SetActive(false)
    ExpectEqual(Frames(row)[2], { 5, 0, 110, 50 })
end)

Test("a column grows with a label that wraps", function()
    local column = UI.Put(0, 0, 100, 10, { { type = "VerticalLayoutGroup", childControlWidth = true, childControlHeight = true },
        { type = "ContentSizeFitter", verticalFit = "PreferredSize" } }, { { components = { { type = "Text", text = "武", fontSize = 20 } } } })
    local line = Frames(column)[1][4]
    column:GetComponentInChildren("Text").text = ("武"):rep(11)
    Routine.WaitFrames(2)
    ExpectNear(column.transform.rect.height, 3 * line, 3)
end)

Test("a grid fills row by row", function()
    local cell = UI.Box(0, 0, 1, 1)
    local grid = UI.Put(0, 0, 100, 100, { { type = "GridLayoutGroup", cellSize = { 40, 20 }, spacing = { 10, 5 },
        childAlignment = "UpperCenter" } }, { cell, cell, cell })
    ExpectEqual(Frames(grid), { { 5, 80, 40, 20 }, { 55, 80, 40, 20 }, { 5, 55, 40, 20 } })
end)
