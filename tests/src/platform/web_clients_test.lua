local server = HttpServer(true)
local TOKEN = { body = '{"access_token": "SECRET"}' }

--- Returns what the callback heard, the requests that were made, and the error if there was one.
local function buy(tokenReply, orderReply, clientID)
    server:Script("/token", { tokenReply })
    server:Script("/order", { orderReply or {} })
    local before = #server:Requests()
    local links, record = Recorder()
    local _, message = pcall(SDK_OtherPay.BuyProduct_P_a_l, server:Url("/token?SECRET"), server:Url("/order"),
        clientID or "id:SECRET", '{"item": "剑"}', record)
    assert(not tostring(message):find("SECRET"), message)
    return links, { unpack(server:Requests(), before + 1) }, message
end

Test("an untrusted server is told nothing", function()
    SDK_Pendrol.SetURL_Event(server:Url("/event"))
    SDK_Pendrol.SendEvent("{}")
    local links, _, message = buy(TOKEN)
    assert(message:find("token request failed"), message)
    ExpectEqual({ links, server:Requests() }, { {}, {} })
    server:Trust()
end)

Test("a payment fetches a token, orders, and reports the approval link", function()
    local links, requests = buy({ body = TOKEN.body, headers = { ["Set-Cookie"] = "a=b" } }, { status = 201, body = [[
        {"links": [{"rel": "self", "href": "a"}, 7, {"rel": "approve", "href": "b"}, {"rel": "approve", "href": "c"}]}]] })
    ExpectEqual(links, { "b" })
    local token, order = requests[1], requests[2]
    ExpectEqual({ token.method, token.body, token.headers["content-type"], token.headers.authorization },
        { "POST", "grant_type=client_credentials", "application/x-www-form-urlencoded", "Basic aWQ6U0VDUkVU" })
    ExpectEqual({ order.method, order.body, order.headers["content-type"], order.headers.authorization,
        order.headers.prefer, order.headers.cookie },
        { "POST", '{"item": "剑"}', "application/json", "Bearer SECRET", "return=representation" })
end)

Test("a token that is a number is taken as its text", function()
    for _, case in ipairs { { "12345", "Bearer 12345" }, { "2.5", "Bearer 2.5" }, { "-7e0", "Bearer -7" } } do
        local links, requests = buy({ body = '{"access_token": ' .. case[1] .. "}" }, { body = '{"links": []}' })
        ExpectEqual({ links, #requests, requests[2] and requests[2].headers.authorization }, { { "" }, 2, case[2] }, case[1])
    end
end)

Test("a payment that gets no link reports none, and one that fails raises an error", function()
    for index, case in ipairs {
        { token = { body = '{"access_token": ""}' }, requests = 1 },
        { order = { body = '{"links": [{"rel": "self"}]}' }, requests = 2 },
        { token = { status = 401, body = TOKEN.body }, requests = 1, error = "status 401" },
        { token = { body = '{"access_token": "SECRET' }, requests = 1, error = "not JSON" },
        { token = { body = "[]" }, requests = 1, error = "access_token" },
        { order = { body = '{"links": 1}' }, requests = 2, error = "links" },
        { token = { body = [[{"access_token": "SECRET\r\nX: y"}]] }, requests = 1, error = "line break" },
        { clientID = "SECRET\nX: y", requests = 0, error = "line break" },
    } do
        local links, requests, message = buy(case.token or TOKEN, case.order, case.clientID)
        ExpectEqual({ links, #requests }, { case.error and {} or { "" }, case.requests }, index)
        assert(message == case.error or message:find(case.error), message)
    end
end)

Test("an upload is compressed, and its failures are silent", function()
    local before = #server:Requests()
    SDK_Pendrol.SendUserData("no address yet")
    SDK_Pendrol.SetClientID("a\r\nX: y")
    SDK_Pendrol.SendEvent("bad client id")
    SDK_Pendrol.SetClientID("app")
    SDK_Pendrol.SetURL_User(server:Url("/user"))
    SDK_Pendrol.SendUserData('{"name": "令狐"}')
    ExpectEqual(#server:Requests(), before + 1)

    local request = server:Requests()[before + 1]
    ExpectEqual({ request.method, request.path, request.headers["app-id"], request.headers["content-encoding"],
        request.headers["content-type"] }, { "POST", "/user", "app", "gzip", "application/json" })
    local file = Testing.gameFolder .. "/body.gz"
    Testing.WriteFile(file, request.body)
    ExpectEqual(Process({ "gzip", "-dc", file }):ReadAll(), '{"name": "令狐"}')

    server:Script("/event", { { fault = "hold" } })
    local start = Testing.RealSeconds()
    SDK_Pendrol.SendEvent("{}")
    local waited = Testing.RealSeconds() - start
    assert(waited > 2.9 and waited < 14, waited)
end)
