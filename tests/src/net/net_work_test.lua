local socket = require "socket.core"
local char = string.char

local function u16(n) return char(n % 256, math.floor(n / 256) % 256) end
local function i32(n) return u16(n) .. u16(math.floor(n / 65536)) end
local function frame(id, rest) return u16(#rest + 11) .. ("\0"):rep(6) .. char(id) .. u16(#rest + 1):reverse() .. rest end

local config = dofile(Testing.SourcePath("tests/harness/message_config.lua"))

local function newNet(receive, send)
    local net = Build({ name = "net" }):AddComponent("NetWork")
    net:Init_Config(config(receive or {}), config(send or {}))
    return net
end

--- Returns the server's end.
local function connect(net)
    local listener = socket.tcp()
    assert(listener:bind("127.0.0.1", 0) and listener:listen())
    net:Connect("127.0.0.1", tonumber((select(2, listener:getsockname()))))
    listener:settimeout(30)
    local peer = assert(listener:accept())
    listener:close()
    peer:settimeout(30)
    peer:setoption("tcp-nodelay", true)
    WaitUntil(function() return net:GetState() == E_NetState.Open end)
    return peer
end

local function take(net, count)
    if count then WaitUntil(function() return #net.cacheMsgList >= count end) else Routine.WaitFrames(1) end
    local messages = net.cacheMsgList:ToTable()
    net.cacheMsgList:Clear()
    return messages
end

Test("decoding", function()
    local net = newNet { [40002] = { 3, 2, 10, 3, 1, 1 }, [0] = { 14, 1 } }
    -- The description after the id, the bytes after the id, the values after the id, and what is logged.
    for number, case in ipairs {
        { { 2, 5, 3, 2, 6, 8 }, i32(-2) .. "x\255\255" .. i32(-7) .. i32(9), { -2, 65535, -7 } },
        { { 1, 1, 4, 0, 5, 9 }, "\4é\0\0" .. "\196\227\170\161a\255\0\0\0", { 4, "é", "你\u{FFFD}a\u{FFFD}" } },
        { { 9, 0, 2, 4, 1, 1 }, "\3\0\1\0\1" .. i32(5) .. i32(6) .. "\7", { 3, 5, 0, 6, 7 } },
        { { 9, 0, 7, 4, 6, 8, 5, 2, 8, 0, 1, 1, 11, 2, 1, 1, 1, 1 }, "\1\0\0\9", { 1, 4, "", "", 0, 0, 9 } },
        { { 8, 0, 7, 2, 1, 1, 13, 0, 1, 1, 3, 2 }, "\0\0\9\0", { 0, 9 } },
        { { 13, 0, 11, 2, 1, 1, 1, 1 }, i32(2) .. "\1\2\3\4\5", { 2, 2, 1, 2, 2, 3, 4, 5 } },
        { { 11, 9, 7, 2, 10, 3, 1, 1, 1, 1 }, "\5\0\6\0\0\7", { 9, 2, 5, 6, 2, 0 } },
        { { 15, 0, 3, 2, 1, 1 }, "\2\0\8\0\0\0\4", { 2, 8, 0, 0, 4 } },
        { { 16, 0, 1, 1 }, i32(3) .. "\4", { 3, 4 }, "MsgData_Config 类型消息找不到40003" },
        { { 2, 4, 4, 2041 }, "\1", { 1, "" } },
        { { 2, 4, 4, 2042 }, "\1", nil, "runs past 2048" },
        { { 13, 0, 1, 1 }, i32(-1), nil, "negative" },
        { { 2, 4, 5, 0 }, i32(-1), nil, "negative" },
        { { 13, 0, 7, 0 }, i32(2 ^ 31 - 1), nil, "more than 65536" },
        { { 16, 0 }, i32(-40000), nil, "selectors nested more than 64" },
        { { 12, 4 }, "", nil, "type code 12" },
        { { 10, 2 }, "", nil, "terminator" },
        { { 7, 2, 1, 1 }, "", nil, "lacks entry" },
    } do
        net:Init_Config(config { [40] = { 1, 1, unpack(case[1]) } }, config {})
        net:UnpackMsg_Ex("\0\0\40" .. case[2])
        ExpectEqual(take(net), { case[3] and { 40, unpack(case[3]) } }, number)
        if case[4] then ExpectLog(case[4], 1) end
    end
end)

Test("encoding", function()
    local net = newNet()
    net:SendMsg("no client, so not even read", "|")
    local peer, sent = connect(net), NetWork.BytesSent
    -- The description, the text, and the payload after the id, or the error.
    for number, case in ipairs {
        { { 1, 12, 2, 4, 5, 6 }, "12||5||abc", i32(5) .. "abc\0\0\0" },
        { { 1, 0 }, "12", "" },
        { { 1, 0, 3, 2, 4, 0, 5, 2, 5, 1 }, "12||4||你€||xyz||", "\4\0\196\227?\0xy\0" },
        { { 1, 0, 6, 8, 5, 300 }, "12||-2||a", i32(-2) .. i32(-1) .. "a" .. ("\0"):rep(299) },
        { { 1, 0, 11, 2, 11, 2, 1, 1, 11, 0, 2, 4, 1, 1 }, "12||1||2||3||4||5", "\1\2\3\4\5" },
        { { 1, 0, 12, 4 }, "12||", i32(0x6B9260A4) },
        { { 1, 0, 3, 3, 2, 4 }, "12||1||2", "\1\0\0\2\0\0" },
        { { 1, 0 }, "13", fails = "no send description" },
        { { 1, 0, 1, 1 }, "12||256", fails = "value 1" },
        { { 1, 0, 2, 4 }, "12||1.5", fails = "value 1" },
        { { 1, 0, 2, 4 }, "12", fails = "too few" },
        { { 1, 4, 2, 4 }, "12||1", fails = "past the buffer" },
        { { 1, 4, 5, 4 }, "12||a", fails = "do not fit" },
        { { 1, 0, 2, 4, 5, 0 }, "12||-1||a", fails = "negative" },
        { { 1, 0, 11, 2e9, 11, 0, 1, 1 }, "12", fails = "more than 65536" },
        { { 1, 0, 8, 2 }, "12||1", logs = "message 12 is not sent: type code 8" },
    } do
        net:Init_Config(config {}, config { [12] = case[1] })
        if case.fails then ExpectError(case.fails, net.SendMsg, net, case[2], "||") else net:SendMsg(case[2], "||") end
        if case.logs then ExpectLog(case.logs, 1) end
        Routine.WaitFrames(1)
        if case[3] then
            local expected = i32(#case[3] + 11) .. "\0\0\0\0\12" .. u16(#case[3] + 1):reverse() .. case[3]
            ExpectEqual(peer:receive(#expected), expected, number)
            sent = sent + #expected
            WaitUntil(function() return NetWork.BytesSent >= sent end) -- Counted once the socket has taken it.
        end
        ExpectEqual(NetWork.BytesSent, sent, number)
    end
end)

Test("thirty messages are handed over in a frame", function()
    local net = newNet()
    for id = 1, 31 do net:UnpackMsg_Ex("\0\0" .. char(id)) end
    ExpectEqual(#take(net), 30)
    ExpectEqual(take(net), { { 31 } })
end)

Test("20,000 messages in random slices arrive in order, though the peer closes and descriptions are renewed", function()
    local receive = config { [7] = { 1, 1, 2, 4, 1, 1, 4, 0 } }
    local net, frames, received = newNet(), {}, NetWork.BytesReceived
    net:Init_Config(receive, config {})
    GameMain.DebugMode = E_DebugMode.Server_AB -- Which does not log each id.
    local peer = connect(net)
    for i = 1, 20000 do frames[i] = frame(7, i32(i) .. char(i % 40) .. ("x"):rep(i % 40)) end
    local stream, at = table.concat(frames), 1
    while at <= #stream do
        local size = math.random(2 ^ math.random(0, 11))
        assert(peer:send(stream:sub(at, at + size - 1)))
        net:Init_Config(receive, config {})
        at = at + size
    end
    peer:close()
    for i, message in ipairs(take(net, 20000)) do ExpectEqual(message, { 7, i, i % 40, ("x"):rep(i % 40) }) end
    ExpectEqual(net.BytesReceived - received, #stream)
    WaitUntil(function() return net:GetState() == E_NetState.Close end)
    GameMain.DebugMode = E_DebugMode.Local_Resouece
end)

Test("flushes stay whole and in order while the peer does not read, until more than 4 MiB wait", function()
    local net = newNet({}, { [1] = { 1, 60005, 2, 4, 5, 60000 } })
    local peer, sent = connect(net), NetWork.BytesSent
    for i = 1, 60 do
        net:SendMsg("1|" .. i .. "|a", "|")
        Routine.WaitFrames(1)
    end
    for i = 1, 60 do ExpectEqual(peer:receive(60015):sub(12, 16), i32(i) .. "a") end
    WaitUntil(function() return NetWork.BytesSent - sent == 60 * 60015 end)

    -- Beyond what the system holds for the socket, which takes less once the peer stops reading.
    local queued = 0
    while net:GetState() == E_NetState.Open and queued < 2 ^ 26 do
        for _ = 1, 20 do net:SendMsg("1|1|a", "|") end
        queued = queued + 20 * 60015
        Routine.WaitFrames(1)
    end
    ExpectEqual(net:GetState(), E_NetState.Close)
    ExpectLog("the server has not taken", 1)
    local received = #peer:receive("*a")
    ExpectEqual(NetWork.BytesSent - sent - 60 * 60015, received)
    ExpectEqual(received < queued - 4 * 2 ^ 20, true)
end)

Test("a bad frame length closes the connection, and the next one starts clean", function()
    local net = newNet()
    for _, length in ipairs { 7, 2057, -1 } do
        local peer = connect(net)
        peer:send(frame(5, ("x"):rep(2045)) .. u16(length) .. "123456")
        WaitUntil(function() return net:GetState() == E_NetState.Close end)
        ExpectLog("bad frame length " .. length, 1)
        ExpectEqual(take(net, 1), { { 5 } })
    end
    local old = connect(net)
    old:send(frame(5, "") .. frame(6, "half"):sub(1, 12))
    take(net, 1)
    local peer = connect(net)
    peer:send(frame(9, ""))
    ExpectEqual(take(net, 1), { { 9 } })
    ExpectEqual(select(2, old:receive(1)), "closed")
    NetWork.Disconnect()
    ExpectEqual({ net:IsOnline(), select(2, peer:receive(1)) }, { false, "closed", "" })
end)

Test("200 connections leave no thread or descriptor behind", function()
    local function open()
        local count = 0
        for descriptor = 0, 600 do
            local file = io.open("/proc/self/fdinfo/" .. descriptor)
            if file then count = count + 1 file:close() end
        end
        local status = io.open("/proc/self/status")
        count = count + status:read("*a"):match("Threads:%s*(%d+)")
        status:close()
        return count
    end
    local net, before = newNet({}, { [1] = { 1, 0 } }), nil
    collectgarbage()
    for _ = 1, 200 do
        local peer = connect(net)
        net:SendMsg("1", "|")
        Routine.WaitFrames(1)
        net:Disconnect()
        ExpectEqual(#peer:receive("*a"), 11)
        before = before or open()
        peer:close()
    end
    WaitUntil(function() return open() <= before end)
end)

Test("a connect that fails is silent", function()
    local net = newNet()
    net:Connect("127.0.0.1", 1)
    connect(newNet()) -- Begun later on the same thread, so the first has ended by now.
    ExpectEqual({ net:GetState(), net:IsOnline() }, { 2, false })
    ExpectLog("重连", 0)
end)

Test("CallMethod reaches ProtoNet", function()
    ProtoNet = { Add = function(a, b) return a + b end }
    local net = newNet()
    ExpectEqual({ net:CallMethod("Add", 1, 2), NetWork._Instance == net, GameHost.Protocal.Disconnect }, { { 3 }, true, 103 })
end)
