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

--- A point or a direction in a plane, such as a position on the screen. A plain table of its parts: a script may
--- change them in place. `+` and `-` go part by part between vectors; `*` and `/` go part by part with a vector or a
--- number on either side (dividing by 0 gives infinities or NaN, and no error). An operand of another kind is an
--- error at the script's line. `==` holds for vectors less than 0.00001 apart. `tostring` gives `(x, y)` with two decimals.
---@class Vec2
---@field x number # Its first part; 0 by default.
---@field y number # Its second part; 0 by default.
---@field zero Vec2 # (0, 0). Each constant is a new vector at each reading, which the script may change.
---@field one Vec2 # (1, 1).
---@field up Vec2 # (0, 1).
---@field right Vec2 # (1, 0).
---@field Lerp fun(a: Vec2, b: Vec2, t: number): Vec2 # The point the part `t` of the way from `a` to `b`; `t` is kept within 0 to 1.
---@field Magnitude fun(self: Vec2): number # Its length.
---@field Distance fun(a: Vec2, b: Vec2): number # How far apart `a` and `b` are.
---@field Normalized fun(self: Vec2): Vec2 # A new vector of length 1 in its direction; (0, 0) for one shorter than 0.000001.
---@operator add(Vec2): Vec2
---@operator sub(Vec2): Vec2
---@operator mul(Vec2|number): Vec2
---@operator div(Vec2|number): Vec2
---@operator unm: Vec2
---@overload fun(x?: number, y?: number): Vec2 # A new vector; a part left out is 0.
Vec2 = {}
local Vec2 = Vec2

local function newVec2(x, y) return setmetatable({ x = x or 0, y = y or 0 }, Vec2) end

--- The dot product of `a` and `b`.
function Vec2.Dot(a, b) return a.x * b.x + a.y * b.y end
--- `(x, y)`, with two decimals.
function Vec2.__tostring(v) return format("(%.2f, %.2f)", v.x, v.y) end
defineLengths(Vec2)
define(Vec2, "Vec2", newVec2, function(f, a, b) return newVec2(f(a.x, b.x), f(a.y, b.y)) end,
    { zero = { 0, 0 }, one = { 1, 1 }, up = { 0, 1 }, right = { 1, 0 } })

--- A point or a direction in space, in world units where it is a position: y is up, and z is forward. It works as
--- `Vec2` does, with `Cross` besides; in `+`, `-`, `*` and `/` a `Vec2` counts as a `Vec3` with z = 0. `tostring`
--- gives `(x, y, z)` with two decimals.
---@class Vec3
---@field x number # Its first part; 0 by default.
---@field y number # Its second part; 0 by default.
---@field z number # Its third part; 0 by default.
---@field zero Vec3 # (0, 0, 0). Each constant is a new vector at each reading, which the script may change.
---@field one Vec3 # (1, 1, 1).
---@field up Vec3 # (0, 1, 0).
---@field right Vec3 # (1, 0, 0).
---@field forward Vec3 # (0, 0, 1).
---@field Lerp fun(a: Vec3, b: Vec3, t: number): Vec3 # The point the part `t` of the way from `a` to `b`; `t` is kept within 0 to 1.
---@field Magnitude fun(self: Vec3): number # Its length.
---@field Distance fun(a: Vec3, b: Vec3): number # How far apart `a` and `b` are.
---@field Normalized fun(self: Vec3): Vec3 # A new vector of length 1 in its direction; (0, 0, 0) for one shorter than 0.000001.
---@operator add(Vec3): Vec3
---@operator sub(Vec3): Vec3
---@operator mul(Vec3|number): Vec3
---@operator div(Vec3|number): Vec3
---@operator unm: Vec3
---@overload fun(x?: number, y?: number, z?: number): Vec3 # A new vector; a part left out is 0.
Vec3 = {}
local Vec3 = Vec3

local function newVec3(x, y, z) return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vec3) end

--- The dot product of `a` and `b`.
function Vec3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
--- The cross product of `a` and `b`, at right angles to both: `Cross(right, up)` is `forward`.
function Vec3.Cross(a, b) return newVec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end
--- `(x, y, z)`, with two decimals.
function Vec3.__tostring(v) return format("(%.2f, %.2f, %.2f)", v.x, v.y, v.z) end
defineLengths(Vec3)
define(Vec3, "Vec3", newVec3, function(f, a, b) return newVec3(f(a.x, b.x), f(a.y, b.y), f(a.z or 0, b.z or 0)) end,
    { zero = { 0, 0, 0 }, one = { 1, 1, 1 }, up = { 0, 1, 0 }, right = { 1, 0, 0 }, forward = { 0, 0, 1 } })

