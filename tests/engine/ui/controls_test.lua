local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))
local Box, Named, Put, Tap, Drag = UI.Box, UI.Named, UI.Put, UI.Tap, UI.Drag
local image = { type = "Image" }

Test("a button is clicked by a press and a release on it", function()
    local clicks, record = Recorder()
    local button = Put(0, 0, 50, 50, { image, { type = "Button" } }, { Box(0, 0, 10, 10, { image }) }):GetComponent("Button")
    button.onClick:Add(record)
    Tap(5, 5)
    Drag(20, 20, 90, 20)
    button.interactable = false
    Tap(20, 20)
    ExpectEqual(#clicks, 1)
    ExpectPixels { { 20, 20, Color(0.39, 0.39, 0.39) } }
end)

Test("of a group's toggles one is on", function()
    local changes, record = Recorder()
    local group = Put(0, 0, 100, 50, { { type = "ToggleGroup" } }, {
        Box(0, 0, 50, 50, { image, { type = "Toggle", group = "..", isOn = true } }),
        Box(50, 0, 50, 50, { image, { type = "Toggle", group = ".." } }) })
    for i = 0, 1 do group.transform:GetChild(i):GetComponent("Toggle").onValueChanged:Add(function(on) record(i, on) end) end
    Tap(60, 10)
    Tap(60, 10)
    ExpectEqual(changes, { { 0, false }, { 1, true } })
end)

Test("a list follows a drag, takes the press from its button, coasts and springs back", function()
    local clicks, record = Recorder()
    local view = Put(0, 100, 100, 100, { { type = "ScrollRect", content = "Content", horizontal = false } },
        { Named("Content", Box(0, -400, 100, 500, { image, { type = "Button" } })) })
    local scroll = view:GetComponent("ScrollRect")
    local content = scroll.content
    content:GetComponent("Button").onClick:Add(record)
    ExpectEqual(scroll.normalizedPosition.y, 1)
    Drag(50, 100, 60, 200)
    ExpectNear({ content.anchoredPosition, #clicks }, { Vec2(0, -310), 0 }, 0.5)

    Drag(50, 100, 50, 200, true)
    Routine.WaitFrames(10)
    assert(content.anchoredPosition.y > -170, "it coasts")

    local positions, moved = Recorder()
    scroll.onValueChanged:Add(moved)
    scroll.normalizedPosition = Vec2(0, 0)
    Drag(50, 100, 50, 200)
    assert(content.anchoredPosition.y > 10 and content.anchoredPosition.y < 50, "it stretches")
    Routine.WaitSeconds(1)
    ExpectNear({ content.anchoredPosition.y, positions[#positions].y }, { 0, 0 })
end)

Test("a field takes typing while it is selected, and keeps the caret in view", function()
    for class, label in pairs { InputField = "Text", RichInputField = "RichText" } do
        local submitted, record = Recorder()
        local object = Put(0, 0, 100, 30, { image, { type = class, placeholder = "Hint", characterLimit = 12 } },
            { Named("Hint", Box(0, 0, 100, 30, { { type = label, text = "name" } })), Box(0, 0, 100, 30, { { type = label, fontSize = 20 } }) })
        local field = object:GetComponent(class)
        field.onSubmit:Add(record)
        Input.Type("lost")
        Routine.WaitFrames(2)
        Tap(50, 10)
        Input.Type("<b>一二三四五六七八九十")
        Routine.WaitFrames(2)
        ExpectEqual({ field.text, field.textComponent.text, field.placeholder.enabled }, { "<b>一二三四五六七八九", "五六七八九", false })
        Input.PressKey(Key.Return)
        Input.ReleaseKey(Key.Return)
        Routine.WaitFrames(3)
        ExpectEqual({ submitted, field.isFocused, field.textComponent.text:sub(1, 3) }, { { field.text }, false, "<b>" })
        object:SetActive(false)
    end
end)

Test("a selected field shows anew what fits when its label is resized, restyled or written", function()
    local object = Put(0, 0, 100, 30, { image, { type = "InputField" } }, { Box(0, 0, 100, 30, { { type = "Text", fontSize = 20 } }) })
    local field = object:GetComponent("InputField")
    local label = field.textComponent
    Tap(50, 10)
    Input.Type("一二三四五六七八九十")
    Routine.WaitFrames(2)
    local shown = { label.text }
    for i, change in ipairs {
        function() label:GetComponent("UIRect").sizeDelta = Vec2(60, 30) end,
        function() label.fontSize = 10 end,
        function() label.text = "?" end,
    } do
        change()
        Routine.WaitFrames(2)
        shown[i + 1] = label.text
    end
    object:SetActive(false)
    ExpectEqual(shown, { "六七八九十", "八九十", "五六七八九十", "五六七八九十" })
end)

Test("a dropdown opens over the screen and takes the row that is clicked", function()
    local values, record = Recorder()
    local dropdown = Put(0, 500, 100, 30, { image, { type = "Dropdown", options = { "a", "b", "c" } } },
        { Box(0, 0, 100, 30, { { type = "Text" } }) }):GetComponent("Dropdown")
    dropdown.onValueChanged:Add(record)
    Tap(50, 510)
    Tap(300, 300)
    assert(not dropdown.isOpen)
    Tap(50, 510)
    Tap(50, 425)
    ExpectEqual({ values, dropdown.isOpen, dropdown:GetComponent("UIRect"):GetChild(0):GetComponent("Text").text }, { { 2 }, false, "c" })
end)

Test("a dropdown shows its value at once when scripts give it new options, and not for a change in place", function()
    local dropdown = Put(0, 500, 100, 30, { image, { type = "Dropdown" } }, { Box(0, 0, 100, 30, { { type = "Text" } }) })
        :GetComponent("Dropdown")
    local caption = dropdown:GetComponent("UIRect"):GetChild(0):GetComponent("Text")
    dropdown.options = { "a", "b", "c" }
    local shown = { caption.text }
    dropdown.value = 2
    dropdown.options = { "x", "y" }
    shown[2] = caption.text
    dropdown.options:Add("z")
    shown[3] = caption.text
    dropdown:RefreshShownValue()
    ExpectEqual({ shown[1], shown[2], shown[3], caption.text, dropdown.value }, { "a", "y", "y", "z", 2 })
end)
