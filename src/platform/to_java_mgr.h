#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/device/java.h"

namespace GameHost {

/// Calls on the application's activity; see docs/android.md. Without an activity they do nothing, and give a fixed
/// result. What Java throws reaches the caller as an `Error`.
class ToJavaMgr {
public:
    using Text = const std::string&;

    static inline int AIHelperCount = 0;  ///< Unread messages from customer service.
    static inline engine::Callback<void()> Google_ShowReview_CallBack;

    /// Looks once in the life of the process, and logs an error if there is none.
    static engine::JavaObject* GetJavaActivity();

    static void LoginGoogle();
    static void LoginFaceBook();
    static void LoginHuaWei();

    static void Google_QueryProduct();
    static void Google_BuyProduct(Text productID, Text userId, Text recharge_id);
    static void Google_ConsumePuchase();
    static void Google_ShowReview(engine::Callback<void()> callBack);
    static void SetClientConsume(bool bClient);
    static void SetGoogleAppID(Text appId);

    static void AIHelper_Init(Text userId, Text userName, Text serverID);
    static void ShowAIHelper();
    static int GetAIHelperMsg();

    static void RestartGame();
    /// True without an activity.
    static bool IsInitDone();
    static bool HasNotch();
    static int GetNotchHeight();
    static std::string GetObbPath();
    static bool CheckPermission(Text name);

    static void Event_SendEvent_FireBase(Text strEvent, Text strKey, Text strValue);
    static void Event_SendPurchase_FireBase(Text strCurrency, float fValue, Text strItemName, Text strItemId,
                                            Text strOrderId);

    static bool Wechat_IsInstalled(Text appId);
    static void Wechat_ShowPay(Text appId, Text partnerId, Text timeStamp, Text nonceStr, Text prepayId, Text sign);

private:
    static inline engine::Ref<engine::JavaObject> s_jc, s_curActivity;
    static inline bool s_hasLooked = false;
};

}  // namespace GameHost
