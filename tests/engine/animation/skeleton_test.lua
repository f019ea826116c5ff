local cjson = require "cjson"
local red, blue, black = Color(1, 0, 0, 1), Color(0, 0, 1, 1), Color(0, 0, 0, 1)
local resources = ResourceManager.GetInstance()

local hero = [=[{
  "bones": [{"name": "hip"}, {"name": "arm", "parent": "hip", "x": 20}, {"name": "hand", "parent": "arm", "x": 10}],
  "slots": [{"name": "body", "bone": "hip", "image": "red"}, {"name": "fist", "bone": "arm", "image": "blue"}],
  "images": {"blue": {"x": 10}},
  "animations": {
    "idle": {"duration": 0.21},
    "raise": {"bones": {"arm": {"rotation": {"keys": [[0, 0], [0.11, 90]]}}}},
    "reach": {"bones": {"arm": {"x": {"keys": [[0, 30]]}}}, "slots": {"body": {"frames": [{"image": "blue"}]}}}}
}]=]

local function Ship(id, skeleton, atlas)
    local path, folder = "Spine/" .. id, "Assets/NewRes/"
    Testing.WriteBundle(Util.AppContentPath() .. "ab_spine_" .. id .. "_skeletondata", {
        [folder .. path .. "_SkeletonData.asset"] =
            cjson.encode { skeleton = path .. ".json", atlas = path .. ".atlas.txt", texture = path .. ".png" },
        [folder .. path .. ".json"] = skeleton or hero,
        [folder .. path .. ".atlas.txt"] = atlas or "# two squares\r\nred 0 0 10 10\r\nblue 10 0 10 10\r\n",
        [folder .. path .. ".png"] = Testing.Png(20, 10, { red, blue }),
    })
end

--- In the middle of a screen of 100 by 100, a pixel of its texture to a pixel of the screen.
local function Hero(id)
    Screen.SetResolution(100, 100)
    local camera = { type = "Camera", orthographic = true, orthographicSize = 0.5, depth = 5 }
    Build { position = { 0, 0, -10 }, components = { camera } }
    Ship(id)
    local skeleton = Build({}):AddComponent("WorldSkeleton")
    skeleton.skeletonData = resources:GetSkeletonDataAsset(id)
    skeleton:Initialize(true)
    return skeleton
end

Test("images and followers go with their bones, through layered tracks and a flip", function()
    local skeleton = Hero(1)
    local hand = Build({ name = "hand", components = { { type = "BoneFollower" } } }, skeleton.transform).transform
    ExpectPixels { { 50, 50, red }, { 80, 50, blue }, { 70, 60, black } }

    skeleton:SetAnimation(0, "raise", false)
    Routine.WaitSeconds(0.2)
    ExpectPixels { { 80, 50, black }, { 70, 60, blue } }
    ExpectNear({ hand.position, hand.eulerAngles.z }, { Vec3(0.2, 0.1, 0), 90 }, 0.01)

    skeleton:SetAnimation(1, "reach", true)
    skeleton.skeletonScale = Vec2(-1, 1)
    ExpectPixels { { 40, 50, blue }, { 20, 60, blue }, { 80, 60, black } }
    skeleton:ClearTrack(1)
    ExpectPixels { { 50, 50, red }, { 30, 60, blue } }
end)

Test("a queued animation waits for the end of the round, and each end is reported once", function()
    local skeleton, start = Hero(2), Time.frameCount
    local calls, record = Recorder()
    skeleton.onComplete:Add(function(name, track) record(name, track, Time.frameCount - start + 1) end)
    skeleton:AddAnimation(3, "idle", true)
    Routine.WaitFrames(12)
    skeleton:AddAnimation(3, "raise", false, 0.1)
    assert(skeleton:SetAnimation(3, "dance", true) == nil)
    ExpectLog('no animation "dance"', 1)
    Routine.WaitSeconds(1)
    ExpectNear(calls, { { "idle", 3, 11 }, { "idle", 3, 21 }, { "raise", 3, 32 } }, 1)
    ExpectEqual(skeleton:GetCurrentAnimation(3).name, "raise")
    ExpectError("no track -1", skeleton.SetAnimation, skeleton, -1, "idle", true)
end)

