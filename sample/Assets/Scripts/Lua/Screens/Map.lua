-- The map follows the device. A desktop has no sensors, so a tap on a place stands in for walking towards it.

local Widgets = require "Widgets"

-- As in UI/Map.prefab.
local SIZE, NORTH, WEST, PIXELS_PER_DEGREE = 1200, 30.64, 104, 200000
local PLACES = { Temple = Vec2(500, 440), Pavilion = Vec2(720, 450), Inn = Vec2(620, 790) }

local Map = {}

local here = Vec2(SIZE / 2, SIZE / 2)

local function travel(to)
    Device.SetHeading(math.deg(math.atan2(to.x - here.x, here.y - to.y)) % 360)
    Device.SetLocation(NORTH - to.y / PIXELS_PER_DEGREE, WEST + to.x / PIXELS_PER_DEGREE)
    here = to
end

function Map.Open(page)
    local land = Widgets.Load(page, "UI/Map"):Find("Land")
    land.anchoredPosition = Vec2(SIZE / 2 - here.x, here.y - SIZE / 2)
    travel(here)
    for name, at in pairs(PLACES) do
        Widgets.Button(land, name, { at.x - 64, at.y + 6, 128, 30 }, Widgets.Slate, function()
            travel((here + at) * 0.5)
        end)
    end
    Widgets.Hint(page, "MapHint")
end

return Map
