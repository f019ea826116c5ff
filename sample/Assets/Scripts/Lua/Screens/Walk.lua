-- A courtyard in which the hero walks a found path. Walls fade while they hide him.

local Widgets = require "Widgets"

-- North is up: # is a wall, ~ water, + paving and . lawn.
local PLAN = {
    "###########",
    "#....+....#",
    "#.##.+.##.#",
    "#....+....#",
    "#.~~~~~~~.#",
    "#.~~~~~~~.#",
    "#.~~~~~~~.#",
    "#+++++++++#",
    "#..#####..#",
    "#+++++++++#",
    "#....+....#",
    "#....+....#",
    "#####+#####",
}
local ROWS, COLUMNS = #PLAN, #PLAN[1]
local GROUNDS = { ["."] = "World/Lawn", ["#"] = "World/Lawn", ["+"] = "World/Paving", ["~"] = "World/Paving" }
local EYE, SECONDS_PER_TILE = Vec3(0, 10.5, -8.5), 0.28

local Walk = {}

local courtyard, hero, figure, water
local route, tile

local function kindOf(index) return PLAN[ROWS - math.floor(index / COLUMNS)]:sub(index % COLUMNS + 1):sub(1, 1) end
local function centre(index) return Vec3(index % COLUMNS, kindOf(index) == "~" and -0.3 or 0, math.floor(index / COLUMNS)) end

--- Each face is its lower left corner, and the ways to the right and up.
local function mesh(faces)
    local vertices, triangles, uv = {}, {}, {}
    for _, face in ipairs(faces) do
        local first, corner, right, up = #vertices, unpack(face)
        for i, at in ipairs({ Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0) }) do
            vertices[first + i], uv[first + i] = corner + right * at.x + up * at.y, face.uv or at
        end
        for _, i in ipairs({ 0, 1, 2, 0, 2, 3 }) do triangles[#triangles + 1] = first + i end
    end
    return Mesh(vertices, triangles, uv)
end

local function build()
    local X, Y, Z = Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)
    local block = mesh({
        { Vec3(-0.5, 0, -0.5), X, Y }, { Vec3(0.5, 0, -0.5), Z, Y }, { Vec3(-0.5, 0, 0.5), Z * -1, Y },
        { Vec3(-0.5, 1, -0.5), X, Z, uv = Vec2(0.5, 0.95) },
    })
    water:GetComponent("MeshFilter").sharedMesh = mesh({ { Vec3(-3.5, 0, -1.5), X * 7, Z * 3.5 } })

    local grid, floors = Space_A_Start.InitTileData(), { ["World/Lawn"] = {}, ["World/Paving"] = {} }
    grid.row, grid.col, grid.CheckH = ROWS, COLUMNS, 1
    for index = 0, ROWS * COLUMNS - 1 do
        local kind = kindOf(index)
        grid.tileType:Add(0)
        grid.tileH:Add(kind == "#" and 2 or 0)
        table.insert(floors[GROUNDS[kind]], { centre(index) - Vec3(0.5, 0, 0.5), X, Z })
        if kind == "#" then
            local wall = Widgets.Load(courtyard, "World/Wall")
            wall.position, wall:GetComponent("MeshFilter").sharedMesh = centre(index), block
        end
    end
    Space_A_Start.A_Start.InitPath(grid)
    table.insert(floors["World/Lawn"], { Vec3(-50, -0.4, -50), X * 100, Z * 100, uv = Vec2(0, 0) })

    for material, faces in pairs(floors) do
        local floor = SceneObject("Floor")
        floor.transform:SetParent(courtyard, false)
        floor:AddComponent("MeshFilter").sharedMesh = mesh(faces)
        floor:AddComponent("MeshRenderer").sharedMaterial = ResourceManager.Instance:LoadMaterial(material)
    end
end

local function step()
    local nextTile = table.remove(route, 1)
    if not nextTile then
        Walk.isWalking = false
        return figure:SetAnimation(0, "idle", true)
    end
    local from, to = centre(tile), centre(nextTile)
    if to.x ~= from.x then figure.skeletonScale = Vec2(to.x - from.x, 1) end
    if kindOf(tile) == "~" then water:AddPosition(from) end
    tile = nextTile
    Tweens.Move(hero, to, SECONDS_PER_TILE * Vec3.Distance(from, to)):SetEase(Ease.Linear):OnComplete(step)
end

local function walkTo(screenPoint)
    local ray = Camera.main:ScreenPointToRay(Vec3(screenPoint.x, screenPoint.y, 0))
    local spot = ray.origin - ray.direction * (ray.origin.y / ray.direction.y)
    local column, row = math.floor(spot.x + 0.5), math.floor(spot.z + 0.5)
    if column < 0 or column >= COLUMNS or row < 0 or row >= ROWS then return end

    local query, askedIn = Space_A_Start.FindData(), courtyard
    query.startIndex, query.endIndex = tile, row * COLUMNS + column
    -- The path comes as an argument: a callback that held the query would keep both alive for ever, since the host
    -- holds the callback and the script's collector cannot see that cycle.
    query.callBack = function(path)
        if askedIn ~= courtyard then return end
        route = path
        if route[1] == tile then table.remove(route, 1) end
        if Walk.isWalking then return end
        Walk.isWalking = true
        figure:SetAnimation(0, "walk", true)
        step()
    end
    Space_A_Start.A_Start.FindPath(query)
end

local function follow() Camera.main.transform.position = hero.position + EYE end

function Walk.Open(page)
    courtyard = ResourceManager.Instance:LoadGameObject("World/Courtyard").transform
    hero, water = courtyard:Find("Hero"), courtyard:Find("Water"):GetComponent("Water_Rippling")
    figure = hero:Find("Figure"):GetComponent("WorldSkeleton")
    build()
    tile, Walk.isWalking, Walk.hero = 2 * COLUMNS + 5, false, hero
    hero.position = centre(tile)

    Lighting.ambientLight = Color(0.45, 0.5, 0.55, 1)
    Camera.main.transform.eulerAngles = Vec3(50, 0, 0)
    Looper.Add("lateUpdate", follow)
    ObstructAlpha.s_MainCamera, ObstructAlpha.s_posPlayer, ObstructAlpha.s_Check = Camera.main.object, hero.object, true

    local ground = Widgets.Fill(page, "Ground", Widgets.Everything, Color(0, 0, 0, 0)).object
    ground:AddComponent("Button").onClick:Add(function() walkTo(Input.mousePosition) end)
    Widgets.Hint(page, "WalkHint")
end

function Walk.Close()
    Looper.Remove("lateUpdate", follow)
    ObstructAlpha.Clear()
    SceneObject.Destroy(courtyard.object)
    courtyard = nil
end

return Walk
