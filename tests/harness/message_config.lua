-- Message descriptions for NetWork:Init_Config, from { [id] = { code, length, code, length, ... } }. Shared by the
-- tests and by games that tests play, which copy it into their script folder.
return function(descriptions)
    local result = MsgData_Config()
    for id, entries in pairs(descriptions) do
        local data = MsgData()
        data.msgId = id
        for i = 1, #entries, 2 do
            data.listType:Add(entries[i])
            data.listLen:Add(entries[i + 1])
        end
        result.listMsgData:Add(data)
    end
    return result
end
