local Account = require "Account"
local Client = require "Net.Client"
local Widgets = require "Widgets"
local Words = require "Words"

local Login = {}

local function join(game, name, onRefused)
    if not game.serverPort then return game.Enter(name) end
    game.client = Client.Join("127.0.0.1", game.serverPort, name, {
        onLogin = game.Enter,
        onChat = function(speaker, text) game.AddLine(speaker .. ": " .. text) end,
        onRoster = function(names) game.AddLine("By the lake: " .. table.concat(names, ", ")) end,
        onClosed = function(reason)
            game.client = nil
            if game.name then game.AddLine(reason) else onRefused(reason) end
        end,
    })
end

function Login.Open(page, game)
    Widgets.Picture(page, "UI/Lake", Widgets.Everything)
    Widgets.Label(page, "MIRELAKE", { 0, 110, 450, 70 }, 54, Widgets.Gold)
    Widgets.Word(page, "Motto", { 0, 178, 450, 30 }, 18)
    Widgets.Button(page, "Language", { 356, 14, 80, 36 }, Widgets.Slate, Words.Switch)

    local field = Widgets.Field(page, "Name", { 75, 570, 300, 52 }, 15)
    field.text = Settings.GetString("Name")
    local status = Widgets.Label(page, "", { 30, 710, 390, 60 }, 15, Widgets.Mist)
    status.object.name = "Status"
    local function enter()
        if game.client or game.name then return end
        Settings.SetString("Name", field.text)
        Account.LogIn(function(account)
            join(game, field.text ~= "" and field.text or account, function(reason) status.text = reason end)
        end)
    end
    field.onSubmit:Add(enter)
    Widgets.Button(page, "Enter", { 75, 638, 300, 56 }, Widgets.Red, enter)

    -- Not shipped and in no pass: it is fetched when first asked for, and again when it has changed.
    ResourceManager.Instance:LoadRes_NetAB("Lore/Proverb", true, 20, function(folder, bundle)
        if bundle and not game.name then status.text = bundle:LoadAsset(folder .. "Lore/Proverb.txt").text end
    end)
end

return Login