--- A colour, each part from 0 to 1. The operators go part by part as those of `Vec2` do, alpha included, and keep
--- nothing within 0 to 1: `Color.red + Color.blue` has an alpha of 2. `==` holds when the parts differ by less than
--- 0.00001 in all. `tostring` gives `RGBA(r, g, b, a)` with three decimals.
---@class Color
---@field r number # Red; 0 by default.
---@field g number # Green; 0 by default.
---@field b number # Blue; 0 by default.
---@field a number # Alpha, from 0 (clear) to 1 (opaque); 1 by default.
---@field white Color # (1, 1, 1, 1). Each constant is a new colour at each reading, which the script may change.
---@field black Color # (0, 0, 0, 1).
---@field red Color # (1, 0, 0, 1).
---@field green Color # (0, 1, 0, 1).
---@field blue Color # (0, 0, 1, 1).
---@field clear Color # (0, 0, 0, 0).
---@field Lerp fun(a: Color, b: Color, t: number): Color # The colour the part `t` of the way from `a` to `b`; `t` is kept within 0 to 1.
---@operator add(Color): Color
---@operator sub(Color): Color
---@operator mul(Color|number): Color
---@operator div(Color|number): Color
---@operator unm: Color
---@overload fun(r?: number, g?: number, b?: number, a?: number): Color # A new colour; a colour part left out is 0, an alpha 1.
Color = {}
local Color = Color

local function newColor(r, g, b, a) return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color) end

--- Whether the parts of `x` and `y` differ by less than 0.00001 in all.
function Color.__eq(x, y) return abs(x.r - y.r) + abs(x.g - y.g) + abs(x.b - y.b) + abs(x.a - y.a) < 1e-5 end
--- `RGBA(r, g, b, a)`, with three decimals.
function Color.__tostring(c) return format("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a) end
define(Color, "Color", newColor, function(f, x, y) return newColor(f(x.r, y.r), f(x.g, y.g), f(x.b, y.b), f(x.a, y.a)) end, {
    white = { 1, 1, 1 }, black = { 0, 0, 0 }, red = { 1, 0, 0 }, green = { 0, 1, 0 }, blue = { 0, 0, 1 },
    clear = { 0, 0, 0, 0 },
})

--- A rotation, as a quaternion of length 1. `q * r` turns by `r` and then by `q`; `q * v` turns the `Vec3` `v`;
--- `q * n` and `q / n` with a number, `+` and `-` go part by part, and give what is not of length 1. `==` holds for
--- two that give the same rotation. `tostring` gives `(x, y, z, w)` with five decimals.
---@class Quat
---@field x number # The first part of its axis, times the sine of half its angle; 0 by default.
---@field y number # The second part of its axis, times the sine of half its angle; 0 by default.
---@field z number # The third part of its axis, times the sine of half its angle; 0 by default.
---@field w number # The cosine of half its angle; 1 by default.
---@field identity Quat # No rotation, (0, 0, 0, 1); a new one at each reading.
---@field Lerp fun(a: Quat, b: Quat, t: number): Quat # The parts the part `t` of the way from `a` to `b` (`t` kept within 0 to 1), not of length 1 between the ends.
---@operator add(Quat): Quat
---@operator sub(Quat): Quat
---@operator mul(Quat): Quat
---@operator mul(Vec3): Vec3
---@operator mul(number): Quat
---@operator div(number): Quat
---@operator unm: Quat
---@overload fun(x?: number, y?: number, z?: number, w?: number): Quat # From its parts, as they are; a part left out is 0, and `w` 1.
Quat = {}
local Quat = Quat

local function newQuat(x, y, z, w) return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quat) end

--- A turn by `degrees` about `axis`, a `Vec3` of any length but 0: `AngleAxis(90, Vec3.up)` turns `forward` to
--- `right`.
function Quat.AngleAxis(degrees, axis)
    local v = Vec3.Normalized(axis) * sin(rad(degrees) / 2)
    return newQuat(v.x, v.y, v.z, cos(rad(degrees) / 2))
end

--- The rotation of the angles `x`, `y` and `z` in degrees, about those axes, applied about z first, then x, then y,
--- as the transforms' Euler angles are.
function Quat.Euler(x, y, z)
    return Quat.AngleAxis(y, Vec3.up) * Quat.AngleAxis(x, Vec3.right) * Quat.AngleAxis(z, Vec3.forward)
end

--- The rotation that undoes `q`, for a `q` of length 1.
function Quat.Inverse(q) return newQuat(-q.x, -q.y, -q.z, q.w) end
--- Whether `a` and `b` give the same rotation, near enough; `q` and `-q` do.
function Quat.__eq(a, b) return abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-6 end
--- `(x, y, z, w)`, with five decimals.
function Quat.__tostring(q) return format("(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w) end
define(Quat, "Quat", newQuat, function(f, a, b) return newQuat(f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)) end,
    { identity = { 0, 0, 0, 1 } })

local scaleQuat = Quat.__mul
--- `q * r` turns by `r` and then by `q`; `q * v` turns the `Vec3` `v`; with a number it goes part by part.
function Quat.__mul(q, other)
    if type(q) ~= "table" or type(other) ~= "table" then return scaleQuat(q, other) end
    local across = Vec3.Cross(q, other)
    if getmetatable(other) ~= Quat then return other + (across * q.w + Vec3.Cross(q, across)) * 2 end
    local v = across + newVec3(q.x, q.y, q.z) * other.w + newVec3(other.x, other.y, other.z) * q.w
    return newQuat(v.x, v.y, v.z, q.w * other.w - Vec3.Dot(q, other))
end

return { Vec2 = Vec2, Vec3 = Vec3, Quat = Quat, Color = Color }
