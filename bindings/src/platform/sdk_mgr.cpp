#include "src/platform/sdk_mgr.h"

#include "bindings/bindings.h"
#include "src/platform/to_java_mgr.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Enum<E_Login_Type>("E_Login_Type");

    lua.Class<SDK_Login_Data>("SDK_Login_Data")
        .Constructor<>()
        .Field("nLoginType", &SDK_Login_Data::nLoginType)
        .Field("account", &SDK_Login_Data::account)
        .Field("token", &SDK_Login_Data::token);

    auto facade = lua.Class<SDK_Mgr, engine::Component>("SDK_Mgr");
    facade.StaticField("s_PhoneModel", &SDK_Mgr::s_PhoneModel)
        .StaticField("s_Google_FireBase_Message_Token", &SDK_Mgr::s_Google_FireBase_Message_Token)
        .StaticField("s_Device_Src", &SDK_Mgr::s_Device_Src)
        .StaticField("_instance", &SDK_Mgr::_instance)
        .Function("Init", &SDK_Mgr::Init)
        .Function("GetDeviceId", &SDK_Mgr::GetDeviceId)
        .Function("GetDeviceId_TD", &SDK_Mgr::ConfiguredDeviceId)
        .Function("GetDeviceId_AF", &SDK_Mgr::ConfiguredDeviceId)
        .Function("LoginByType", &SDK_Mgr::LoginByType, {"nLoginType", "callback"})
        .Function("GetLoginData", &SDK_Login::GetLoginData)
        .Function("SaveLoginData", &SDK_Login::SaveLoginData, {"nLoginType", "account", "token"})
        .Function("QueryProduct", &SDK_Mgr::QueryProduct, {"callback"})
        .Function("BuyProduct", &SDK_Mgr::BuyProduct, {"productID", "userID", "recharge_id", "callback"})
        .Function("Product_CallBack", &SDK_Mgr::Product_CallBack, {"channel", "productId", "token", "orderId"})
        .Function("Product_ConsumePuchase", &ToJavaMgr::Google_ConsumePuchase)
        .Function("ShowReview", &ToJavaMgr::Google_ShowReview, {"callBack"})
        .Function("Wechat_IsInstalled",
                  [](std::string appId, std::optional<std::string>) { return ToJavaMgr::Wechat_IsInstalled(appId); },
                  {"appId", "link"})
        .Function("Wechat_ShowPay", &ToJavaMgr::Wechat_ShowPay,
                  {"appId", "partnerId", "timeStamp", "nonceStr", "prepayId", "sign"})
        .Function("CheckPermission", &ToJavaMgr::CheckPermission, {"name"})
        .Method("GPS_Info", &SDK_Mgr::GPS_Info, {"callBack"})
        .Function("GPS_Info_s", &SDK_Mgr::GPS_Info_s, {"callBack"})
        .Function("Unicode2String", &SDK_Mgr::Unicode2String, {"source"});

    // Scripts still call these, but the host sends nothing to the services behind them.
    for (const char* name : {"Event_SetServerName", "Event_SetUserName", "Event_SetUserLevel", "Event_SendEvent_TD",
                             "Event_SendEvent_AF", "Event_SendEvent_FireBase", "Event_SendPurchase_FireBase",
                             "Event_Purchase", "Event_Mission_TD", "Share_Facebook"}) {
        facade.Function(name, [](engine::VarArgs) {}, {"ignored"});
    }
}
