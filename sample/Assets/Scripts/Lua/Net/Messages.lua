-- The messages of servers/game_server.py. docs/protocol.md explains the type codes.

local Messages = { Login = 1, Chat = 2, Roster = 3, Challenge = 56 }

--- Why a login was refused, by its result; 0 is a welcome.
Messages.Refusals = { "That name will not do", "That name is taken", "The server is full" }
Messages.LongestChat = 600

local BYTE, UINT16, TEXT, ARRAY = 1, 3, 5, 8
local ID, NAME, SIZE, SIZED_TEXT = { BYTE, 1 }, { TEXT, 16 }, { UINT16, 2 }, { TEXT, 0 }

local receive = {
    [Messages.Login] = { ID, { BYTE, 1 }, NAME },
    [Messages.Chat] = { ID, NAME, SIZE, SIZED_TEXT },
    [Messages.Roster] = { ID, { ARRAY, 2 }, NAME },
}

-- Here the first length is the size of the whole payload's buffer.
local send = {
    [Messages.Login] = { { BYTE, 17 }, NAME },
    [Messages.Chat] = { { BYTE, 3 + Messages.LongestChat }, SIZE, SIZED_TEXT },
}

local function config(descriptions)
    local result = MsgData_Config()
    for id, fields in pairs(descriptions) do
        local description = MsgData()
        description.msgId = id
        for _, field in ipairs(fields) do
            description.listType:Add(field[1])
            description.listLen:Add(field[2])
        end
        result.listMsgData:Add(description)
    end
    return result
end

function Messages.Register(net) net:Init_Config(config(receive), config(send)) end

return Messages
