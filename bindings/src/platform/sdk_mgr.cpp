#include "src/platform/sdk_mgr.h"

#include "bindings/bindings.h"
#include "src/platform/to_java_mgr.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Enum<E_Login_Type>("E_Login_Type", "A kind of login: 1 visitor, 2 Google, 3 Facebook, 4 Huawei.");

    lua.Class<SDK_Login_Data>("SDK_Login_Data",
                              "The login that is remembered, kept as JSON in the stored setting \"LoginData\".")
        .Constructor<>({}, "An empty record: type 0, \"\" and \"\".")
        .Field("nLoginType", &SDK_Login_Data::nLoginType, "An `E_Login_Type`; 0 when none.")
        .Field("account", &SDK_Login_Data::account, "The account.")
        .Field("token", &SDK_Login_Data::token, "The account's token.");

    auto facade = lua.Class<SDK_Mgr, engine::Component>(
        "SDK_Mgr",
        "Login, the store, the review and facts about the phone, mostly passed on to the Android side (see "
        "docs/android.md), whose answers reach the waiting callbacks on the main thread. Each kind of request has one "
        "waiting callback, which a new request replaces. An instance in a scene is needed only for `GPS_Info`.");
    facade
        .StaticField("s_PhoneModel", &SDK_Mgr::s_PhoneModel,
                     "The phone's model, as the Android side reports it; \"None\" until then.")
        .StaticField("s_Google_FireBase_Message_Token", &SDK_Mgr::s_Google_FireBase_Message_Token,
                     "The push-message token, as the Android side reports it; \"\" until then.")
        .StaticField("s_Device_Src", &SDK_Mgr::s_Device_Src,
                     "Where the device id comes from: 0 (the default) and 1 the configured one; any other value gives "
                     "none. Read by the first `GetDeviceId`.")
        .StaticField("_instance", &SDK_Mgr::_instance, "The component last awoken, or nil.")
        .Function("Init", &SDK_Mgr::Init, {}, "Logs \"FB.Init\"; `GameMain` calls it at the start.")
        .Function("GetDeviceId", &SDK_Mgr::GetDeviceId, {},
                  "The device id that a visitor logs in with: decided at the first call that finds it empty, as "
                  "`s_Device_Src` says, and kept; \"\" for a source without one.")
        .Function("GetDeviceId_TD", &SDK_Mgr::ConfiguredDeviceId, {},
                  "The configured device id (the environment's MIRELAKE_DEVICE_ID), or \"Test_005\" without one.")
        .Function("GetDeviceId_AF", &SDK_Mgr::ConfiguredDeviceId, {}, "The same as `GetDeviceId_TD`.")
        .Function("LoginByType", &SDK_Mgr::LoginByType, {"nLoginType", "callback"},
                  "Logs in as the `E_Login_Type` says: a visitor at once, with `callback(GetDeviceId(), \"\")`; the "
                  "others through the Android side, whose answer calls `callback(account, token)` once. Any other "
                  "number is never answered.")
        .Function("GetLoginData", &SDK_Login::GetLoginData, {},
                  "A new `SDK_Login_Data` read from the stored setting \"LoginData\" at each call, empty when there "
                  "is none. A damaged setting is an error, which does not quote it.")
        .Function("SaveLoginData", &SDK_Login::SaveLoginData, {"nLoginType", "account", "token"},
                  "Stores the three as the remembered login, in the setting \"LoginData\".")
        .Function("QueryProduct", &SDK_Mgr::QueryProduct, {"callback"},
                  "Asks the store about the products, through the Android side. `callback(channel, productId, token, "
                  "orderId)` hears "
                  "every answer of the store from then on, until another `QueryProduct` or `BuyProduct` replaces it: "
                  "channel 1 for a purchase, 0 with empty texts for none. The log line of each answer shows the token "
                  "as \"***\".")
        .Function("BuyProduct", &SDK_Mgr::BuyProduct, {"productID", "userID", "recharge_id", "callback"},
                  "Asks the store to sell the product `productID`; the answer reaches `callback` as with "
                  "`QueryProduct`.")
        .Function("Product_CallBack", &SDK_Mgr::Product_CallBack, {"channel", "productId", "token", "orderId"},
                  "Calls the store's waiting callback with the four, as an answer of the store would; it stays "
                  "waiting. Nothing when there is none.")
        .Function("Product_ConsumePuchase", &ToJavaMgr::Google_ConsumePuchase, {},
                  "Asks the store, through the Android side, to consume the purchase made.")
        .Function("ShowReview", &ToJavaMgr::Google_ShowReview, {"callBack"},
                  "Asks the store to show its review dialogue; `callBack()` runs once when it is done.")
        .Function(
            "Wechat_IsInstalled",
            [](std::string appId, std::optional<std::string>) { return ToJavaMgr::Wechat_IsInstalled(appId); },
            {"appId", "link"}, "`ToJavaMgr.Wechat_IsInstalled(appId)`; `link` is not used.")
        .Function("Wechat_ShowPay", &ToJavaMgr::Wechat_ShowPay,
                  {"appId", "partnerId", "timeStamp", "nonceStr", "prepayId", "sign"},
                  "`ToJavaMgr.Wechat_ShowPay` with the six texts.")
        .Function("CheckPermission", &ToJavaMgr::CheckPermission, {"name"},
                  "Whether the Android side holds the permission `name`; false without an activity, as on a desktop.")
        .Method("GPS_Info", &SDK_Mgr::GPS_Info, {"callBack"},
                "Asks the IP-geolocation service (see docs/android.md) where this device is, with BD-09 "
                "coordinates, and calls `callBack(json)` with its answer, `\\uXXXX` escapes replaced as "
                "`Unicode2String` does, or \"\" when nothing answered. All lookups under way report to the latest "
                "callback.")
        .Function("GPS_Info_s", &SDK_Mgr::GPS_Info_s, {"callBack"},
                  "`GPS_Info` on `_instance`; an error when there is none.")
        .Function("Unicode2String", &SDK_Mgr::Unicode2String, {"source"},
                  "`source` with each escape `\\u` or `\\U` and four hexadecimal digits replaced by its character "
                  "in UTF-8. A surrogate pair of escapes becomes one character, and a lone surrogate U+FFFD.");

    // Scripts still call these, but the host sends nothing to the services behind them.
    for (const char* name : {"Event_SetServerName", "Event_SetUserName", "Event_SetUserLevel", "Event_SendEvent_TD",
                             "Event_SendEvent_AF", "Event_SendEvent_FireBase", "Event_SendPurchase_FireBase",
                             "Event_Purchase", "Event_Mission_TD", "Share_Facebook"}) {
        facade.Function(
            name, [](engine::VarArgs) {}, {"ignored"},
            "Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.");
    }
}
