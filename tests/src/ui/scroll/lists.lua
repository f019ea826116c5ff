-- What the tests of the scrolling lists share.

local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

--- The template of an object that hangs from its parent's top left corner.
function UI.Hung(name, width, height, components, children)
    local template = UI.Named(name, UI.Box(0, 0, width, height, components, children))
    local rect = template.components[1]
    rect.anchorMin, rect.anchorMax, rect.pivot = { 0, 1 }, { 0, 1 }, { 0, 1 }
    return template
end

--- Builds a scroll rectangle of 200 by 100 with `component` on it. Returns that component and the content.
function UI.List(component, contentChildren, otherChildren)
    local content = UI.Hung("Content", 200, 100, nil, contentChildren)
    local scroll = { type = "ScrollRect", content = "Viewport/Content", viewport = "Viewport", movementType = "Unrestricted" }
    local object = UI.Put(0, 100, 200, 100, { { type = "Image" }, scroll, component },
        { UI.Hung("Viewport", 200, 100, { { type = "RectMask" } }, { content }), unpack(otherChildren or {}) })
    return object:GetComponent(component.type), object.transform:Find("Viewport/Content")
end

function UI.ScrollTo(content, x, y)
    content.anchoredPosition = Vec2(x, y)
    Routine.WaitFrames(2)
end

--- The names of the active children as numbers, in rising order.
function UI.Shown(content)
    local numbers = {}
    for i = 0, content.childCount - 1 do
        local child = content:GetChild(i).object
        if child.activeSelf then numbers[#numbers + 1] = tonumber(child.name) or -1 end
    end
    table.sort(numbers)
    return numbers
end

--- Empties a list, and returns what it held.
function UI.Take(list)
    local taken = {}
    for i = 1, #list do taken[i], list[i] = list[i], nil end
    return taken
end

return UI
