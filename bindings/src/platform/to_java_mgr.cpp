#include "src/platform/to_java_mgr.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Static("ToJavaMgr",
               "Calls on the application's Android activity, by the method names in docs/android.md. Without an "
               "activity (on a desktop, say) they do nothing and give false, 0 or \"\" unless said otherwise. An "
               "exception in Java, or a missing method, is an error to the script.")
        .StaticField("AIHelperCount", &ToJavaMgr::AIHelperCount,
                     "The unread messages from customer service, as the Android side last reported them.")
        .StaticField("Google_ShowReview_CallBack", &ToJavaMgr::Google_ShowReview_CallBack,
                     "The callback waiting for the review dialogue to end, or nil; cleared as it is called.")
        .Function("GetJavaActivity", &ToJavaMgr::GetJavaActivity, {},
                  "The activity, or nil. It is looked for once in the life of the process, and an error is logged "
                  "if there is none.")
        .Function("LoginGoogle", &ToJavaMgr::LoginGoogle, {},
                  "Starts a Google login; `SDK_Mgr.LoginByType` is the way that hears the answer.")
        .Function("LoginFaceBook", &ToJavaMgr::LoginFaceBook, {}, "Starts a Facebook login, as `LoginGoogle`.")
        .Function("LoginHuaWei", &ToJavaMgr::LoginHuaWei, {}, "Starts a Huawei login, as `LoginGoogle`.")
        .Function("Google_QueryProduct", &ToJavaMgr::Google_QueryProduct, {},
                  "Asks the store about the products; the answer goes to `SDK_Mgr`'s store callback.")
        .Function("Google_BuyProduct", &ToJavaMgr::Google_BuyProduct, {"productID", "userId", "recharge_id"},
                  "Asks the store to sell the product; the answer goes to `SDK_Mgr`'s store callback.")
        .Function("Google_ConsumePuchase", &ToJavaMgr::Google_ConsumePuchase, {},
                  "Asks the store to consume the purchase made.")
        .Function("Google_ShowReview", &ToJavaMgr::Google_ShowReview, {"callBack"},
                  "Keeps `callBack` in `Google_ShowReview_CallBack`, even without an activity, and asks for the "
                  "store's review dialogue; its end calls `callBack()` once.")
        .Function("SetClientConsume", &ToJavaMgr::SetClientConsume, {"bClient"},
                  "Tells the store whether the game consumes its purchases itself.")
        .Function("SetGoogleAppID", &ToJavaMgr::SetGoogleAppID, {"appId"}, "Gives the store the application's id.")
        .Function("AIHelper_Init", &ToJavaMgr::AIHelper_Init, {"userId", "userName", "serverID"},
                  "Sets customer service up for the player.")
        .Function("ShowAIHelper", &ToJavaMgr::ShowAIHelper, {},
                  "Opens customer service and sets `AIHelperCount` to 0; without an activity the count stays.")
        .Function("GetAIHelperMsg", &ToJavaMgr::GetAIHelperMsg, {}, "`AIHelperCount`.")
        .Function("RestartGame", &ToJavaMgr::RestartGame, {}, "Asks the Android side to restart the application.")
        .Function("IsInitDone", &ToJavaMgr::IsInitDone, {},
                  "Whether the Android side has finished starting; true without an activity.")
        .Function("HasNotch", &ToJavaMgr::HasNotch, {}, "Whether the screen has a notch.")
        .Function("GetNotchHeight", &ToJavaMgr::GetNotchHeight, {},
                  "The notch's height, in pixels as the Android side gives it.")
        .Function("GetObbPath", &ToJavaMgr::GetObbPath, {},
                  "The first of the expansion-file paths that the Android side gives, or \"\"; without an activity "
                  "a line is logged.")
        .Function("CheckPermission", &ToJavaMgr::CheckPermission, {"name"},
                  "Whether the application holds the permission `name`.")
        .Function("Event_SendEvent_FireBase", &ToJavaMgr::Event_SendEvent_FireBase, {"strEvent", "strKey", "strValue"},
                  "Passes an analytics event, with one key and value, to the Android side.")
        .Function("Event_SendPurchase_FireBase", &ToJavaMgr::Event_SendPurchase_FireBase,
                  {"strCurrency", "fValue", "strItemName", "strItemId", "strOrderId"},
                  "Passes a purchase, of `fValue` in `strCurrency`, to the Android side's analytics.")
        .Function("Wechat_IsInstalled", &ToJavaMgr::Wechat_IsInstalled, {"appId"}, "Whether WeChat is installed.")
        .Function("Wechat_ShowPay", &ToJavaMgr::Wechat_ShowPay,
                  {"appId", "partnerId", "timeStamp", "nonceStr", "prepayId", "sign"},
                  "Hands a signed WeChat Pay request (see `Wechat_Sign.SignData`) to the Android side.");
}
