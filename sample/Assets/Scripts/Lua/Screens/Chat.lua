local Widgets = require "Widgets"

local Chat = {}

local view

function Chat.OnLine() view:AddItem(1) end

function Chat.Open(page, game)
    Widgets.Word(page, "Chat", { 18, 76, 200, 50 }, 28, Widgets.Paper, TextAnchor.MiddleLeft)
    view = Widgets.Load(page, "UI/Lines", { 18, 136, 414, 510 }):GetComponent("UIChatScrollView")
    view:SetCallback(function(line, index)
        local label = line.transform:Find("Text"):GetComponent("Text")
        label.text = game.lines[index + 1]
        line.transform.sizeDelta = Vec2(414, label.preferredHeight + 20)
    end)
    view:SetCount(#game.lines)

    local field = Widgets.Field(page, "Say", { 18, 664, 320, 48 }, 120)
    field.object:AddComponent("InputFieldTool")
    local function send()
        if field.text == "" then return end
        if not (game.client and game.client:Say(field.text)) then return game.AddLine("There is no connection") end
        field.text = ""
    end
    field.onSubmit:Add(send)
    Widgets.Button(page, "Send", { 348, 664, 84, 48 }, Widgets.Red, send)
end

return Chat
