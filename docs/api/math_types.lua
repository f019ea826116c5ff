---@meta
-- Written by mirelake-api; do not edit.

local abs, cos, sin, sqrt, rad, max, min = math.abs, math.cos, math.sin, math.sqrt, math.rad, math.max, math.min
local error, format, getmetatable, setmetatable, type = error, string.format, getmetatable, setmetatable, type

---@alias Rect { x: number, y: number, width: number, height: number }

-- Gives `class` the operators that go part by part. `map(f, a, b)` makes a new one from `f` of each pair of parts.
-- An operand that is neither is an error at the script's line, which names the class and the operator.
local function define(class, name, new, map, constants)
    local function fits(v, numbers) return type(v) == "table" or numbers and type(v) == "number" end
    local function check(operator, a, b, numbers)
        if fits(a, numbers) and fits(b, numbers) then return end
        -- The operators call this in tail position: the level above is the script's.
        local wrong = a
        if fits(a, numbers) then wrong = b end
        error(format("%s %s: a %s%s expected, got %s", name, operator, name, numbers and " or a number" or "",
            type(wrong)), 3)
    end
    local function spread(v) return type(v) == "number" and new(v, v, v, v) or v end
    local function add(a, b) return a + b end
    local function subtract(a, b) return a - b end
    local function multiply(a, b) return a * b end
    local function divide(a, b) return a / b end
    local function apply(operator, f, a, b, numbers)
        check(operator, a, b, numbers)
        return map(f, spread(a), spread(b))
    end

    function class.__add(a, b) return apply("+", add, a, b, false) end
    function class.__sub(a, b) return apply("-", subtract, a, b, false) end
    function class.__mul(a, b) return apply("*", multiply, a, b, true) end
    function class.__div(a, b) return apply("/", divide, a, b, true) end
    function class.__unm(a) return a * -1 end
    function class.Lerp(a, b, t) return a + (b - a) * max(0, min(1, t)) end
    class.__index = class

    return setmetatable(class, {
        __call = function(_, ...) return new(...) end,
        -- A new value each time, since scripts change parts in place.
        __index = function(_, name)
            local parts = constants[name]
            return parts and new(parts[1], parts[2], parts[3], parts[4])
        end,
    })
end

local function defineLengths(class)
    function class.Magnitude(v) return sqrt(class.Dot(v, v)) end
    function class.Distance(a, b) return class.Magnitude(a - b) end
    function class.Normalized(v)
        local length = class.Magnitude(v)
        return v * (length > 1e-6 and 1 / length or 0)
    end
    function class.__eq(a, b) return class.Distance(a, b) < 1e-5 end
end

---Also has `Lerp`, `Magnitude`, `Distance` and `Normalized`, and the constants `zero`, `one`, `up` and `right`.
---@class Vec2
---@field x number
---@field y number
---@overload fun(x?: number, y?: number): Vec2
Vec2 = {}
local Vec2 = Vec2

local function newVec2(x, y) return setmetatable({ x = x or 0, y = y or 0 }, Vec2) end

function Vec2.Dot(a, b) return a.x * b.x + a.y * b.y end
function Vec2.__tostring(v) return format("(%.2f, %.2f)", v.x, v.y) end
defineLengths(Vec2)
define(Vec2, "Vec2", newVec2, function(f, a, b) return newVec2(f(a.x, b.x), f(a.y, b.y)) end,
    { zero = { 0, 0 }, one = { 1, 1 }, up = { 0, 1 }, right = { 1, 0 } })

---Has what `Vec2` has, and the constant `forward`.
---@class Vec3
---@field x number
---@field y number
---@field z number
---@overload fun(x?: number, y?: number, z?: number): Vec3
Vec3 = {}
local Vec3 = Vec3

local function newVec3(x, y, z) return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vec3) end

function Vec3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vec3.Cross(a, b) return newVec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end
function Vec3.__tostring(v) return format("(%.2f, %.2f, %.2f)", v.x, v.y, v.z) end
defineLengths(Vec3)
define(Vec3, "Vec3", newVec3, function(f, a, b) return newVec3(f(a.x, b.x), f(a.y, b.y), f(a.z or 0, b.z or 0)) end,
    { zero = { 0, 0, 0 }, one = { 1, 1, 1 }, up = { 0, 1, 0 }, right = { 1, 0, 0 }, forward = { 0, 0, 1 } })

---Also has `Lerp`, and the constants `white`, `black`, `red`, `green`, `blue` and `clear`.
---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
---@overload fun(r?: number, g?: number, b?: number, a?: number): Color
Color = {}
local Color = Color

local function newColor(r, g, b, a) return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color) end

function Color.__eq(x, y) return abs(x.r - y.r) + abs(x.g - y.g) + abs(x.b - y.b) + abs(x.a - y.a) < 1e-5 end
function Color.__tostring(c) return format("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a) end
define(Color, "Color", newColor, function(f, x, y) return newColor(f(x.r, y.r), f(x.g, y.g), f(x.b, y.b), f(x.a, y.a)) end, {
    white = { 1, 1, 1 }, black = { 0, 0, 0 }, red = { 1, 0, 0 }, green = { 0, 1, 0 }, blue = { 0, 0, 1 },
    clear = { 0, 0, 0, 0 },
})

---`q * r` turns by `r` and then by `q`; `q * v` turns a `Vec3`. Has the constant `identity`.
---@class Quat
---@field x number
---@field y number
---@field z number
---@field w number
---@overload fun(x?: number, y?: number, z?: number, w?: number): Quat
Quat = {}
local Quat = Quat

local function newQuat(x, y, z, w) return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quat) end

function Quat.AngleAxis(degrees, axis)
    local v = Vec3.Normalized(axis) * sin(rad(degrees) / 2)
    return newQuat(v.x, v.y, v.z, cos(rad(degrees) / 2))
end

---In degrees, applied z, x, y.
function Quat.Euler(x, y, z)
    return Quat.AngleAxis(y, Vec3.up) * Quat.AngleAxis(x, Vec3.right) * Quat.AngleAxis(z, Vec3.forward)
end

function Quat.Inverse(q) return newQuat(-q.x, -q.y, -q.z, q.w) end
function Quat.__eq(a, b) return abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-6 end
function Quat.__tostring(q) return format("(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w) end
define(Quat, "Quat", newQuat, function(f, a, b) return newQuat(f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)) end,
    { identity = { 0, 0, 0, 1 } })

local scaleQuat = Quat.__mul
function Quat.__mul(q, other)
    if type(q) ~= "table" or type(other) ~= "table" then return scaleQuat(q, other) end
    local across = Vec3.Cross(q, other)
    if getmetatable(other) ~= Quat then return other + (across * q.w + Vec3.Cross(q, across)) * 2 end
    local v = across + newVec3(q.x, q.y, q.z) * other.w + newVec3(other.x, other.y, other.z) * q.w
    return newQuat(v.x, v.y, v.z, q.w * other.w - Vec3.Dot(q, other))
end

return { Vec2 = Vec2, Vec3 = Vec3, Quat = Quat, Color = Color }
