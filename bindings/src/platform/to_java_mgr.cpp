#include "src/platform/to_java_mgr.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Static("ToJavaMgr")
        .StaticField("AIHelperCount", &ToJavaMgr::AIHelperCount)
        .StaticField("Google_ShowReview_CallBack", &ToJavaMgr::Google_ShowReview_CallBack)
        .Function("GetJavaActivity", &ToJavaMgr::GetJavaActivity)
        .Function("LoginGoogle", &ToJavaMgr::LoginGoogle)
        .Function("LoginFaceBook", &ToJavaMgr::LoginFaceBook)
        .Function("LoginHuaWei", &ToJavaMgr::LoginHuaWei)
        .Function("Google_QueryProduct", &ToJavaMgr::Google_QueryProduct)
        .Function("Google_BuyProduct", &ToJavaMgr::Google_BuyProduct, {"productID", "userId", "recharge_id"})
        .Function("Google_ConsumePuchase", &ToJavaMgr::Google_ConsumePuchase)
        .Function("Google_ShowReview", &ToJavaMgr::Google_ShowReview, {"callBack"})
        .Function("SetClientConsume", &ToJavaMgr::SetClientConsume, {"bClient"})
        .Function("SetGoogleAppID", &ToJavaMgr::SetGoogleAppID, {"appId"})
        .Function("AIHelper_Init", &ToJavaMgr::AIHelper_Init, {"userId", "userName", "serverID"})
        .Function("ShowAIHelper", &ToJavaMgr::ShowAIHelper)
        .Function("GetAIHelperMsg", &ToJavaMgr::GetAIHelperMsg)
        .Function("RestartGame", &ToJavaMgr::RestartGame)
        .Function("IsInitDone", &ToJavaMgr::IsInitDone)
        .Function("HasNotch", &ToJavaMgr::HasNotch)
        .Function("GetNotchHeight", &ToJavaMgr::GetNotchHeight)
        .Function("GetObbPath", &ToJavaMgr::GetObbPath)
        .Function("CheckPermission", &ToJavaMgr::CheckPermission, {"name"})
        .Function("Event_SendEvent_FireBase", &ToJavaMgr::Event_SendEvent_FireBase, {"strEvent", "strKey", "strValue"})
        .Function("Event_SendPurchase_FireBase", &ToJavaMgr::Event_SendPurchase_FireBase,
                  {"strCurrency", "fValue", "strItemName", "strItemId", "strOrderId"})
        .Function("Wechat_IsInstalled", &ToJavaMgr::Wechat_IsInstalled, {"appId"})
        .Function("Wechat_ShowPay", &ToJavaMgr::Wechat_ShowPay,
                  {"appId", "partnerId", "timeStamp", "nonceStr", "prepayId", "sign"});
}
