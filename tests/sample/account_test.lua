local Account = assert(loadfile(Testing.SourcePath("sample/Assets/Scripts/Lua/Account.lua")))()

Test("a visitor is remembered, also in place of a damaged login", function()
    Settings.SetString("LoginData", "{")
    local logins, record = Recorder()
    Account.LogIn(record)
    Account.LogIn(record)
    ExpectEqual(logins, { { "Test_005", false }, { "Test_005", true } })
end)
