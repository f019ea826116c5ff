local function newNet() return Build({ name = "net" }):AddComponent("NetWork") end

Test("an answer of any status reaches the callback", function()
    local net, server, answers, record = newNet(), HttpServer(), Recorder()
    server:Script("/a", { { status = 404, body = "没有" } })
    net:HttpGet(server:Url("/a"), record)
    WaitUntil(function() return #answers == 1 end)
    net:HttpPost(server:Url("/a"), '{"a":1}', record)
    WaitUntil(function() return #answers == 2 end)
    ExpectEqual(answers, { "没有", "没有" })
    local post = server:Requests()[2]
    ExpectEqual({ post.method, post.body, post.headers["content-type"] }, { "POST", '{"a":1}', "application/json" })
end)

Test("an answer is read in the charset that it declares, else as UTF-8", function()
    local net, server, answers, record = newNet(), HttpServer(), Recorder()
    local cases = {
        { "text/plain; charset=gb2312", "\xD6\xD0\xCE\xC4", "中文" },
        { 'text/html; Charset="GBK"', "\x81\x40\xD6\xD0", "丂中" },
        { "text/plain;charset=GB18030", "\x94\x39\xFC\x36", "😀" },
        { "application/json; charset=ISO-8859-1", '"caf\xE9"', '"café"' },
        { "application/json", "中文", "中文" },
        { nil, "中\xFF", "中\u{FFFD}" },
        { "text/plain; charset=x-nothing", "中文", "中文" },
    }
    for index, case in ipairs(cases) do
        server:Script("/" .. index, { { body = case[2], headers = { ["Content-Type"] = case[1] } } })
        net:HttpGet(server:Url("/" .. index), record)
        WaitUntil(function() return #answers == index end)
        ExpectEqual(answers[index], case[3], case[1])
    end
    ExpectLog('"x-nothing"', 1)
    net:HttpPost(server:Url("/1"), "", record)
    WaitUntil(function() return #answers > #cases end)
    ExpectEqual(answers[#answers], "中文")
end)

Test("a failed GET calls nothing, and a failed POST gives the fixed text", function()
    local net, answers, record = newNet(), Recorder()
    net:HttpGet("http://127.0.0.1:1/", record)
    WaitUntil(function() return Testing.TakeLog("HttpGet") > 0 end)
    net:HttpPost("http://127.0.0.1:1/", "", record)
    WaitUntil(function() return #answers > 0 end)
    ExpectEqual(answers, { '{"code":401,"errorCode":101}' })
    ExpectLog("HttpPost", 1)
end)

Test("lifecycle entries wait for the address, and leave one at a time", function()
    local net, server = newNet(), HttpServer()
    server:Script("/log", { { fault = "hold" }, { body = "fine" } })
    net:LifecycleLog("a", 'say "hi"')
    net:LifecycleLog("b", "2")
    Settings.SetString("__http_token", "t")
    net.lifecyclelogURL = server:Url("/log")
    WaitUntil(function() return #server:Requests() > 0 end)
    Settings.SetString("__http_token", "later")
    server:Release()
    WaitUntil(function() return Testing.TakeLog("Lifecycle_LOG: fine") > 0 end)
    ExpectEqual(server:Requests()[1].body, [[{"key":"a","value":"say \"hi\"","k":"t"}]])
    ExpectEqual(server:Requests()[2].body, [[{"key":"b","value":"2","k":"later"}]])

    net.lifecyclelogURL = "http://127.0.0.1:1/"
    net:LifecycleLog("c", "lost")
    net:LifecycleLog("d", "4")
    net.lifecyclelogURL = server:Url("/log")
    WaitUntil(function() return #server:Requests() == 3 end)
    ExpectEqual(server:Requests()[3].body, [[{"key":"d","value":"4","k":"later"}]])
    ExpectLog("HttpPost", 1)
end)
