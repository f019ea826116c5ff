local Widgets = require "Widgets"
local Words = require "Words"

local KINDS, COUNT = { "Sword", "Elixir", "Scroll", "Jade", "Elixir" }, 10000

local Bag = {}

local view

local function fill(cell, index)
    local kind = KINDS[(index * 3 + math.floor(index / 7)) % #KINDS + 1]
    cell.transform:Find("Icon"):GetComponent("Image").sprite = ResourceManager.Instance:LoadSprite("Items/" .. kind)
    cell.transform:Find("Name"):GetComponent("Text").text = Words.Get(kind) .. " " .. index
end

local function refill() view:UpdateList() end

function Bag.Open(page)
    Widgets.Word(page, "Bag", { 18, 76, 200, 50 }, 28, Widgets.Paper, TextAnchor.MiddleLeft)
    Widgets.Label(page, tostring(COUNT), { 232, 76, 200, 50 }, 18, Widgets.Mist, TextAnchor.MiddleRight)
    view = Widgets.Load(page, "UI/Bag", { 18, 136, 414, 580 }):GetComponent("UICircularScrollView")
    view:Init(fill, false, false)
    view:ShowList(COUNT, nil, 0)
    GameHost.WordClientReplaceManager.OnRefresh:Add(refill)
end

function Bag.Close() GameHost.WordClientReplaceManager.OnRefresh:Remove(refill) end

return Bag
