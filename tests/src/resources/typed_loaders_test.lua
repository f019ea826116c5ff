local resources = ResourceManager.GetInstance()
local cjson = require "cjson"
local red, blue = Testing.Png(2, 2, Color.red), Testing.Png(4, 4, Color.blue)

local function BundleOf(path) return "ab_" .. path:gsub("/", "_"):lower() end

--- Ships the files of one asset path, given by their extensions, in the package.
local function Ship(path, files, more)
    local entries = more or {}
    for extension, content in pairs(files) do entries["Assets/NewRes/" .. path .. extension] = content end
    Testing.WriteBundle(Util.AppContentPath() .. BundleOf(path), entries)
end

local function ShipAtlas(name, png)
    Ship("Atlas/" .. name, { [".spriteatlas"] = '{"images": ["star.png"]}' }, { ["Assets/NewRes/star.png"] = png })
end

local function Await(start)
    local calls, record = Recorder()
    start(function(...) record({ ... }) end)
    WaitUntil(function() return #calls > 0 end)
    return unpack(calls[1])
end

Test("each loader takes its own extension", function()
    Ship("Kinds/One", { [".txt"] = "\239\187\191text", [".xml"] = "<a/>", [".jpg"] = Testing.Texture(8, 8, Color.red):EncodeToJpg(),
        [".mat"] = '{"shader": "Kinds/One.shader"}', [".shader"] = "void main() {}", [".prefab"] = '{"tag": "made"}' })
    ExpectEqual({ resources:LoadText("Kinds/One"), resources:LoadXml("Kinds/One") }, { "text", "<a/>" })
    ExpectEqual({ resources:LoadText("Nowhere"), resources:LoadTextAsset("Nowhere") }, { "" })
    assert(resources:LoadMaterial("Kinds/One").shader == resources:LoadShader("Kinds/One"))
    assert(resources:LoadSprite("Kinds/One").texture == resources:LoadTexture("Kinds/One", ".jpg"))
    assert(Await(function(done) resources:LoadMaterial_Async("Kinds/One", done) end).name == "One")

    local first = resources:LoadGameObject("Kinds/One")
    local second = Await(function(done) resources:LoadGameObject_Async("Kinds/One", done) end)
    assert(first ~= second and first.activeInHierarchy and second.tag == "made")
end)

Test("an asset of the wrong kind is absent, with an error that names it", function()
    Ship("Odd", { [".png"] = "no picture", [".txt"] = "", [".ttf"] = "no font" })
    ExpectEqual({ resources:LoadSprite("Odd"), resources:LoadTexture("Odd", ".txt"), resources:LoadFont("Odd") }, {})
    for _, file in ipairs { "Odd.png", "Odd.txt", "Odd.ttf" } do ExpectLog(file, 1) end
end)

Test("assets go with their bundle, and copies stay", function()
    Ship("Brief", { [".png"] = red, [".prefab"] = '{"components": [{"type": "SpriteRenderer", "sprite": "Brief.png"}]}' })
    local copy = resources:LoadGameObject("Brief"):GetComponent("SpriteRenderer")
    local sprite = copy.sprite
    resources:UnloadRes_Single("Brief")
    assert(IsNull(sprite) and copy.sprite == nil and not IsNull(copy))
end)

Test("images are given their sprites, or cleared", function()
    Ship("Face", { [".png"] = red })
    local face = resources:LoadSprite("Face")
    for _, class in ipairs { "Image", "SpriteRenderer" } do
        local image = Build({}):AddComponent(class)
        for _, case in ipairs { { "Face", true, face }, { "", false, face }, { "Nowhere", false } } do
            ExpectEqual({ case[1], resources:LoadSpriteImage(image, case[1]), image.sprite }, case, class)
        end
    end
    assert(resources:LoadSpriteImage(nil, "Face"))
    ExpectLog("加载图片失败 2Face", 1)
end)

Test("an image is set later, unless it has gone", function()
    Ship("Photo", { [".jpg"] = Testing.Texture(8, 8, Color.red):EncodeToJpg() })
    Ship("Blank", { [".txt"] = "" })
    Ship("Slow", { [".png"] = red })
    local image = Build({}):AddComponent("Image")
    local function Set(path) return Await(function(done) resources:LoadSpriteImage_Async(image, path, done) end) end
    ExpectEqual({ Set("Photo"), image.sprite.name }, { true, "Photo" })
    ExpectEqual({ Set("Blank"), image.sprite }, { false })
    ExpectLog("加载图片失败 3Blank", 1)

    SceneObject.Destroy(image.object)
    ExpectEqual({ Set("Slow"), IsNull(image) }, { true, true })
    ExpectEqual({ Set("Photo"), resources:LoadSpriteImage(image, "Photo") }, { true, true })
end)

Test("a glyph image comes from the atlases of its font", function()
    ShipAtlas("DigitsRed", red)
    ShipAtlas("DigitsBlue", blue)
    resources:AddSpriteAtla("Atlas/DigitsRed")
    resources:AddSpriteAtla("Atlas/DigitsBlue")
    local image = Build({}):AddComponent("Image")
    for _, case in ipairs { { "Any/star", "Blue", 4 }, { "Face", "Blue", 2 }, { "Any/star", "Green" } } do
        resources:LoadSpriteImage_Font(image, case[1], case[2])
        ExpectEqual(image.sprite and image.sprite.rect.width, case[3], case[1])
    end
    resources:UnloadRes_Single("Atlas/DigitsRed")
    resources:UnloadRes_Single("Atlas/DigitsBlue")
end)

Test("an atlas is asked for late, and then comes before bundles", function()
    ShipAtlas("Icons", red)
    Ship("UI/star", { [".png"] = blue, [".image"] = "{}" })
    Ship("Tagged/star", { [".png"] = blue, [".image"] = '{"atlas": "Icons"}' })
    ExpectEqual(resources:LoadSprite("UI/star").rect.width, 4)
    ExpectEqual(resources:LoadSprite("Tagged/star").rect.width, 2)
    assert(resources:LoadSprite("UI/star") == resources:GetSpriteByAtlas("star"))
    ExpectEqual(resources:GetSpriteByAtlas("UI/star"), nil)
end)

Test("the manifest's atlases are loaded once", function()
    ShipAtlas("FontDE1", blue)
    resources:SetVersionData(cjson.encode { dynamicAtlas = { "Missing", "FontDE1" },
        listAsset_Language = { { nType = 5, listAtlas = { "FontDE1" } } } })
    resources:CheckSpriteAtlas()
    resources:InitSpriteAtlas()
    ExpectEqual(ResourceManager.s_dicLanguageAtlas, { [5] = { "FontDE1" } })
    ExpectEqual(resources:GetLanguageAtlas()[5][5], "FontDE1")

    resources:UnloadRes_Single("Atlas/Icons")
    ExpectEqual(resources:GetSpriteByAtlas("star").rect.width, 4)
    resources:UnloadRes_Single("Atlas/FontDE1")
    ExpectEqual(resources:GetSpriteByAtlas("star"), nil)
end)

Test("a sprite is fetched on demand only when asked to", function()
    local root = Testing.gameFolder .. "/Editor/AssetsBundle/NetAndroid/"
    resources:SetVersionData(cjson.encode { listAsset_Self_Net = { { p = "ab_far", v = "1" } } })
    ExpectEqual(Await(function(done) resources:LoadSprite_Async("Far", done, false) end), nil)
    ExpectEqual(Await(function(done) resources:LoadSprite_Async_Alone("Far", done) end), nil)

    local server = Process { Testing.python, "-u", "-m", "http.server", "-b", "127.0.0.1", "-d", root, "0" }
    GameMain.WebUrl = server:ReadLine():match("%((.*)%)")
    Testing.WriteBundle(root .. "ab_far", { ["Assets/Editor/AssetsBundle/Self_Net/Far.jpg"] = red })
    ExpectEqual(Await(function(done) resources:LoadSprite_Async("Far", done, true) end).name, "Far")
    server:Signal()
end)

Test("fonts are cached by name, a missing one too", function()
    ExpectEqual(resources:LoadTMPFont("Late"), nil)
    Ship("Fonts & Materials/Late", { [".asset"] = "{}" })
    Ship("Fonts & Materials/Kai", { [".asset"] = "{}" })
    ExpectEqual(resources:LoadTMPFont("Late"), nil)
    assert(Await(function(done) resources:LoadTMPFont_Async("Kai", done) end) == resources:LoadTMPFont("Kai"))

    Ship("Font/JPFont SDF", { [".asset"] = "{}" })
    resources:ClearTMPFontData()
    local fonts = GameMain.Instance.listTMPFont
    ExpectEqual({ #fonts, fonts[1], fonts[2].name }, { 3, nil, "JPFont SDF" })
end)

Test("scenes come from a bundle or the application, with progress", function()
    GameMain.DebugMode = E_DebugMode.Server_AB
    Testing.WriteBundle(Util.DataPath .. "ab_scene_town", { ["Assets/Town.scene"] = '{"objects": [{"name": "gate"}]}' })
    local fractions, record = Recorder()
    Await(function(done) resources:SceneLoadByName_Async("Town", record, done, true) end)
    assert(SceneObject.Find("gate") and Camera.main and fractions[1] < 1)
    ExpectEqual(fractions[#fractions], 1)
    ExpectLog("加载场景成功Town", 1)
    Await(function(done) resources:SceneUnloadByName_Async("Town", nil, done) end)
    assert(not SceneObject.Find("gate"))

    local passing = SceneObject("passing")
    resources:SceneLoadByName("Cave", true)
    WaitUntil(function() return SceneObject.Find("torch") end)
    ExpectLog("没有更新包 直接加载本地场景Cave", 1)
    assert(IsNull(passing), "this path never adds")

    resources:SceneLoadByName_Async("Nowhere", nil, error)
    WaitUntil(function() return Testing.TakeLog("there is no scene \"Nowhere\"") == 1 end)

    resources:SceneLoadByName("Main", true)
    assert(SceneObject.Find("torch") and Camera.main and not IsNull(resources))
end)
