--- Who is playing: a visitor, known by the device, and remembered from one start to the next.
local Account = {}

--- The remembered login, with `nLoginType`, `account` and `token`; nil when there is none, or it is damaged.
function Account.Remembered()
    local ok, data = pcall(SDK_Mgr.GetLoginData)
    return ok and data.account ~= "" and data or nil
end

--- Calls `done(account, isReturning)`.
function Account.LogIn(done)
    local remembered = Account.Remembered()
    if remembered then return done(remembered.account, true) end

    SDK_Mgr.LoginByType(E_Login_Type.visitor, function(account, token)
        SDK_Mgr.SaveLoginData(E_Login_Type.visitor, account, token)
        done(account, false)
    end)
end

return Account
