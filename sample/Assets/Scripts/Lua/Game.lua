local Game = {}

--- `gameServerPort` is on loopback; nil when the resource server has not named one.
function Game.Start(gameServerPort)
    Game.serverPort = gameServerPort
    print("Welcome to Mirelake")

    -- Not shipped and in no pass: it is fetched when first asked for, and again when it has changed.
    ResourceManager.Instance:LoadRes_NetAB("Lore/Proverb", true, 20, function(folder, bundle)
        if bundle then print(bundle:LoadAsset(folder .. "Lore/Proverb.txt").text) end
    end)
end

return Game
