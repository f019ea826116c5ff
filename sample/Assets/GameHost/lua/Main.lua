local Updater = require "Updater"

local function update()
    local shown
    local ok, reason = Updater.Run(function(stage)
        if stage ~= shown then print("Update: " .. stage) end
        shown = stage
    end)
    if not ok then print("Playing without the update: " .. reason) end
    return ok
end

function Main()
    Routine.Start(function()
        local online = GameMain.DebugMode == E_DebugMode.Server_AB and update()
        local gameServerPort = online and tonumber(Updater.FetchText("game_server.txt") or "") or nil
        ResourceManager.Instance:Init_AB_Resource()
        require("Game").Start(gameServerPort)
    end)
end
