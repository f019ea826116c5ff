local Scenery = dofile(Testing.SourcePath("tests/src/world/scenery.lua"))
local ColorAt = Scenery.ColorAt

local function Manager(class) return Build { components = { { type = class } } }:GetComponent(class) end

Test("weather reaches the materials that are registered, and shows", function()
    Scenery.Overhead()
    local weather = Manager("WeatherManager")
    local material, ground = Scenery.Ground("World/Surface", 10)
    material:SetColor("_BaseColor", Color(0, 0.8, 0))
    local dry = ColorAt(0, 0).g
    weather:SetWeather(1, "_Rain_Strength")
    ground:AddComponent("WeatherObject")
    assert(ColorAt(0, 0).g < dry * 0.9, "a material gets the present weather at once")

    WeatherManager.Instance():AddMaterial(material)
    weather:DelMaterial(material)
    weather:SetWeather(1, "_Snow_Strength")
    assert(ColorAt(0, 0).r > 0.8, "one registration is left")
    SceneObject.Destroy(ground)
    Routine.WaitFrames(2)
    weather:SetWeather(0, "_Snow_Strength")
    ExpectEqual(material:GetFloat("_Snow_Strength"), 1)
end)

Test("lightmaps and registered materials fade together, and are reset", function()
    Scenery.Overhead()
    local lights = Manager("LightMapManager")
    local material, ground = Scenery.Ground("World/Surface", 10)
    material:SetFloat("_Intensity", 3)
    ground:GetComponent("Renderer").lightmapIndex = 1
    ground:AddComponent("TerrainLightMap")
    lights:AddMaterial(material, "_Intensity", 1)
    ExpectError("there is no lightmap 11", lights.OpenLightMap, lights, 11, Testing.Texture(2, 2, Color.red))
    lights:InitLightMap(12)
    local closed = Testing.Texture(2, 2, Color.blue)
    lights:OpenLightMap(11, Testing.Texture(2, 2, Color.red))
    lights:OpenLightMap(0, closed)
    lights:CloseLightMap(0)
    Routine.WaitFrames(1)
    ExpectNear(ColorAt(0, 0), Color.red, 0.02)

    assert(lights:IsChangeEnd())
    lights:SetIntensity(0.25, 0.2, 0)
    assert(not lights:IsChangeEnd())
    WaitUntil(function() return material:GetFloat("_Intensity") == 1.5 end)
    assert(lights:IsChangeEnd() and closed:GetPixel(0, 0) == Color.blue)
    ExpectNear(ColorAt(0, 0).r, 0.25, 0.02)
    lights:ResetLightMap()
    ExpectNear({ ColorAt(0, 0).r, material:GetFloat("_Intensity") }, { 1, 3 }, 0.02)
end)

Test("ripples grow, show, end and replace the oldest", function()
    Scenery.Overhead()
    local material, surface = Scenery.Ground("World/Water", 10)
    local water = surface:AddComponent("Water_Rippling")
    local function Ripple(index) return material:GetVectorArray("_RipplingArrayParams")[index] end
    Routine.WaitFrames(1)
    water:AddPosition(Vec3(0, 0.1, 0))
    water:AddPosition(Vec3(2, 0, -1))
    Routine.WaitFrames(100)
    ExpectNear(Ripple(1), { x = 0.3, y = 0.6, z = 0.1, w = 0.001 }, 1e-5)
    assert(ColorAt(3, -1).r > ColorAt(2, -1).r + 0.3, "a bright ring one unit out")

    for _ = 1, 10 do Water_Rippling.GetInstance():AddPosition(Vec3.zero) end
    Routine.WaitFrames(1)
    ExpectEqual(Ripple(1).x, 0.5)
    Routine.WaitFrames(302)
    ExpectEqual(Ripple(1), { x = 0, y = 0, z = 0, w = 0 })
end)

Test("grass hears of the player every second frame, and leans away", function()
    Scenery.Overhead()
    local material, grass = Scenery.Ground("World/Grass", 1)
    local player, heard = Build {}, {}
    assert(ColorAt(0, 0.3).g > 0.5)
    grass:AddComponent("GrassObstructManager")
    GrassObstructManager.s_PlayerTrans = player
    for frame = 1, 4 do
        player.transform.position = Vec3(-0.7, 0, frame / 8)
        Routine.WaitFrames(1)
        heard[frame] = material:GetVector("_Pos").z * 8
    end
    ExpectEqual(heard, { 1, 1, 3, 3 })
    assert(ColorAt(-0.4, 0.4).g < 0.1)
end)

Test("a clip dissolves a material through ShaderAnim", function()
    Scenery.Overhead()
    local _, ground = Scenery.Ground("World/Dissolve", 10)
    ground:GetComponent("Renderer").sharedMaterial = Resources.Load("Burn.mat", "Material")
    assert(ColorAt(0, 0).g > 0.5)
    Build { components = { { type = "ShaderAnim", yourMate = "Burn.mat" }, { type = "Animator", controller = "Burn.controller" } } }
    Routine.WaitSeconds(0.3)
    for x = -4, 4 do ExpectEqual(ColorAt(x, x), Color.black) end
end)
