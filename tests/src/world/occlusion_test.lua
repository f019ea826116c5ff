local Scenery = dofile(Testing.SourcePath("tests/src/world/scenery.lua"))
local aside = Vec3(100, 0, 0)

--- Switches a new check on, which looks from 20 units up at a player at the origin. Returns the player.
local function Watch(class)
    Build { components = { { type = class } } }
    local check = _G[class]
    check.s_MainCamera, check.s_posPlayer, check.s_Check = Build { position = { 0, 20, 0 } }, Build {}, true
    return check.s_posPlayer
end

--- A group with a collider `height` above the player, for each of `heights`.
local function Group(group, heights)
    local components = { group }
    for _, height in ipairs(heights) do table.insert(components, { type = "BoxCollider", center = { 0, height, 0 } }) end
    return { components = components }
end

local function Cave(height, data)
    return Build { tag = "Cave", position = { 0, height, 0 },
        components = { { type = "BoxCollider" }, data and { type = "CaveObject", data = data } } }
end

Test("a roof in the way is seen through, and gets its material back with the last of its groups", function()
    Scenery.Overhead()
    Scenery.Ground("World/Surface", 10):SetColor("_BaseColor", Color(0, 0.8, 0))
    local material, model = Scenery.Ground("World/Surface", 4, { 0, 5, 0 })
    local function Fading(heights)
        return Group({ type = "ObstructAlphaObject", listObj = { "../Roof", ".." }, ChangeAlpha = 0.2 }, heights)
    end
    local house = Build { children = { Fading { 5, 6 }, Fading { 25 },
        { name = "Roof", components = { { type = "MeshRenderer" } } } } }.transform
    local roof = house:Find("Roof").object:GetComponent("MeshRenderer")
    roof.sharedMaterial, roof.transform.position = material, Vec3(0, 5, 0)
    roof.object:AddComponent("MeshFilter").sharedMesh = model:GetComponent("MeshFilter").sharedMesh
    model:SetActive(false)
    assert(Scenery.ColorAt(0, 0).r > 0.7)

    local player = Watch("ObstructAlpha")
    Routine.WaitFrames(2)
    local faded, seen = roof.sharedMaterial, Scenery.ColorAt(0, 0)
    assert(seen.r > 0.1 and seen.r < 0.3 and seen.g > 0.6, "the ground shows through")
    ExpectEqual({ material:GetColor("_BaseColor").a, faded.renderQueue }, { 1, 3000 })

    house:GetChild(0).position = aside
    Routine.WaitFrames(20)
    assert(roof.sharedMaterial == faded, "the group behind the camera is still in the way")
    player.transform.position = aside
    Routine.WaitFrames(10)
    assert(roof.sharedMaterial == material)
end)

Test("a group is hidden while it is in the way, and for good after Clear", function()
    LightSys = { SetState = function() end }
    local template = Group({ type = "ObstructObject", listObj = { "Wall", "Gone" } }, { 5 })
    template.children = { { name = "Wall" }, { name = "Gone" } }
    local group = Build(template).transform
    local wall = group:Find("Wall").object
    SceneObject.Destroy(group:Find("Gone").object)
    local player = Watch("RaycastCheck")
    local function ShownWithPlayerAt(position)
        player.transform.position = position
        Routine.WaitFrames(10)
        return wall.activeSelf
    end
    ExpectEqual({ ShownWithPlayerAt(Vec3.zero), ShownWithPlayerAt(aside), ShownWithPlayerAt(Vec3.zero) },
        { false, true, false })

    RaycastCheck.Clear()
    ExpectEqual(RaycastCheck.s_posPlayer, nil)
    RaycastCheck.s_posPlayer = player
    assert(not ShownWithPlayerAt(aside))

    wall:SetActive(true)
    LightSys.SetState = RaycastCheck.Clear
    assert(ShownWithPlayerAt(Vec3.zero), "a check that is cleared half way changes nothing")
end)

Test("scripts hear of caves on every tenth frame that the check is on", function()
    local calls, record = Recorder()
    LightSys = { SetState = record }
    Cave(3)
    Cave(31, 9)
    Watch("RaycastCheck")
    WaitUntil(function() return #calls > 0 end)
    Cave(5, 0.5)
    Cave(8, 0.5)
    RaycastCheck.s_Check = false
    Routine.WaitFrames(15)
    RaycastCheck.s_Check = true
    Routine.WaitFrames(9)
    ExpectEqual(calls, { -1 }, "one cave has no data, and one is too far behind the camera")
    Routine.WaitFrames(1)
    ExpectEqual(calls, { -1, { 2, 0.5 }, { 2, 0.5 } })
end)
