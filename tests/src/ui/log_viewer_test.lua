local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

local function Panel() return SceneObject.Find("GameMain/Log") end

--- Two and a half turns of an ellipse, which without a height is scrubbing.
local function Circle(height)
    Input.Press(300, 400)
    for step = 1, 50 do
        Routine.WaitFrames(1)
        Input.Move(200 + 100 * math.cos(step * math.pi / 10), 400 + height * math.sin(step * math.pi / 10))
    end
    Input.Release(100, 400)
    Routine.WaitFrames(3)
end

Test("circles open the log while the switch is on; it shows the latest lines, scrolls and closes", function()
    Circle(0)
    Util.SetReporter(false)
    Circle(100)
    assert(not Panel())
    Util.SetReporter(true)
    for i = 1, 120 do print(("line %03d <b>"):format(i)) end
    Circle(100)
    print("while open")
    Routine.WaitFrames(3)
    local lines = Panel().transform:Find("Lines")
    local text = lines.object:GetComponent("Text").text
    assert(text:find("line 120") and text:find("while open") and not text:find("line 001") and not text:find("<b>"))
    UI.Drag(200, 600, 200, 300)
    assert(lines.anchoredPosition.y < -200)
    UI.Tap(430, 780)
    assert(not Panel())
end)
