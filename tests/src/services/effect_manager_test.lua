local cjson = require "cjson"
local effects = GameMain.GetEffectManager()

--- Ships the files of one asset path, given by what follows the path in their names.
local function Ship(path, files)
    local entries = {}
    for ending, content in pairs(files) do
        entries["Assets/NewRes/" .. path .. ending] = type(content) == "table" and cjson.encode(content) or content
    end
    Testing.WriteBundle(Util.AppContentPath() .. "ab_" .. path:gsub("/", "_"):lower(), entries)
end

local function ShipSparks(path, tag)
    local sparks = { type = "ParticleSystem", loop = false, duration = 0.2, startLifetime = 0.05 }
    Ship(path, { [".prefab"] = { tag = tag, components = { sparks } } })
end

local function PlayAndWait(name, path, position)
    local played
    effects:PlayEffectForPath_Async(name, path, position, function(effect) played = { effect } end)
    WaitUntil(function() return played end)
    return played[1]
end

Test("an effect is reused once it has stopped or is hidden, and dropped once destroyed", function()
    ShipSparks("Fx/Hit", "hit")
    local first = PlayAndWait("hit", "Fx/Hit", Vec3(1, 0, 0))
    local second = PlayAndWait("hit", "Fx/Hit", Vec3(2, 0, 0))
    assert(first ~= second)
    SceneObject.Destroy(first)
    Routine.WaitSeconds(0.5)
    local arrivals, record = Recorder()
    effects:LoadAndMoveEffect("hit", "Fx/Hit", Build({}).transform, Build({ position = { 0, 7, 0 } }).transform, 0.1,
        function() record(second.transform.position.y, second.activeSelf) end)
    Routine.WaitSeconds(0.2)
    ExpectEqual({ arrivals, second.activeSelf }, { { { 7, true } }, false })
    effects:PlayEffectForPath("hit", "Elsewhere", Vec3(3, 0, 0))
    assert(second.transform.position.x == 3 and second:GetComponent("ParticleSystem").isPlaying)
    effects:PlayUIEffect("missing", Vec3(0, 0, 0))
end)

Test("taps show an effect once the scripts are ready; a missing camera is reported once", function()
    ShipSparks("Effects/Prefabs/UI/effect_ui_pingmudianji", "tap")
    local function Tap()
        Input.Press(100, 200)
        Input.Release(100, 200)
        Routine.WaitFrames(3)
        return SceneObject.FindWithTag("tap")
    end
    assert(not Tap())
    GameMain.initialize = true
    local camera = SceneObject.FindWithTag("GuiCamera")
    local point = camera:GetComponent("Camera"):ScreenToWorldPoint(Vec3(100, 200, 0))
    camera.tag = "Untagged"
    assert(not Tap() and not Tap())
    ExpectLog("GuiCamera", 1)
    camera.tag = "GuiCamera"
    ExpectNear(Tap().transform.position, Vec3(point.x, point.y, 0))
end)

Test("click effects grow by the click that finds none, recycle, and refill a destroyed slot", function()
    Ship("Prefab/Ring", {
        [".prefab"] = { components = { { type = "Animator", controller = "Prefab/Ring.controller" } } },
        [".controller"] = { states = { { name = "ring", clip = "Prefab/Ring.anim" } } },
        [".anim"] = { tracks = { { property = "localScale", x = { keys = { { 0, 1 }, { 0.2, 2 } } } } } },
    })
    EffectManager.s_ClickEffect = "Ring"
    local root = SceneObject.Find("RootUI/EffectManagerRoot").transform
    ExpectEqual(root.object:GetComponent("Canvas").sortingOrder, 9999)
    local function ClickAndAwaitSlots(count)
        effects:PlayUIClickEffect(10, 20)
        WaitUntil(function() return root.childCount == count end)
        assert(not root:GetChild(count - 1).object.activeSelf)
        return root:GetChild(count - 1).object
    end
    local first = ClickAndAwaitSlots(1)
    effects:PlayUIClickEffect(root, 10, 20)
    assert(first.activeSelf)
    ExpectNear(first.transform.position, Vec3(10, 20, 0))
    ExpectNear(Util.GetAnimationLength("Ring", first:GetComponent("Animator")), 0.2)
    local second = ClickAndAwaitSlots(2)
    WaitUntil(function() return not first.activeSelf end)
    SceneObject.Destroy(first)
    Routine.WaitFrames(2)
    local refill = ClickAndAwaitSlots(2)
    effects:PlayUIClickEffect(10, 20)
    assert(refill.activeSelf and not second.activeSelf)
end)

Test("skeleton callbacks come once: at a completion, or after the duration in unscaled time", function()
    Ship("Spine/1_SkeletonData", {
        [".asset"] = { skeleton = "Spine/1_SkeletonData.json", atlas = "Spine/1_SkeletonData.txt", texture = "Spine/1_SkeletonData.png" },
        [".json"] = { bones = { { name = "hip", x = 20 } }, animations = { idle = { duration = 0.1 } } },
        [".txt"] = "red 0 0 2 2",
        [".png"] = Testing.Png(2, 2, Color.red),
    })
    local object, calls, record = Build {}, Recorder()
    ExpectEqual(effects:PlaySpineAnim2D(object, "idle", 0, true, record, false), 0)
    ExpectLog("skeletonAnimation null", 1)
    local graphic = object:AddComponent("SkeletonGraphic")
    graphic.skeletonData = ResourceManager.GetInstance():GetSkeletonDataAsset(1)
    Util.PlaySpine(graphic, record)
    Util.PlaySpine(graphic, record)
    ExpectNear(effects:PlaySpineAnim2D(object, "idle", 0, true, nil, false), 0.1)
    ExpectNear(Util.GetSpineBoneLocalPos("hip", object), Vec3(20, 0, 0))
    Routine.WaitSeconds(0.5)
    ExpectEqual(#calls, 2)
    Time.timeScale = 0
    ExpectEqual(effects:PlaySpineAnim2D(object, "none", 0, false, record, true), 0.5)
    Routine.WaitFrames(30)
    Time.timeScale = 1
    ExpectEqual(#calls, 3)
end)
