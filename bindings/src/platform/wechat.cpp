#include "bindings/bindings.h"
#include "src/platform/u_helper.h"
#include "src/platform/wechat_sign.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Static("Wechat_Sign",
               "Signs WeChat Pay requests with the merchant's RSA key, given as an XML document `RSAKeyValue` whose "
               "elements `Modulus`, `Exponent`, `P`, `Q`, `DP`, `DQ`, `InverseQ` and `D` hold Base64. No error quotes "
               "a key.")
        .Function("SetPrivate_Key_Xml", &Wechat_Sign::SetPrivate_Key_Xml, {"xml"},
                  "Keeps `xml` as the signing key; it is checked when `SignData` uses it.")
        .Function("SignData", &Wechat_Sign::SignData, {"appId", "timeStamp", "nonceStr", "prepayId"},
                  "The Base64 signature (RSASSA-PKCS1-v1_5 over SHA-256) of the four texts, each followed by a line "
                  "feed. Without a key, or with one that is malformed, has a number longer than 1,025 bytes or whose "
                  "numbers do not belong together (the signature is checked), it is an error.")
        .Function("GetPrivateKeyXml", &Wechat_Sign::GetPrivateKeyXml, {},
                  "The private key of the merchant certificate \"Assets/Scripts/apiclient_cert.p12\" (in the game "
                  "folder, else the working directory) in the XML form above, opened with the password in "
                  "MIRELAKE_CERT_PASSWORD. It does not become the signing key. A missing or damaged file, or a wrong "
                  "password, is an error.")
        .Function("GetTime", &Wechat_Sign::GetTime, {},
                  "The time now, in whole milliseconds since 1970-01-01 UTC, as decimal text.");

    lua.Class<UHelper, engine::Component>(
           "Tarnel.UHelper",
           "The helper plugin for WeChat and permissions (see docs/android.md). Its functions work once some object's "
           "`UHelper` has started, and are an error before. On Android they call the plugin's class; elsewhere they "
           "do nothing and answer true.")
        .Function("WXInit", &UHelper::WXInit, {"appid"}, "Sets WeChat up with the application id `appid`.")
        .Function(
            "WXIsInstalled", [](std::string appID) { return UHelper::WXIsInstalled(appID); }, {"appID"},
            "Whether WeChat is installed; the plugin is not told `appID`.")
        .Function(
            "WXIsInstalled", [](std::string appID, std::string link) { return UHelper::WXIsInstalled(appID, link); },
            {"appID", "link"}, "The same; `link` is not used.")
        .Function("WXPayReq", &UHelper::WXPayReq, {"appId", "partnerId", "timeStamp", "nonceStr", "prepayId", "sign"},
                  "Hands a signed WeChat Pay request to the plugin; whether it was taken.")
        .Function("CheckPermission", &UHelper::CheckPermission, {"name"},
                  "Whether the application holds the permission `name`.");
}
