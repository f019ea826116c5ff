local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))
local Box, Put = UI.Box, UI.Put
local red, green, blue, black, white = Color.red, Color.green, Color.blue, Color.black, Color.white

local function Fill(color) return { type = "Image", color = color } end

Test("later objects cover earlier ones, unless a canvas sorts them", function()
    local first = Put(0, 0, 40, 40, { Fill(red) })
    local second = Put(20, 20, 40, 40, { Fill(green) })
    ExpectPixels { { 10, 10, red }, { 30, 30, green }, { 50, 10, black } }
    second.transform:SetSiblingIndex(0)
    ExpectPixels { { 30, 30, red } }
    local canvas = second:AddComponent("Canvas")
    canvas.overrideSorting, canvas.sortingOrder = true, 1
    first.transform.anchoredPosition = Vec2(10, 0)
    ExpectPixels { { 30, 30, green }, { 5, 10, black }, { 45, 10, red } }
    second:SetActive(false)
    ExpectPixels { { 30, 30, red } }
end)

Test("groups fade and masks cut, within one another", function()
    local outer = Put(0, 0, 50, 50, { { type = "RectMask" }, { type = "CanvasGroup", alpha = 0.5 } },
        { Box(25, 0, 100, 100, { { type = "RectMask" }, { type = "CanvasGroup", alpha = 0.5 } }, { Box(-50, 0, 200, 200, { Fill(white) }) }) })
    ExpectPixels { { 30, 10, Color(0.25, 0.25, 0.25) }, { 20, 10, black }, { 55, 10, black }, { 30, 55, black } }
    ExpectEqual({ #EventSystem.RaycastAll(Vec2(30, 10)), #EventSystem.RaycastAll(Vec2(55, 10)) }, { 1, 0 })
    outer:GetComponent("CanvasGroup").blocksRaycasts = false
    ExpectEqual(#EventSystem.RaycastAll(Vec2(30, 10)), 0)
end)

Test("images are stretched, sliced, tiled and filled", function()
    local texture = Texture(12, 12)
    texture:Fill(blue)
    for y = 0, 11 do for x = 0, 3 do texture:SetPixel(x, y, red) end end
    texture.filterMode = FilterMode.Point
    local image = Put(0, 0, 120, 60, { { type = "Image" } }):GetComponent("Image")
    image.sprite = Sprite(texture)
    ExpectPixels { { 35, 5, red }, { 45, 5, blue } }
    image.imageType = ImageType.Tiled
    ExpectPixels { { 13, 5, red }, { 18, 5, blue }, { 109, 55, red } }
    image.sprite.border, image.imageType = { 4, 4, 4, 4 }, ImageType.Sliced
    ExpectPixels { { 2, 30, red }, { 6, 30, blue } }
    image.imageType, image.fillAmount, image.fillOrigin = ImageType.Filled, 0.25, 2
    ExpectPixels { { 110, 55, blue }, { 50, 55, black }, { 110, 5, black } }
    image.fillMethod, image.fillOrigin = FillMethod.Horizontal, 0
    ExpectPixels { { 25, 5, red }, { 35, 5, black } }
end)

Test("a scaled canvas is seen and hit through its camera", function()
    local camera = Build({ position = { 5, 5, 5 }, rotation = { 0, 40, 0 }, components = { { type = "Camera", depth = 9 } } })
    local root = Build { components = { { type = "Canvas", renderMode = "Camera", referenceResolution = { 900, 1600 } } },
        children = { Box(100, 100, 100, 100, { Fill(red) }) } }
    root:GetComponent("Canvas").worldCamera = camera:GetComponent("Camera")
    ExpectPixels { { 53, 53, red }, { 97, 97, red }, { 47, 53, black }, { 103, 97, black } }
    ExpectEqual({ #EventSystem.RaycastAll(Vec2(53, 53)), #EventSystem.RaycastAll(Vec2(47, 53)) }, { 1, 0 })
end)

Test("both labels draw a Chinese glyph", function()
    for _, class in ipairs { "Text", "RichText" } do
        local object = Put(0, 0, 100, 120, { { type = class, text = "<color=#ff0000>十</color>", fontSize = 100 } })
        local picture, widest = Screen.Capture(), 0
        for y = 0, 119 do
            local count = 0
            for x = 0, 99 do count = count + (picture:GetPixel(x, y) == red and 1 or 0) end
            widest = math.max(widest, count)
        end
        assert(widest > 70 and picture:GetPixel(15, 100) == black and picture:GetPixel(50, 30) == red, class)
        object:SetActive(false)
    end
end)

Test("colours between the steps of 8 bits are blended as they are, beside colours on them", function()
    local image = Put(0, 0, 20, 20, { Fill(white) }):GetComponent("Image")
    Put(20, 0, 20, 20, { Fill(Color(0.2, 0.4, 0.6, 1)) })
    local function Level(x) return math.floor(Testing.Pixel(x, 10).r * 255 + 0.5) end
    -- Rounded to 8 bits first, 0.3 at half cover would come to 39.
    for _, case in ipairs { { Color(0.3, 0.3, 0.3, 0.5), 38 }, { white, 255 }, { Color(0.3, 0.3, 0.3, 0.5), 38 } } do
        image.color = case[1]
        ExpectEqual({ Level(10), Level(30) }, { case[2], 51 })
    end
end)

Test("neighbours are one draw call, and only what changed is rebuilt", function()
    local images = {}
    for i = 1, 50 do images[i] = Put(i, 0, 1, 10, { Fill(red) }):GetComponent("Image") end
    Screen.Capture()
    ExpectEqual(Screen.drawCalls, 1)
    local before = Canvas.meshRebuilds
    images[1].transform.anchoredPosition = Vec2(80, 0)
    images[2].color = blue
    Routine.WaitFrames(2)
    ExpectPixels { { 80, 5, red }, { 1, 5, black }, { 2, 5, blue } }
    ExpectEqual(Canvas.meshRebuilds - before, 1)
end)

Test("what moves while its canvas is not drawn is drawn where it went, and what stays where it was", function()
    local boxes = {}
    for i = 1, 3 do boxes[i] = Box(i * 20, 0, 10, 10, { Fill(red) }) end
    local layer = Put(0, 0, 100, 100, { { type = "Canvas", overrideSorting = true }, { type = "CanvasGroup" } }, boxes)
    local moved, group = layer.transform:GetChild(0), layer:GetComponent("CanvasGroup")
    ExpectPixels { { 25, 5, red } }
    group.alpha = 0
    ExpectPixels { { 25, 5, black } }
    -- Drawn more often than the canvas has graphics, and moved each time.
    for step = 1, 5 do
        moved.anchoredPosition = Vec2(step * 15, 50)
        Screen.Capture()
    end
    group.alpha = 1
    ExpectPixels { { 25, 5, black }, { 60, 55, black }, { 80, 55, red }, { 45, 5, red }, { 65, 5, red } }
    -- One that moves is placed again alone.
    moved.anchoredPosition = Vec2(20, 0)
    layer.transform:GetChild(2):GetComponent("Image").color = blue
    ExpectPixels { { 25, 5, red }, { 80, 55, black }, { 45, 5, red }, { 65, 5, blue } }
end)
