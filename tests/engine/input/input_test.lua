local function nextFrame()
    Routine.WaitFrames(1)
    local touches = {}
    for index = 1, Input.touchCount do
        local phase, position, finger = Input.GetTouch(index - 1)
        touches[index] = { phase, position.x, finger }
    end
    return touches
end

Test("a gesture that is faster than the frames keeps every phase", function()
    Input.Press(1, 0)
    Input.Move(2, 0)
    Input.Move(3, 0)
    Input.Release(3, 0)
    Input.Press(4, 0)
    Input.Cancel()
    ExpectEqual(Input.touchCount, 0)
    for _, step in ipairs { { "Began", 1 }, { "Moved", 3 }, { "Ended", 3 }, { "Began", 4 }, { "Canceled", 4 } } do
        ExpectEqual(nextFrame(), { { TouchPhase[step[1]], step[2], 0 } }, step[1])
    end
    ExpectEqual(nextFrame(), {})
    ExpectError("there is no touch 0", Input.GetTouch, 0)
end)

Test("only the first finger is the mouse", function()
    Input.Press(10, 0, 3)
    nextFrame()
    Input.Press(20, 0, 1)
    ExpectEqual(nextFrame(), { { TouchPhase.Stationary, 10, 3 }, { TouchPhase.Began, 20, 1 } })
    ExpectEqual({ Input.mousePosition.x, Input.IsButtonHeld(MouseButton.Left) }, { 10, true })
    Input.Release(11, 0, 3)
    nextFrame()
    ExpectEqual({ Input.mousePosition.x, Input.IsButtonHeld(MouseButton.Left) }, { 11, false })
    Input.Release(20, 0, 1)
end)

Test("a key goes down once, however often it repeats", function()
    for _, first in ipairs { true, false } do
        Input.PressKey(Key.W)
        nextFrame()
        ExpectEqual({ Input.KeyWentDown(Key.W), Input.IsKeyHeld(Key.W) }, { first, true })
    end
    Input.ReleaseKey(Key.W)
    nextFrame()
    assert(not Input.IsKeyHeld(Key.W))
end)
