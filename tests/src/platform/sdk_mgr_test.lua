Test("without an activity calls do nothing, and only the first says so", function()
    ExpectLog("FB.Init", 1)
    ToJavaMgr.AIHelperCount = 2
    ToJavaMgr.ShowAIHelper()
    ToJavaMgr.RestartGame()
    ExpectEqual({ ToJavaMgr.IsInitDone(), ToJavaMgr.HasNotch(), ToJavaMgr.GetNotchHeight(), ToJavaMgr.GetObbPath(),
        SDK_Mgr.CheckPermission("a"), ToJavaMgr.GetAIHelperMsg() }, { true, false, 0, "", false, 2 })
    ExpectLog("获得不到JAVA对象", 1)
    ExpectLog("m_curActivity == null", 1)
end)

Test("a visitor has an id only from sources 0 and 1, and keeps it", function()
    local logins, record = Recorder()
    for _, source in ipairs { 2, 1, 2 } do
        SDK_Mgr.s_Device_Src = source
        SDK_Mgr.LoginByType(E_Login_Type.visitor, record)
    end
    SDK_Mgr.LoginByType(5, record)
    ExpectEqual(logins, { { "", "" }, { "Test_005", "" }, { "Test_005", "" } })
end)

Test("login data is stored as JSON and read anew each time", function()
    local function read()
        local data = SDK_Mgr.GetLoginData()
        return { data.nLoginType, data.account, data.token }
    end
    ExpectEqual(read(), { 0, "", "" })
    SDK_Mgr.SaveLoginData(2, '令"', "b")
    ExpectEqual(Settings.GetString("LoginData"), [[{"nLoginType":2,"account":"令\"","token":"b"}]])
    ExpectEqual(read(), { 2, '令"', "b" })

    Settings.SetString("LoginData", '{"token":"SECRET')
    local ok, message = pcall(read)
    assert(not ok and message:find("LoginData") and not message:find("SECRET"), message)
end)

Test("Unicode2String", function()
    for source, expected in pairs {
        [ [[a\u4e2D\U0041b]] ] = "a中Ab",
        [ [[\ud83d\ude42]] ] = "🙂",
        [ [[\ud83d-\ude42]] ] = "\239\191\189-\239\191\189",
        [ [[\u12g4\u-123\u12]] ] = [[\u12g4\u-123\u12]],
    } do
        ExpectEqual(SDK_Mgr.Unicode2String(source), expected)
    end
end)

Test("the helper fails until it has started, and then lets a desktop through", function()
    Build { name = "Helper", components = { { type = "UHelper" } } }
    ExpectError("has started", UHelper.WXIsInstalled, "id")
    Routine.WaitFrames(2)
    assert(UHelper.WXIsInstalled("id") and UHelper.WXPayReq("a", "b", "c", "d", "e", "f"))
end)
