-- Building and touching things on the default canvas, for any test of the UI.

local UI = {}

function UI.Canvas() return SceneObject.Find("RootUI/CanvasBase").transform end

--- The template of an object that covers these pixels of its parent, from the lower left.
function UI.Box(x, y, width, height, components, children)
    local rect = { type = "UIRect", anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, pivot = { 0, 0 },
        anchoredPosition = { x, y }, sizeDelta = { width, height } }
    return { components = { rect, unpack(components or {}) }, children = children }
end

function UI.Named(name, template)
    template.name = name
    return template
end

--- Builds a box on the canvas.
function UI.Put(...) return Build(UI.Box(...), UI.Canvas()) end

function UI.Tap(x, y)
    Input.Press(x, y)
    Input.Release(x, y)
    Routine.WaitFrames(3)
end

--- In ten moves. The finger rests before it lifts, unless it is to fling.
function UI.Drag(x, y, toX, toY, fling)
    Input.Press(x, y)
    for step = 1, 10 do
        Routine.WaitFrames(1)
        Input.Move(x + (toX - x) * step / 10, y + (toY - y) * step / 10)
    end
    Routine.WaitFrames(fling and 1 or 45)
    Input.Release(toX, toY)
    Routine.WaitFrames(2)
end

return UI
