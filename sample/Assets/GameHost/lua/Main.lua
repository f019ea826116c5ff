local Updater = require "Updater"
local Widgets = require "Widgets"

local STAGES = { checking = "Looking for news", downloading = "Downloading", ready = "Ready", failed = "No update" }

local function update(tour)
    local screen = Widgets.Fill(Widgets.root, "Update", Widgets.Everything, Widgets.Ink).transform
    Widgets.Label(screen, "MIRELAKE", { 0, 300, 450, 70 }, 54, Widgets.Gold)
    Widgets.Fill(screen, "Track", { 65, 420, 320, 6 }, Widgets.Slate)
    local bar = Widgets.Fill(screen, "Bar", { 65, 420, 0, 6 }, Widgets.Jade).transform
    local status = Widgets.Label(screen, "", { 0, 440, 450, 30 }, 16, Widgets.Mist)

    local shown
    local ok, reason = Updater.Run(function(stage, received, total)
        if stage ~= shown then print("Update: " .. stage) end
        if stage == "downloading" and stage ~= shown then print(("Update: %d KiB to fetch"):format(math.ceil(total))) end
        shown = stage
        status.text = STAGES[stage] .. (total > 0 and ("  %d / %d KiB"):format(received, total) or "")
        Widgets.Place(bar, { 65, 420, 320 * (stage == "ready" and 1 or received / math.max(total, 1)), 6 })
    end)
    if not ok then print("Playing without the update: " .. reason) end
    if tour then require("Tour").Picture("update") end
    SceneObject.Destroy(screen.object)
    return ok
end

function Main()
    Routine.Start(function()
        local tour = os.getenv("MIRELAKE_TOUR")
        Widgets.SetUp()
        local online = GameMain.DebugMode == E_DebugMode.Server_AB and update(tour)
        local gameServerPort = online and tonumber(Updater.FetchText("game_server.txt") or "") or nil
        ResourceManager.Instance:Init_AB_Resource()
        Routine.WaitFrames(1) -- The other managers start.
        require(tour and "Tour" or "Game").Start(gameServerPort)
    end)
end
