-- Plays the sample as a player would, checks what it sees, and saves pictures in the folder MIRELAKE_TOUR.
-- With MIRELAKE_TOUR_FRAMES it goes round again until that many frames have passed, and reports what the process holds.

local Widgets = require "Widgets"

local PATIENCE = 20 -- Seconds.

local Tour = {}

local pictures = 0

function Tour.Picture(name)
    local picture = Screen.Capture() -- In every round, since nothing else makes a headless host draw.
    if Tour.isRepeating then return end
    pictures = pictures + 1
    local file = assert(io.open(("%s/%02d-%s.png"):format(os.getenv("MIRELAKE_TOUR"), pictures, name), "wb"))
    file:write(picture:EncodeToPng())
    file:close()
end

local function await(what, isSo)
    local deadline = os.time() + PATIENCE
    while not isSo() do
        if os.time() > deadline then error("waited in vain for " .. what, 2) end
        Routine.WaitFrames(1)
    end
end

local function find(path)
    await(path, function() return Widgets.root:Find(path) end)
    return Widgets.root:Find(path)
end

local function tapAt(point, pause)
    Input.Press(point.x, point.y)
    Routine.WaitFrames(2)
    Input.Release(point.x, point.y)
    Routine.WaitSeconds(pause or 0.5)
end

local function onScreen(path) return Widgets.camera:WorldToScreenPoint(find(path).position) end
local function tap(path, pause) tapAt(onScreen(path), pause) end

local function drag(path, distance)
    local point = onScreen(path)
    Input.Press(point.x, point.y)
    for step = 1, 10 do
        Routine.WaitFrames(1)
        Input.Move(point.x, point.y + distance * step / 10)
    end
    Input.Release(point.x, point.y + distance)
    Routine.WaitSeconds(0.7)
end

local function write(path, text)
    tap(path)
    find(path):GetComponent("InputField").text = ""
    Input.Type(text)
    Routine.WaitFrames(2)
end

local function walk(x, z)
    local Walk = require "Screens.Walk"
    tapAt(Camera.main:WorldToScreenPoint(Vec3(x, 0, z)))
    await("the hero", function() return not Walk.isWalking and Walk.hero.position.x == x and Walk.hero.position.z == z end)
    Routine.WaitSeconds(0.3)
end

local function round(game)
    tap("Walk")
    walk(4, 5)
    Tour.Picture("wall")
    walk(6, 8)
    Tour.Picture("water")

    tap("Map")
    tap("MapPage/Map/Land/Pavilion")
    await("the map to follow", function() return find("MapPage/Map/Land").localPosition.x < -50 end)
    Tour.Picture("map")

    local coins = game.coins
    tap("Hero")
    tap("HeroPage/Train")
    tap("HeroPage/Train", 0.12)
    Tour.Picture("hero")
    assert(game.coins > coins, "training has earned nothing")

    tap("Bag")
    drag("BagPage/Bag", 250)
    Tour.Picture("bag")
    assert(find("BagPage/Bag/Viewport/Content").childCount < 50, "the bag does not recycle its cells")

    tap("Chat")
    for _, line in ipairs({ "Who guards the Moon Pavilion tonight? Meet me by the reeds at dusk.", "青山不改，绿水长流", "Stand, coward!" }) do
        write("ChatPage/Say", line)
        tap("ChatPage/Send")
    end
    await("the filtered line", function() return game.lines[#game.lines] == "Wanderer: Stand, ******!" end)
    Tour.Picture("chat")

    tap("Arts")
    tap("ArtsPage/Menu/Viewport/Content/Tiger/imgBg/imgMap")
    drag("ArtsPage/Wheel", 120)
    tap("Top/Language")
    Tour.Picture("arts")
    tap("Top/Language")
end

local function report()
    collectgarbage()
    local file = assert(io.open("/proc/self/status"))
    local status = file:read("*a")
    file:close()
    local listing = assert(io.popen("ls /proc/$PPID/fd | wc -l"))
    print(("Tour: frame %d, %s KiB (Lua %d KiB), %s threads, %d files"):format(Time.frameCount,
        status:match("VmRSS:%s*(%d+)"), collectgarbage("count"), status:match("Threads:%s*(%d+)"), listing:read("*n")))
    listing:close()
end

-- Path queries that scripts have let go of must be freed once they have called back.
local queries = setmetatable({}, { __mode = "k" })
local makeQuery = Space_A_Start.FindData
Space_A_Start.FindData = function(...)
    local query = makeQuery(...)
    queries[query] = true
    return query
end

local function checkQueriesFreed()
    collectgarbage()
    collectgarbage()
    local kept = 0
    for _ in pairs(queries) do kept = kept + 1 end
    assert(kept == 0, ("%d path queries are still held after their walks"):format(kept))
end

local function play(gameServerPort)
    local game = require "Game"
    game.Start(gameServerPort)
    Routine.WaitSeconds(0.5)
    write("LoginPage/Name", "Wanderer")
    await("the proverb", function() return find("LoginPage/Status"):GetComponent("Text").text ~= "" end)
    Tour.Picture("login")
    tap("LoginPage/Enter")
    await("the login", function() return game.name end)
    Routine.WaitSeconds(0.5)
    if game.guide then Tour.Picture("guide") end

    round(game)
    checkQueriesFreed()
    Tour.isRepeating = true
    while Time.frameCount < (tonumber(os.getenv("MIRELAKE_TOUR_FRAMES") or "") or 0) do
        report()
        round(game)
    end
    checkQueriesFreed()
end

function Tour.Start(gameServerPort)
    local ok, reason = xpcall(play, debug.traceback, gameServerPort)
    print(ok and "Tour: done" or "Tour failed: " .. reason)
    App.Quit(ok and 0 or 1)
end

return Tour
