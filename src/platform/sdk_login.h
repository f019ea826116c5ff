#pragma once

#include <string>

#include "engine/base/callback.h"

namespace GameHost {

enum class E_Login_Type { visitor = 1, google, facebook, HuaWei };
ENGINE_ENUM(E_Login_Type, visitor, google, facebook, HuaWei)

struct SDK_Login_Data final : engine::Object {
    int nLoginType = 0;
    std::string account, token;

    void Describe(engine::Fields& fields);
};

/// The login that is remembered, and the logins that wait for the Android side: one of each kind.
class SDK_Login {
public:
    using LoginCallback = engine::Callback<void(std::string account, std::string token)>;

    static constexpr const char* strLoginDataName = "LoginData";

    static inline engine::Ref<SDK_Login_Data> s_Logindata;
    static inline LoginCallback LoginGoogle_callBack, LoginFaceBook_callBack, LoginHuaWei_callBack;

    static void Init();

    /// Reads the stored setting each time. Throws `Error` when that is damaged.
    static engine::Ref<SDK_Login_Data> GetLoginData();
    static void SaveLoginData(int nLoginType, const std::string& account, const std::string& token);

    static void GetGoogleAccount(LoginCallback callBack);
    static void GetFacebookAccount(LoginCallback callBack);
    static void GetHuaWeiAccount(LoginCallback callBack);
    /// Clears the slot before its callback runs, so that a request made in there is kept.
    static void Answer(LoginCallback& slot, const std::string& account, const std::string& token);
};

}  // namespace GameHost
