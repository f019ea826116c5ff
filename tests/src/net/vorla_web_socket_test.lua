local OPEN, CLOSED, ABORTED = 2, 5, 6

local function startServer(certificate)
    local server = Process { Testing.python, Testing.SourcePath("tests/src/net/web_socket_server.py"), certificate }
    return server, server:ReadLine()
end

local function open(ws, url)
    ws:Open(url)
    WaitUntil(function() return ws:GetState() ~= 1 end)
    return ws:GetState()
end

local function exchange(ws, text, expected)
    ws:Send(text)
    WaitUntil(function() return #ws.msgList >= #expected end)
    ExpectEqual(ws.msgList:ToTable(), expected)
    ws.msgList:Clear()
end

local server, port = startServer()
local root = "ws://127.0.0.1:" .. port

Test("texts are cut at fragments and at 2048 bytes, but not inside a character", function()
    local ws = VorlaWebSocket()
    ExpectEqual(open(ws, root .. "/texts"), OPEN)
    for _, size in ipairs { 0, 1533, 2048 } do exchange(ws, ("x"):rep(size), { ("x"):rep(size) }) end
    exchange(ws, ("剑"):rep(1400), { ("剑"):rep(682), ("剑"):rep(682), ("剑"):rep(36) })
    exchange(ws, "ab|cd", { "ab", "cd", "" }) -- The server ends with an empty fragment.
    exchange(ws, "close", { "" })
    WaitUntil(function() return ws:GetState() == CLOSED end)
    ExpectEqual(server:ReadLine(), "/texts 1000")
end)

Test("opening again keeps the connection, or closes it for another address", function()
    local ws = VorlaWebSocket()
    ws:Close()
    ws:Send("early")
    ExpectLog("ClientWebSocket is not ready!", 1)
    ExpectError("not a ws://", ws.Open, ws, "http://127.0.0.1/")
    ws:Open(root .. "/abandoned")
    open(ws, root .. "/a?b=1")
    ws:Open(root .. "/a?b=1")
    ExpectEqual(ws:IsOnline(), true)
    ExpectEqual(open(ws, root .. "/c"), OPEN)
    local line = server:ReadLine()
    ExpectEqual(line:find("abandoned") and server:ReadLine() or line, "/a?b=1 1005") -- 1005: no status code.
    exchange(ws, "here", { "here" })

    ws:Send("drop")
    WaitUntil(function() return ws:GetState() == ABORTED end)
    ExpectEqual(open(ws, root .. "/c"), OPEN)
    ws:Close()
    ExpectEqual(ws:GetState(), 0)
end)

Test("wss needs a trusted certificate for the right host", function()
    local authority, ws = HttpServer(true), VorlaWebSocket()
    local secure, securePort = startServer(authority:CertificateFile())
    ExpectEqual(open(ws, "wss://127.0.0.1:" .. securePort), CLOSED)
    authority:Trust()
    ExpectEqual(open(ws, "wss://localhost:" .. securePort), CLOSED)
    ExpectEqual(open(ws, "wss://127.0.0.1:" .. securePort), OPEN)
    exchange(ws, "secret", { "secret" })
    secure:Signal()
end)

Test("a message too long to take and a close code no server may send abort at once", function()
    local ws = VorlaWebSocket()
    for _, case in ipairs {
        { "817f7fffffffffffffff", ABORTED, "exceeded the locally configured limit" }, -- A length of 2^63 - 1.
        { "817f0000000001000001", ABORTED, "exceeded the locally configured limit" }, -- One byte more than 16 MiB.
        { "880203e7", ABORTED, "reason code was invalid" }, -- 999.
        { "880203ec", ABORTED, "reason code was invalid" }, -- 1004.
        { "880203ed", ABORTED, "reason code was invalid" }, -- 1005, which means that there is none.
        { "880203f7", ABORTED, "reason code was invalid" }, -- 1015.
        { "88021388", ABORTED, "invalid code 5000" },
        { "8802ffff", ABORTED, "invalid code 65535" },
        { "88021387", CLOSED },                          -- 4999.
    } do
        ExpectEqual(open(ws, root .. "/raw"), OPEN)
        ws:Send("raw " .. case[1])
        WaitUntil(function() return ws:GetState() >= CLOSED end)
        ExpectEqual(ws:GetState(), case[2], case[1])
        if case[3] then ExpectLog(case[3], 1) end
        ws.msgList:Clear()
    end
end)

Test("a server that stops reading is left once 4 MiB wait for it", function()
    local ws = VorlaWebSocket()
    ExpectEqual(open(ws, root .. "/deaf"), OPEN)
    exchange(ws, "deaf", {}) -- Nothing comes back, but it has arrived when the next one has.
    local text, sent = ("x"):rep(60000), 0
    while ws:IsOnline() and sent < 2 ^ 26 do
        for _ = 1, 20 do ws:Send(text) end
        sent = sent + 20 * #text
        Routine.WaitFrames(1)
    end
    ExpectEqual(ws:GetState(), ABORTED)
    ExpectLog("the server has not taken", 1)
end)
