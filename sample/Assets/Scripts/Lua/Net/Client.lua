-- Login and chat.
--
--     local client = Client.Join("127.0.0.1", port, "Wanderer", {
--         onLogin = function(name) end,        -- the name as the server keeps it
--         onChat = function(name, text) end,   -- the player's own lines too
--         onRoster = function(names) end,      -- whenever someone comes or goes
--         onClosed = function(reason) end,     -- no connection, a refused name or a lost connection; then nothing more
--     })
--     client:Say("Hello")
--     client:Leave()

local Messages = require "Net.Messages"

local SEPARATOR = "\31"
local PATIENCE = 5 -- Seconds. The host does not report a connect that fails.

local Client = {}
Client.__index = Client

local function send(self, id, ...)
    local parts = { id, ... }
    for i, part in ipairs(parts) do parts[i] = tostring(part):gsub("%c", " ") end
    self.net:SendMsg(table.concat(parts, SEPARATOR), SEPARATOR)
end

local function tell(self, event, ...)
    if self.listener[event] then self.listener[event](...) end
end

local function fail(self, reason)
    self:Leave()
    tell(self, "onClosed", reason)
end

local handlers = {
    -- The host has answered it already.
    [Messages.Challenge] = function(self) send(self, Messages.Login, self.name) end,
    [Messages.Login] = function(self, result, name)
        if result ~= 0 then return fail(self, Messages.Refusals[result]) end
        self.name, self.loggedIn = name, true
        tell(self, "onLogin", name)
    end,
    [Messages.Chat] = function(self, name, _, text) tell(self, "onChat", name, text) end,
    [Messages.Roster] = function(self, _, ...) tell(self, "onRoster", { ... }) end,
}

local function update(self)
    local messages = self.net.cacheMsgList:ToTable()
    self.net.cacheMsgList:Clear()
    for _, message in ipairs(messages) do
        if self.net and handlers[message[1]] then handlers[message[1]](self, unpack(message, 2)) end
    end
    if not self.net then return end
    if self.loggedIn then
        if self.net:GetState() == E_NetState.Close then fail(self, "The connection was lost") end
    elseif os.time() > self.deadline then
        fail(self, "The server does not answer")
    end
end

function Client.Join(host, port, name, listener)
    local object = SceneObject("NetWork")
    object:AddComponent("DontRelease")
    local self = setmetatable({ net = object:AddComponent("NetWork"), name = name, listener = listener }, Client)
    self.loggedIn, self.deadline = false, os.time() + PATIENCE
    self.step = function() update(self) end
    Messages.Register(self.net)
    self.net:Connect(host, port)
    Looper.Add("update", self.step)
    return self
end

--- Returns whether the line was sent, which it is only while logged in.
function Client:Say(text)
    if not self.loggedIn then return false end
    -- No character is longer in GB2312 than in UTF-8, and the host fills the rest of the field with zeros.
    send(self, Messages.Chat, math.min(#text, Messages.LongestChat), text)
    return true
end

function Client:Leave()
    if not self.net then return end
    Looper.Remove("update", self.step)
    SceneObject.Destroy(self.net.object)
    self.net, self.loggedIn = nil, false
end

return Client
