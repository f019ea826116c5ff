for _, name in ipairs { "Messages", "Client" } do
    local source = Testing.ReadFile(Testing.SourcePath("sample/Assets/Scripts/Lua/Net/" .. name .. ".lua"))
    package.preload["Net." .. name] = assert(loadstring(source, name))
end
local Client = require "Net.Client"

local server = Process { Testing.python, Testing.SourcePath("sample/servers/game_server.py"), "0" }
local port = tonumber(server:ReadLine())

local function join(name)
    local heard, listener = {}, {}
    for _, event in ipairs { "onLogin", "onChat", "onRoster", "onClosed" } do heard[event], listener[event] = Recorder() end
    local client = Client.Join("127.0.0.1", port, name, listener)
    WaitUntil(function() return #heard.onRoster + #heard.onClosed > 0 end)
    return client, heard
end

Test("the server drops a client whose answer to the challenge is wrong", function()
    local peer = assert(require("socket.core").connect("127.0.0.1", port))
    local challenge = assert(peer:receive(35))
    peer:send("\31\0\0\0\0\0\0\0\36\0\21" .. challenge:sub(12, 19) .. ("\0"):rep(12))
    ExpectEqual(server:ReadLine(), "dropped a client: wrong answer to the challenge")
    peer:close()
end)

Test("players log in, chat and leave", function()
    local _, first = join("令狐")
    local second, heard = join("Mei")
    ExpectEqual(first.onLogin, { "令狐" })
    ExpectEqual(heard.onRoster, { { "令狐", "Mei" } })
    ExpectEqual(select(2, join("Mei")).onClosed, { "That name is taken" })

    second:Say("你好\31there 🙂")
    WaitUntil(function() return #first.onChat > 0 end)
    ExpectEqual(first.onChat, { { "Mei", "你好 there ?" } })

    second:Leave()
    WaitUntil(function() return #first.onRoster == 3 end)
    ExpectEqual(first.onRoster[3], { "令狐" })

    server:Signal()
    WaitUntil(function() return #first.onClosed > 0 end)
    ExpectEqual(first.onClosed, { "The connection was lost" })
end)
