-- Arguments by type, for hostile_calls.lua. Each type has sound values, which get past a member's checks, and hostile
-- ones. A value is given as a function where it must be made anew.

local nan, inf = 0 / 0, math.huge

local function pick(list) return list[math.random(#list)] end

local sound = { 1, 2, 0.5, 3, 10, 0, 0.05 }
local extreme = { nan, inf, -inf, -1, 0, 3e38, -3e38, 1e-38, 1e9, 1e5 }

--- One made of sound numbers, and for each extreme one that has it in some or all of its parts.
local function compound(make)
    local hostile = { function() return make(0, 0, 0, 0) end }
    for _, number in ipairs(extreme) do
        hostile[#hostile + 1] = function()
            local parts = { number, number, number, number }
            for _ = 1, math.random(0, 3) do parts[math.random(4)] = pick(sound) end
            return make(unpack(parts))
        end
    end
    return { sound = { function() return make(pick(sound), pick(sound), pick(sound), pick(sound)) end }, hostile = hostile }
end

local function loop()
    local itself = {}
    itself[1] = itself
    return itself
end

local function others(x, y, z, w)
    return pick { {}, { x, y, z, w }, { x = x, y = y, z = z, w = w }, Vec3(x, y, z), { Vec3(x, y, z), Vec3(w, x, y) },
        { keys = { { x, y }, { z, w } } }, { origin = Vec3(x, y, z), direction = Vec3(w, x, y) } }
end

-- No text is an absolute path or climbs out of a folder.
local values = {
    boolean = { sound = { true, false }, hostile = { true, false } },
    integer = {
        sound = { 0, 0, 1, 1, 2, 3, 8 },
        hostile = { -1, 0, 255, 2000, 3e6, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 32, 0x7fffffffffffffffLL, nan },
    },
    number = { sound = sound, hostile = { 1e300, unpack(extreme) } },
    string = {
        sound = { "Hero", "Hero", "Hero", "Part", "Dot", "1", "Hero.prefab", "update", "_BaseColor", "武林 a" },
        hostile = { "", "a\0b", "\255\192(", "%s%n{}{0:9}", ("武a "):rep(2000), "-2147483648", "1|2,3_4.", "[(*\\",
            "<size=1e9><sprite=99><color=#", '{"a": [' },
    },
    ["string|table"] = {
        sound = { "Image", "Transform", "Text", "BoxCollider", "Sprite" },
        hostile = { "", "Component", "UIRect", "GameMain", "Canvas", "Util", Util },
    },
    Vec2 = compound(function(x, y) return Vec2(x, y) end),
    Vec3 = compound(function(x, y, z) return Vec3(x, y, z) end),
    Quat = compound(function(x, y, z, w) return Quat(x, y, z, w) end),
    Color = compound(function(r, g, b, a) return Color(r, g, b, a) end),
    Rect = compound(function(x, y, width, height) return { x = x, y = y, width = width, height = height } end),
    table = compound(others),
    any = { sound = { 1, "Hero", true, function() return {} end }, hostile = { nan, loop, newproxy, coroutine.create(print) } },
}
values["..."] = values.any

--- Of the wrong type for nearly every parameter.
values.wrong = { function() end, false, "x", 0.5, function() return {} end, loop, newproxy, io.stdout, 1ULL,
    function() return print end }

return values