Test("a copy moves by itself, and data that is released in mid-play leaves nothing drawn", function()
    local skeleton = Hero(3)
    local copy = SceneObject.Instantiate(skeleton.object)
    copy:GetComponent("WorldSkeleton"):SetAnimation(0, "reach", true)
    ExpectPixels { { 80, 50, blue }, { 90, 50, blue } }
    skeleton.onComplete:Add(function() resources:UnloadRes_Single("Spine/3_SkeletonData") end)
    skeleton:SetAnimation(0, "raise", true)
    WaitUntil(function() return not skeleton.isValid end)
    Routine.WaitFrames(2)
    ExpectPixels { { 50, 50, black } }
    SceneObject.Destroy(copy)
end)

Test("bad data is absent, with an error that says why", function()
    for id, case in ipairs {
        { 'no bone "b"', '{"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]}' },
        { 'bone "a" is there twice', '{"bones": [{"name": "a"}, {"name": "a"}]}' },
        { 'no slot "s"', '{"animations": {"x": {"slots": {"s": {}}}}}' },
        { 'no image "blue"', hero, "red 0 0 1 1" },
        { '"red 0 0 1"', hero, "red 0 0 1" },
    } do
        Ship(100 + id, case[2], case[3])
        assert(resources:GetSkeletonDataAsset(100 + id) == nil)
        ExpectLog(case[1], 1)
    end
end)

local function Panel()
    Screen.SetResolution(100, 100)
    Testing.WriteBundle(Util.AppContentPath() .. "ab_atrs_skeletongraphicdefault",
        { ["Assets/NewRes/Atrs/SkeletonGraphicDefault.mat"] = '{"shader": "UI/Default", "colors": {"_Color": "#000"}}' })
    Routine.WaitFrames(1)
    return Build({ components = { { type = "UIRect" } } }, SceneObject.Find("CanvasBase").transform).transform
end

Test("the loaders put a looping hero at its parent's origin, drawn in pixels", function()
    Ship(4)
    local panel = Panel()
    local object = resources:CreateSkeletonGraphic("4", panel, Vec3(5, 5, 0), 0.5, "reach")
    ExpectEqual({ object.name, object.transform.localPosition }, { "hero", Vec3(0, 0, 0) })
    local hand = Build({ name = "hand", components = { { type = "BoneFollower" } } }, object.transform).transform
    Routine.WaitFrames(2)
    ExpectPixels { { 55, 50, blue }, { 70, 50, blue }, { 62, 50, black } }
    ExpectNear(hand.localPosition, Vec3(40, 0, 0))

    local graphic = object:GetComponent("SkeletonGraphic")
    graphic.color = Color(1, 1, 0, 0)
    object:SetActive(false)
    Ship(5)
    local calls, record = Recorder()
    resources:CreateSkeletonGraphicForSelf_Async(5, object.transform, 1, "idle", record)
    WaitUntil(function() return calls[1] == graphic end)
    Routine.WaitFrames(1)
    ExpectPixels { { 50, 50, red }, { 80, 50, black } }
    assert(resources:CreateSkeletonGraphicForSelf(4, object.transform, 1, "raise").skeletonData.name == "4_SkeletonData")
end)

Test("the loaders make nothing without a graphic, or for a parent that went meanwhile", function()
    Ship(6)
    local panel = Panel()
    local calls, record = Recorder()
    assert(resources:CreateSkeletonGraphicForSelf(6, panel, 1, "idle") == nil)
    resources:CreateSkeletonGraphicForSelf_Async(6, panel, 1, "idle", record)
    ExpectLog("CreateSkeletonGraphicForSelf", 2)
    resources:CreateSkeletonGraphic_Async(6, panel, Vec3(0, 0, 0), 1, "idle", function(made) record(made == nil) end)
    SceneObject.Destroy(panel.object)
    WaitUntil(function() return #calls > 0 end)
    ExpectEqual({ calls, SceneObject.Find("hero") }, { { true } })
end)
