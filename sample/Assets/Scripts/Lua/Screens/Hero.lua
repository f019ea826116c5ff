local Widgets = require "Widgets"

local TRAITS = { "Might", "Speed", "Wit", "Breath", "Guard", "Luck" }
local CHART = { 125, 410, 200, 200 }

local Hero = {}

local levels, nextTrait = { 0.6, 0.8, 0.5, 0.7, 0.45, 0.65 }, 1

local function hexagon(page, size, color)
    local chart = Widgets.Box(page, "Chart", CHART).object
    Util.GetRadarPo(chart, size, size, size, size, size, size)
    chart:GetComponent("Graphic").color = color
    return chart
end

function Hero.Open(page, game)
    Widgets.Picture(page, "UI/Lake", { 0, -150, 450, 800 })
    local figure = Widgets.Load(page, "UI/Figure", { 215, 355, 0, 0 }):GetComponent("SkeletonGraphic")

    hexagon(page, 1, Widgets.Slate)
    hexagon(page, 0.5, Widgets.Ink)
    local chart = hexagon(page, 0, Color(0.37, 0.7, 0.6, 0.75))
    for i, trait in ipairs(TRAITS) do
        local angle = math.rad(30 + 60 * (i - 1))
        Widgets.Word(page, trait, { 185 - math.cos(angle) * 136, 498 + math.sin(angle) * 116, 80, 24 }, 16)
    end

    local shown = { 0, 0, 0, 0, 0, 0 }
    local function grow()
        local from = { unpack(shown) }
        Tweens.Value(0, 1, 0.6, function(share)
            for i, level in ipairs(levels) do shown[i] = from[i] + (level - from[i]) * share end
            Util.GetRadarPo(chart, unpack(shown))
        end):SetEase(Ease.BackOut):SetTarget(chart)
    end
    grow()

    Widgets.Button(page, "Train", { 125, 658, 200, 56 }, Widgets.Red, function()
        figure:SetAnimation(0, "strike", false)
        figure:AddAnimation(0, "idle", true, 0)
        levels[nextTrait], nextTrait = math.min(levels[nextTrait] + 0.15, 1), nextTrait % #TRAITS + 1
        grow()
        local coins = Widgets.Load(Widgets.root, "UI/Coins"):GetComponent("UICoinAnimation")
        coins:Animate(ResourceManager.Instance:LoadSprite("UI/Coin"), figure.transform.position, game.purse.transform.position)
        game.Earn(80)
    end)
end

return Hero
