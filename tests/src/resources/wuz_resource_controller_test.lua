local Wuz = WuzResourceController
local root = Wuz.DataPath
Wuz.DebugLevel = 1

local function Controller() return Build({}):AddComponent("WuzResourceController") end
local function Ship(name, entries) Testing.WriteBundle(root .. name .. ".assetbundle", entries or { ["a.txt"] = name }) end

Test("paths, texts in each encoding, and digests", function()
    ExpectEqual({ root, Wuz.GetDataPath("Maps") }, { Util.AppContentPath(), root .. "maps/" })
    ExpectEqual({ Wuz.LuaPath("main.LUA"), Wuz.LuaPath("A.B") }, { root .. "Scripts/Lua/main.lua", root .. "Scripts/Lua/A/B.lua" })
    local file = Testing.gameFolder .. "/note.txt"
    for _, bytes in ipairs { "a剑", "\239\187\191a剑", "\255\254a\0QR", "\254\255\0aRQ", "\255\254\0\0a\0\0\0QR\0\0" } do
        Testing.WriteFile(file, bytes)
        ExpectEqual(Wuz.ReadAllText(file), "a剑")
    end
    Wuz.WriteAllText(file, "abc")
    ExpectEqual(Wuz.GetFileMD5(file), "900150983cd24fb0d6963f7d28e17f72")
    ExpectError("GetFileMD5 Failed:", Wuz.GetFileMD5, file .. "x")
end)

Test("assets load by short name and type, and each failure says what is missing", function()
    local wuz = Controller()
    assert(Controller() ~= Wuz.Instance and wuz == Wuz.Instance)
    Ship("fx", { ["Fx/Spark.png"] = Testing.Png(2, 2, Color.red), ["Fx/Spark.prefab"] = '{"active": false}' })
    ExpectEqual(wuz:LoadAsset("FX", "spark", "Engine.Texture").width, 2)
    local camera = Build { position = { 1, 0, 0 } }
    local copy = Wuz.CreateParticle(wuz:LoadAsset("fx", "Spark"), camera, Vec3(3, 0, 0), Vec3(2, 2, 2), false)
    ExpectEqual({ copy.activeInHierarchy, copy.transform.localPosition }, { true, Vec3(2, 0, 0) })

    assert(wuz:LoadAsset("fx", "Smoke") == nil and wuz:LoadAsset("gone", "Smoke") == nil)
    ExpectLog("Load Asset Smoke Failed From Bundle fx (Asset Not Found)", 1)
    ExpectLog("Load Asset Smoke Failed From Bundle gone", 1)
    ExpectError('no bundle "gone"', wuz.LoadAsset, wuz, "gone", "Smoke", "Texture")
    ExpectLog("gone.assetbundle Not Found", 2)
    ExpectError("no manifest", wuz.UnloadAssetBundle, wuz, "fx", true, true)

    Testing.WriteFile(root .. "torn.assetbundle", "half a download")
    assert(wuz:LoadAssetBundle("torn") == nil)
    ExpectLog("torn.assetbundle does not open", 1)
    Ship("torn")
    assert(wuz:LoadAssetBundle("torn"))
end)

Test("dependencies load and unload with a bundle, even in a circle; fonts and the battle's bundles stay", function()
    for _, name in ipairs { "a", "b", "fonts", "portrait", "unlisted" } do Ship(name) end
    Testing.WriteBundle(root .. "StreamingAssets", { AssetBundleManifest = [[{"fonts.assetbundle": [], "portrait.assetbundle": [],
        "a.assetbundle": ["b.assetbundle", "fonts.assetbundle"], "b.assetbundle": ["a.assetbundle"]}]] })
    local wuz = Controller()
    wuz:InitBundleDependencies()
    local a = wuz:LoadAssetBundle("a")
    ExpectLog("Loading AssetBundle: " .. root .. "b.assetbundle", 1)
    local b, fonts, text = wuz:LoadAssetBundle("b"), wuz:LoadAssetBundle("fonts"), wuz:LoadAsset("b", "a", "TextAsset")
    assert(a == wuz:LoadAssetBundle("a.assetbundle"))
    ExpectEqual({ wuz:UnloadAssetBundle("A", false, true), wuz:UnloadAssetBundle("fonts.assetbundle", true, true) }, { false, true })
    ExpectEqual({ IsNull(a), IsNull(b), IsNull(fonts), text.text }, { true, true, false, "b" })
    ExpectError("does not list unlisted", wuz.LoadAssetBundle, wuz, "unlisted")

    local portrait = wuz:LoadAssetBundle("portrait")
    text = wuz:LoadAsset("a", "a.txt", "TextAsset")
    wuz:BattlePreClearAssetBundle()
    ExpectEqual({ IsNull(text), IsNull(portrait), IsNull(fonts) }, { true, false, false })
end)
