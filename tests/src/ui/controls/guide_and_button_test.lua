local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

local function Hit(x, y) return #EventSystem.RaycastAll(Vec2(x, y)) > 0 end

Test("a mask's hole follows its target and the children, but only the target lets clicks through", function()
    local target = UI.Named("Target", UI.Box(20, 20, 20, 20, nil, { UI.Box(20, 0, 20, 20) }))
    local mask = UI.Put(0, 0, 200, 200, { { type = "ReverseMask", color = Color.red, _target = "Target" } }, { target })
    target = mask.transform:Find("Target")
    Routine.WaitFrames(2)
    ExpectPixels { { 30, 30, Color.black }, { 50, 30, Color.black }, { 70, 30, Color.red }, { 10, 30, Color.red }, { 30, 10, Color.red }, { 30, 50, Color.red } }
    ExpectEqual({ Hit(30, 30), Hit(50, 30), Hit(70, 30) }, { false, true, true })
    target.anchoredPosition = Vec2(100, 100)
    Routine.WaitFrames(2)
    ExpectPixels { { 30, 30, Color.red }, { 110, 110, Color.black } }
    SceneObject.Destroy(target.object)
    Routine.WaitFrames(3)
    ExpectPixels { { 110, 110, Color.red } }
    assert(Hit(110, 110))
end)

Test("the guide lets clicks through to the rectangle that the scripts name, and hears fingers come down", function()
    local target, touches = nil, 0
    PanelGuide = { GetTargetTrans = function() return target end, OnMouseButtonUp = function() touches = touches + 1 end }
    local button = UI.Put(20, 20, 20, 20, { { type = "Image" }, { type = "Button" } })
    local clicks, record = Recorder()
    button:GetComponent("Button").onClick:Add(record)
    UI.Put(0, 0, 200, 200, { { type = "Image" }, { type = "PassEvent" } })
    for i, case in ipairs {
        { nil, 0 }, { "text", 0 }, { Build({}).transform, 0 }, { UI.Put(90, 90, 9, 9).transform, 0 },
        { button.transform, 1 }, { button:GetComponent("UIRect"), 2 },
    } do
        target = case[1]
        UI.Tap(30, 30)
        ExpectEqual({ #clicks, touches }, { case[2], i }, i)
    end
    touches = 0
    Input.Press(1, 1, 0)
    Input.Press(2, 2, 1)
    Routine.WaitFrames(2)
    Input.Cancel(0)
    Routine.WaitFrames(2)
    Input.Release(2, 2, 1)
    Routine.WaitFrames(2)
    ExpectEqual(touches, 2)
end)

Test("a grey button has its own picture, caption and callback", function()
    Testing.WriteBundle(Util.AppContentPath() .. "ab_ui_gray", { ["Assets/NewRes/UI/Gray.png"] = Testing.Png(2, 2, Color.blue) })
    local object = UI.Put(0, 0, 50, 50, { { type = "Image" } }, { { name = "Caption", active = false } })
    object:GetComponent("Image").sprite = Sprite(Testing.Texture(2, 2, Color.red))
    local button, caption = object:AddComponent("Button_Ex"), object.transform:Find("Caption").object
    local calls, record = Recorder()
    button.transition = SelectableTransition.None
    button:SetSoundNormal("")
    button:SetSoundGray("")
    button:SetShowEffect(false)
    button:SetClickFunc(function(clicked)
        button:SetClickFunc(SceneObject.Destroy)
        collectgarbage()
        record("normal", clicked)
    end)
    button:Set_ClickFunc_ForGray(function(clicked) record("gray", clicked) end)
    button:Set_GrayTxt_Path("Caption")
    button:Set_GrayImg_Path("UI/Gray")
    WaitUntil(function()
        button:SetEnable(false)
        return Testing.Pixel(9, 9) == Color.blue
    end)
    UI.Tap(9, 9)
    assert(caption.activeSelf)
    button:Set_Btn_Image(Sprite(Testing.Texture(2, 2, Color.green)))
    button:SetEnable(true)
    ExpectPixels { { 9, 9, Color.red } }
    UI.Tap(9, 9)
    ExpectEqual({ calls, caption.activeSelf }, { { { "gray", object }, { "normal", object } }, false })
    UI.Tap(9, 9)
    assert(IsNull(object))
end)

Test("each state has its sound, and only the normal one a click effect", function()
    -- The clips are broken, so that the log says which one was asked for.
    for _, name in ipairs { "yes", "no" } do
        Testing.WriteBundle(Util.AppContentPath() .. "ab_audio_" .. name, { ["Assets/NewRes/Audio/" .. name .. ".mp3"] = "noise" })
    end
    Testing.WriteBundle(Util.AppContentPath() .. "ab_prefab_ring", { ["Assets/NewRes/Prefab/Ring.prefab"] = "{}" })
    EffectManager.s_ClickEffect = "Ring"
    local effects = SceneObject.Find("RootUI/EffectManagerRoot").transform
    local button = UI.Put(0, 0, 50, 50, { { type = "Image" }, { type = "Button_Ex", soundNormal = "yes", soundGray = "no" } }):GetComponent("Button_Ex")
    local function ClickAndHear(name)
        UI.Tap(9, 9)
        WaitUntil(function() return Testing.TakeLog(name .. ".mp3") > 0 end)
    end
    button:SetEnable(false)
    ClickAndHear("no")
    Routine.WaitFrames(20)
    ExpectEqual(effects.childCount, 0)
    button:SetEnable(true)
    ClickAndHear("yes")
    WaitUntil(function() return effects.childCount == 1 end)
end)
