-- The frames are pictures that the host takes of posters in a scene, so where a poster was is known exactly.

local game = Testing.gameFolder

local function Blotches(seed)
    math.randomseed(seed)
    local texture = Texture(240, 180)
    texture:Fill(Color(1, 1, 1))
    for _ = 1, 250 do
        local left, bottom, color = math.random(-9, 239), math.random(-9, 179), Color(math.random(), math.random(), math.random())
        local width, height = math.random(5, 24), math.random(5, 24)
        for x = left, left + width do
            for y = bottom, bottom + height do texture:SetPixel(x, y, color) end
        end
    end
    return texture
end

local logo, other, clutter = Blotches(1), Blotches(2), Blotches(3)

local function Poster(texture, position, rotation, width)
    local poster = Build { position = position, rotation = rotation, scale = { width, width, width } }
    local sprite = Sprite(texture)
    sprite.pixelsPerUnit = texture.width
    poster:AddComponent("SpriteRenderer").sprite = sprite
    return poster
end

local function Axes(object) return { object.transform.rotation * Vec3(1, 0, 0), object.transform.rotation * Vec3(0, 0, 1) } end

--- Writes a frame with `texture` before a cluttered wall, and returns the poster's axes.
local function Film(file, texture, position, rotation)
    local wall, poster = Poster(clutter, { 0, 0, -6 }, { 0, 0, 10 }, 8), Poster(texture, position, rotation, 1)
    Testing.Screenshot(game .. "/" .. file)
    wall:SetActive(false)
    poster:SetActive(false)
    return Axes(poster)
end

local function Target(fields)
    fields = fields or {}
    fields.type = "ImageTargetController"
    local target = Build { components = { fields, { type = "ImgCallBack" } } }
    Routine.WaitFrames(1)
    return target
end

local function Show(file, target)
    Device.SetCameraFeed(file)
    WaitUntil(function() return target.activeSelf end)
end

Screen.SetResolution(640, 480)
Testing.WriteFile(Util.DataPath .. "ab_no_ab_logo.png", logo:EncodeToPng())
Testing.WriteFile(game .. "/StreamingAssets/ab_no_ab_logo.png", other:EncodeToPng())
Testing.WriteFile(game .. "/StreamingAssets/ab_no_ab_other.jpg", other:EncodeToJpg())
local told, tell = Recorder()
AR_CallBack = { ImageCallBack = tell }

Test("a picture is found turned, scaled and tilted in clutter, and another is not", function()
    local poses = {
        { position = { 0, 0, -8.5 }, rotation = { 0, 0, 0 } },
        { position = { 0.8, -0.5, -7.2 }, rotation = { 0, 0, 130 } },
        { position = { -0.3, 0.2, -8.2 }, rotation = { 25, -40, 200 } },
    }
    for i, pose in ipairs(poses) do pose.axes = Film(i .. ".png", logo, pose.position, pose.rotation) end
    Film("other.png", other, { 0, 0, -8.5 }, { 0, 0, 0 })

    local target, rival = Target(), Target()
    Util.Set_AR_ImgTarget(target, "logo.png")
    Util.Set_AR_ImgTarget(rival, "other.jpg")
    ExpectLog("文件不存在   " .. Util.DataPath .. "ab_no_ab_other.jpg", 1)
    ExpectLog("加载AR图成功  ", 2)
    Routine.WaitFrames(3)
    ExpectEqual({ target.activeSelf, told }, { false, {} })

    for i, pose in ipairs(poses) do
        Device.SetCameraFeed(i .. ".png")
        Routine.WaitFrames(1)
        WaitUntil(function() return target.activeSelf end)
        ExpectNear(target.transform.position, Vec3(unpack(pose.position)), 0.03, i)
        ExpectNear(Axes(target), pose.axes, 0.06, i)
        assert(not rival.activeSelf)
    end
    Show("other.png", rival)
    assert(not target.activeSelf)
    Routine.WaitFrames(2)
    ExpectEqual(told, { "logo.png", "other.jpg" })
end)

Test("a video is followed frame by frame, round and round", function()
    Testing.WriteFile(game .. "/film1.png", Testing.ReadFile(game .. "/1.png"))
    Testing.WriteFile(game .. "/film2.png", Testing.ReadFile(game .. "/other.png"))
    ExpectEqual(Process({ "ffmpeg", "-v", "error", "-r", "1", "-i", game .. "/film%d.png", "-q:v", "2", game .. "/film.avi" }):Wait(), 0)
    local target = Target()
    Util.Set_AR_ImgTarget(target, "logo.png")
    Show("film.avi", target)
    WaitUntil(function() return not target.activeSelf end)
    WaitUntil(function() return target.activeSelf end)
end)

Test("target files serve from the package and as assets, and give the picture's width", function()
    Testing.WriteFile(game .. "/StreamingAssets/AR/logo.png", logo:EncodeToPng())
    Testing.WriteFile(game .. "/StreamingAssets/AR/a.target", '{"image": "logo.png", "scale": 2}')
    Testing.WriteBundle(Util.AppContentPath() .. "ab_ar",
        { ["b.target"] = '{"image": "b.png", "scale": 2}', ["b.png"] = logo:EncodeToPng() })
    ResourceManager.Instance:Load_AB("ar", false, function() end)
    for _, source in ipairs {
        { SourceType = "TargetDataFile", TargetDataFileSource = { Path = "AR/a.target" } },
        { SourceType = "Target", TargetSource = "b.target" },
    } do
        local target = Target(source)
        Util.Set_AR_ImgTarget(target, "unused.png")
        Show("1.png", target)
        ExpectNear({ target.transform.position, target.transform.localScale }, { Vec3(0, 0, -7), Vec3(2, 2, 2) }, 0.06)
    end
    ExpectLog("unused.png", 0)
end)

Test("the feed fills the view behind the scene while there is a target", function()
    local red, green, blue = Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)
    Testing.WriteFile(game .. "/wide.png", Testing.Png(400, 100, { blue, red, green, blue }))
    Device.SetCameraFeed("wide.png")
    Poster(Testing.Texture(4, 4, blue), { 0, 0, 900 }, { 0, 0, 0 }, 100)
    local target = Target()
    ExpectEqual({ Testing.Pixel(1, 1), Testing.Pixel(320, 240), Testing.Pixel(638, 478) }, { red, blue, green })
    SceneObject.Destroy(target)
    Routine.WaitFrames(2)
    ExpectEqual(Testing.Pixel(1, 1), Color(0, 0, 0))
end)

Test("bad pictures and feeds are reported by name", function()
    local target = Target()
    Util.Set_AR_ImgTarget(Build {}, "logo.png")
    Util.Set_AR_ImgTarget(target, "absent.png")
    ExpectLog("ab_no_ab_absent.png", 2)
    ExpectError("outside", Util.Set_AR_ImgTarget, target, "a/../../b.png")
    for name, bytes in pairs { ["text.png"] = "text", ["plain.png"] = Testing.Png(1, 1, Color(1, 0, 0)) } do
        Testing.WriteFile(Util.DataPath .. "ab_no_ab_" .. name, bytes)
        Util.Set_AR_ImgTarget(target, name)
        WaitUntil(function() return Testing.TakeLog("the image target " .. name) == 1 end)
    end
    Testing.WriteFile(game .. "/bad.mp4", "text")
    Device.SetCameraFeed("bad.mp4")
    Routine.WaitFrames(3)
    ExpectLog("bad.mp4", 1)
end)
