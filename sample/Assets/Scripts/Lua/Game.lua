-- The frame round the screens. A screen is a module of Screens/ with `Open(page, game)`, and `Close()` if it holds more
-- than what is on its page.

local Widgets = require "Widgets"
local Words = require "Words"

local TABS = { "Map", "Walk", "Hero", "Bag", "Chat", "Arts" }
local TAB_WIDTH = 72

--- `lines` is the chat so far, and `client` the connection while there is one.
local Game = { coins = 0, lines = {} }

local screen, page
local tabs = {}

local function tabPlace(index) return { 12 + (index - 1) * TAB_WIDTH, 742, TAB_WIDTH - 6, 46 } end

function Game.Show(name)
    if screen and screen.Close then screen.Close() end
    if page then SceneObject.Destroy(page.object) end
    screen, page = require("Screens." .. name), Widgets.Page(name .. "Page")
    screen.Open(page, Game)
    for tab, image in pairs(tabs) do image.color = tab == name and Widgets.Red or Widgets.Slate end
    if Game.guide then
        SceneObject.Destroy(Game.guide.object)
        Game.guide = nil
        Settings.SetInt("Guided", 1)
    end
end

local function showGuide()
    Game.guide = Widgets.Load(Widgets.root, "UI/Guide")
    Widgets.Place(Game.guide:Find("Hole"), tabPlace(2))
    local note = Widgets.Panel(Game.guide, "Note", { 40, 670, 290, 50 }, Widgets.Paper).transform
    Widgets.Word(note, "Guide", { 0, 0, 290, 50 }, 17, Widgets.Ink)
    Tweens.LocalMove(note, note.localPosition + Vec3(0, 8, 0), 0.5):SetLoops(-1, LoopStyle.BackAndForth)
end

function Game.AddLine(line)
    Game.lines[#Game.lines + 1] = line
    if screen.OnLine then screen.OnLine() end
end

function Game.Earn(coins)
    Game.purse:GetComponent("DigitalScroll"):SetInfo(Game.coins, Game.coins + coins, 0.5, 0.7, "{0}")
    Game.coins = Game.coins + coins
end

--- After the login.
function Game.Enter(name)
    Game.name = name
    local top = Widgets.Fill(Widgets.root, "Top", { 0, 0, 450, 64 }, Widgets.Ink).transform
    Widgets.Label(top, name, { 18, 0, 200, 64 }, 22, Widgets.Gold, TextAnchor.MiddleLeft).richText = false
    Widgets.Picture(top, "UI/Coin", { 240, 19, 26, 26 })
    Game.purse = Widgets.Label(top, "0", { 274, 0, 76, 64 }, 18, Widgets.Paper, TextAnchor.MiddleLeft)
    Game.purse.object:AddComponent("DigitalScroll")
    Widgets.Button(top, "Language", { 356, 14, 80, 36 }, Widgets.Slate, Words.Switch)

    Widgets.Fill(Widgets.root, "Bottom", { 0, 730, 450, 70 }, Widgets.Ink)
    for index, tab in ipairs(TABS) do
        tabs[tab] = Widgets.Button(Widgets.root, tab, tabPlace(index), Widgets.Slate, function() Game.Show(tab) end)
    end
    Game.Show("Map")
    if not Settings.HasKey("Guided") then showGuide() end
end

--- `gameServerPort` is on loopback; nil when the resource server has not named one.
function Game.Start(gameServerPort)
    Game.serverPort = gameServerPort
    GameMain.initialize = true
    SoundManager.GetInstance():PlayMusic(1, "lake")
    Game.Show("Login")
end

return Game
