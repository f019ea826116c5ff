local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

Test("a link is blue, and is clicked on each line that it covers", function()
    local text = "十<a href=一>十</a>十<a href=two>十十</a>十<a href=no link>十</a>"
    local label = UI.Put(0, 0, 170, 300, { { type = "SuperLinkText", fontSize = 40, text = text } }):GetComponent("SuperLinkText")
    local clicks, record = Recorder()
    label.onHrefClick:Add(record)
    local mesh, blue = label:GetMesh(), {}
    local positions, colors = mesh.positions, mesh.colors
    for i = 1, #positions, 4 do
        local middle = (positions[i] + positions[i + 2]) / 2
        if positions[i + 2].x > positions[i].x then
            UI.Tap(middle.x, middle.y)
            if colors[i] == Color.blue then blue[#blue + 1] = middle end
        end
    end
    assert(#blue == 3 and blue[3].y < blue[2].y - 30)
    ExpectEqual({ clicks, label.GetSuperLinkInfo }, { { "一", "two", "two" }, text })
    ExpectLog("超链接信息：two", 2)
    label.text = "十十十十"
    UI.Tap(blue[1].x, blue[1].y)
    ExpectEqual(#clicks, 3)
end)

Test("a link after blanks and a line break is still found where it is drawn", function()
    -- Links count four vertices to every character before them, blank ones included.
    local label = UI.Put(0, 0, 300, 300, { { type = "SuperLinkText", fontSize = 40, text = "十 十\n\n十<a href=x>十 十</a>" } })
        :GetComponent("SuperLinkText")
    local clicks, record = Recorder()
    label.onHrefClick:Add(record)
    local mesh, blue = label:GetMesh(), 0
    for i = 1, #mesh.positions, 4 do
        if mesh.colors[i] == Color.blue and mesh.positions[i + 2].x > mesh.positions[i].x then
            local middle = (mesh.positions[i] + mesh.positions[i + 2]) / 2
            UI.Tap(middle.x, middle.y)
            blue = blue + 1
        end
    end
    ExpectEqual({ blue, clicks }, { 2, { "x", "x" } })
    ExpectLog("超链接信息：x", 2)
end)

Test("spacing grows with the column and the line", function()
    local function Corners(text, alignment, spacing)
        local label = { type = "Text", text = text, alignment = alignment }
        return UI.Put(0, 0, 300, 200, { label, spacing }):GetComponent("Text"):GetMesh().positions
    end
    -- Lines that start further right than the one before: a letter with a wider bearing, and centred text.
    for _, case in ipairs {
        { "十十十\n十十", "UpperLeft", { { 0, 0 }, { 5, 0 }, { 10, 0 }, { 0, -7 }, { 5, -7 } } },
        { "AB\nFG\nKL", "UpperLeft", { { 0, 0 }, { 5, 0 }, { 0, -7 }, { 5, -7 }, { 0, -14 }, { 5, -14 } } },
        { "十十十\n十", "UpperCenter", { { 0, 0 }, { 5, 0 }, { 10, 0 }, { 0, -7 } } },
    } do
        local plain, shifts = Corners(case[1], case[2]), {}
        local spaced = Corners(case[1], case[2], { type = "TextSpacing", spacing_x = 5, spacing_y = 7 })
        for i = 1, #plain, 4 do
            if plain[i + 2].x > plain[i].x then shifts[#shifts + 1] = { spaced[i + 2].x - plain[i + 2].x, spaced[i + 2].y - plain[i + 2].y } end
        end
        ExpectNear(shifts, case[3], 0.01, case[1])
    end

    local tagged = UI.Put(0, 0, 300, 200, { { type = "Text", text = "<b>A</b>\n<b>A</b>" }, { type = "TextSpacing", spacing_y = 7 } })
    spaced = tagged:GetComponent("Text"):GetMesh().positions
    tagged:GetComponent("TextSpacing").enabled = false
    plain = tagged:GetComponent("Text"):GetMesh().positions
    ExpectNear({ spaced[13].y - plain[13].y, spaced[49].y - plain[49].y }, { 0, -7 }, 0.01, "mark-up begins no lines")
end)

Test("a bubble grows sideways, and wraps once its text is both wide and long", function()
    local fit = { type = "BgFitText", text = ".", traget = "../Back", maxWidth = 100, lineMaxCharacter = 8, openUpdate = true }
    local bubble = UI.Put(0, 0, 300, 100, nil, { UI.Named("Back", UI.Box(0, 0, 1, 1)),
        UI.Named("Label", UI.Box(0, 0, 10, 30, { { type = "Text", fontSize = 20 }, { type = "ContentSizeFitter" }, fit })) }).transform
    local label, back = bubble:Find("Label").object:GetComponent("Text"), bubble:Find("Back")
    for _, case in ipairs { { 3, 60 }, { 7, 140 }, { 15, 100 }, { 2, 40 } } do
        label.text = ("十"):rep(case[1])
        Routine.WaitFrames(5)
        local height = label.transform.rect.height + 10
        ExpectNear({ back.rect.width, back.rect.height, bubble.rect.height }, { case[2] + 10, height, 100 + height - 68 }, 1, case[1])
        assert(case[1] ~= 15 or height > 70)
    end
end)

Test("a number waits, counts, and ends on its target", function()
    local object = UI.Put(0, 0, 99, 30, { { type = "Text" }, { type = "DigitalScroll" } })
    local label, counter = object:GetComponent("Text"), object:GetComponent("DigitalScroll")
    for _, case in ipairs { { 0, 100, 2, 50 }, { 100, 0, 2, 50 }, { 3, 9, 0, 9 }, { 5, 5, 0, 5 } } do
        counter:SetInfo(case[1], case[2], case[3], 1, "{0}")
        Routine.WaitSeconds(0.9)
        ExpectEqual(label.text, tostring(case[1]))
        Routine.WaitSeconds(1.1)
        ExpectNear(tonumber(label.text), case[4], 3)
        Routine.WaitSeconds(1.1)
        ExpectEqual(label.text, tostring(case[2]))
    end
    counter:SetInfo(0, 100, 9, 1, "{0}")
    Routine.WaitSeconds(1.1)
    counter:SetInfo(0, 7, 0, 1, "{0}")
    Routine.WaitFrames(2)
    ExpectEqual(label.text, "7", "a restarted count does not wait again")

    for format, shown in pairs { ["{{{0}}}金"] = "{-1234}金", ["{0:N0}"] = "-1,234", ["{0:D6}"] = "-001234", ["{0:00000}"] = "-01234" } do
        counter:SetInfo(-1234.9, 0, 1, 1, format)
        ExpectEqual(label.text, shown)
    end
    ExpectError("placeholder", counter.SetInfo, counter, 0, 1, 1, 1, "{1}")
end)

Test("a copy of a label with links has its own links and listeners", function()
    local original = UI.Put(0, 0, 100, 60, { { type = "SuperLinkText", fontSize = 40, text = "<a href=x>十</a>" } })
    local heard, record = Recorder()
    original:GetComponent("SuperLinkText").onHrefClick:Add(error)
    local copy = SceneObject.Instantiate(original, UI.Put(200, 0, 100, 60).transform)
    copy:GetComponent("SuperLinkText").onHrefClick:Add(record)
    UI.Tap(220, 35)
    ExpectEqual(heard, { "x" })
end)

Test("a label takes the game's font, if there is one", function()
    local function Font() return UI.Put(0, 0, 9, 9, { { type = "Text" }, { type = "AutoTextFont" } }):GetComponent("Text").font end
    assert(Font() == nil)
    local file = Testing.ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
    Testing.WriteBundle(Util.AppContentPath() .. "ab_hkpop", { ["Assets/NewRes/HKPOP.ttf"] = file })
    local font = ResourceManager.GetInstance():LoadFont("HKPOP")
    GameMain.s_Instance.listFont = { font }
    assert(font and Font() == font)
end)

Test("a label is drawn again at the scale of a canvas that it moves below", function()
    local function Canvas(scale)
        return Build { components = { { type = "Canvas", renderMode = "World", scaleFactor = scale } } }
    end
    local small, large = Canvas(1), Canvas(3)
    local label = Build({ components = { { type = "Text", text = "十", fontSize = 20 } } }, small.transform)
        :GetComponent("Text")
    local function GlyphWidth()
        local uvs = label:GetMesh().uv
        return uvs[3].x - uvs[1].x
    end
    local before = GlyphWidth()
    label.transform:SetParent(large.transform, false)
    ExpectNear(GlyphWidth() / before, 3, 0.3)
end)
