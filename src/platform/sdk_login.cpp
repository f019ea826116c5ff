#include "src/platform/sdk_login.h"

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "src/platform/to_java_mgr.h"

namespace GameHost {

void SDK_Login_Data::Describe(engine::Fields& fields) {
    fields.IgnoreUnknown();
    fields("nLoginType", nLoginType)("account", account)("token", token);
}

void SDK_Login::Init() { engine::LogInfo("FB.Init"); }

engine::Ref<SDK_Login_Data> SDK_Login::GetLoginData() {
    const std::string json = engine::Settings::Get().GetString(strLoginDataName);
    const auto data = engine::New<SDK_Login_Data>();
    try {
        if (!json.empty()) engine::FromValue(engine::ParseJson(json), *data);
    } catch (const engine::Error&) {
        // The parser's own message would quote the token.
        throw engine::Error("the stored setting {} is not a valid JSON record", strLoginDataName);
    }
    return s_Logindata = data;
}

void SDK_Login::SaveLoginData(int nLoginType, const std::string& account, const std::string& token) {
    if (!s_Logindata) s_Logindata = engine::New<SDK_Login_Data>();
    s_Logindata->nLoginType = nLoginType;
    s_Logindata->account = account;
    s_Logindata->token = token;

    using Json = nlohmann::ordered_json;
    const Json json = {{"nLoginType", nLoginType}, {"account", account}, {"token", token}};
    engine::Settings::Get().SetString(strLoginDataName, json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void SDK_Login::GetGoogleAccount(LoginCallback callBack) {
    LoginGoogle_callBack = std::move(callBack);
    ToJavaMgr::LoginGoogle();
}

void SDK_Login::GetFacebookAccount(LoginCallback callBack) {
    LoginFaceBook_callBack = std::move(callBack);
    ToJavaMgr::LoginFaceBook();
}

void SDK_Login::GetHuaWeiAccount(LoginCallback callBack) {
    LoginHuaWei_callBack = std::move(callBack);
    ToJavaMgr::LoginHuaWei();
}

void SDK_Login::Answer(LoginCallback& slot, const std::string& account, const std::string& token) {
    std::exchange(slot, nullptr)(account, token);
}

}  // namespace GameHost
