local Game = {}

function Game.Start() print("Welcome to Mirelake") end

return Game
