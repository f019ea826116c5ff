local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))
local red, gray = Color.red, Color(0.3, 0.3, 0.3)

local function Red(x, ...) return UI.Box(x, 0, 40, 40, { { type = "Image", color = red }, ... }) end

Test("grey covers the images below an object, and the labels if asked, once its material is there", function()
    local object = Build(Red(0, { type = "UIGray" }), UI.Canvas())
    Build(UI.Box(40, 0, 20, 40, { { type = "RectMask" } }, { Red(0) }), object.transform)
    Build(UI.Box(100, 0, 100, 120, { { type = "Text", text = "十", fontSize = 100, color = red } }), object.transform)
    local function Expect(images, labels)
        ExpectPixels { { 9, 9, images }, { 50, 9, images }, { 70, 9, Color.black }, { 150, 30, labels }, { 115, 100, Color.black } }
    end
    local effect = object:GetComponent("UIGray")
    effect:SetGray(true)
    Expect(red, red)
    Testing.WriteBundle(Util.AppContentPath() .. "ab_atrs_uigray", { ["Assets/NewRes/Atrs/UIGray.mat"] = '{"shader": "UI/Gray"}' })
    Util.SetImageIsGray(object:GetComponent("Image"), true)
    effect.isGray = false
    Expect(gray, red)
    effect.isSetText = true
    Expect(gray, gray)
    effect:SetGray(false)
    Expect(red, red)
end)

Test("the tone effect greys, and the shine passes only while it is on", function()
    local toned, shiny = Build(Red(0), UI.Canvas()), Build(Red(50, { type = "ShineEffect" }), UI.Canvas())
    for _, case in ipairs { { true, gray }, { false, red } } do
        Util.SetIamgeUIEffctIsCustom(toned.transform, case[1])
        ExpectPixels { { 9, 9, case[2] } }
        Util.SetState_UIShiny(shiny, case[1])
        local brightest = 0
        for _ = 1, 40 do
            Routine.WaitFrames(3)
            brightest = math.max(brightest, Testing.Pixel(70, 20).g)
        end
        ExpectEqual(brightest > 0.1, case[1])
    end
    Util.SetState_UIShiny(nil, true)
    ExpectError("ShineEffect", Util.SetState_UIShiny, toned, true)
end)

Test("light flows across a sprite, wherever that lies in its texture", function()
    Testing.WriteBundle(Util.AppContentPath() .. "ab_flow", { ["Assets/NewRes/Flow.png"] = Testing.Png(8, 1, { Color.black, Color.white }) })
    ResourceManager.GetInstance():LoadTexture("Flow", ".png")
    local template = Red(0, { type = "UIEffect_Shiny_Pro", flowTex = "Flow.png", tintCol = Color.green })
    template.active = false
    local image = Build(template, UI.Canvas()):GetComponent("Image")
    image.sprite = Sprite(Testing.Texture(8, 8, Color.white), { x = 2, y = 4, width = 4, height = 2 })
    image.object:SetActive(true)
    ExpectLog(" widthRate0.5, heightRate0.25， xOffsetRate0.25， yOffsetRate0.5", 1)
    local low, high = 1, 0
    for _ = 1, 10 do
        Routine.WaitFrames(10)
        local green = Testing.Pixel(20, 20).g
        low, high = math.min(low, green), math.max(high, green)
    end
    ExpectNear({ low, high }, { 0, 1 }, 0.02)

    Build(Red(50, { type = "UIEffect_Shiny_Pro" }), UI.Canvas())
    ExpectLog(" widthRate1, heightRate1， xOffsetRate0， yOffsetRate0", 1)
    Routine.WaitFrames(2)
    ExpectPixels { { 70, 20, red } }
end)

Test("coins appear, fly to their goal, and take their object with them", function()
    local function Burst(names)
        local coins = {}
        for i, name in ipairs(names) do coins[i] = UI.Named(name, Red(0)) end
        return UI.Put(0, 0, 0, 0, { { type = "UICoinAnimation", childImgs = names } }, coins):GetComponent("UICoinAnimation")
    end
    local burst, empty, cut = Burst { "A", "B", "C" }, Burst {}, Burst { "A", "B" }
    local coin, sprite, began, last = burst.transform:Find("A"), Sprite(Texture(2, 2)), Time.time, nil
    assert(not coin.object.activeSelf)
    for _, each in ipairs { burst, empty, cut } do each:Animate(sprite, Vec3(100, 100, 0), Vec3(300, 700, 0)) end
    Routine.WaitFrames(2)
    assert(coin.object.activeSelf and coin.object:GetComponent("Image").sprite == sprite)
    SceneObject.Destroy(cut.object)
    while not IsNull(burst) and Time.time < began + 3 do
        last = coin.position
        Routine.WaitFrames(1)
    end
    ExpectNear(Time.time - began, 1.55, 0.56)
    ExpectNear(last, Vec3(300, 700, 0), 3)
    assert(IsNull(empty))
end)
