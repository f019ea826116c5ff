/*
 * Forwards calls from the game to methods of the Android activity, found by name. Nearly all go
 * through one template, which fetches the activity and gives an empty result when there is none.
 * The activity is looked up on first use and kept in static members, as are the review callback
 * and the unread message count. Methods that need another result without an activity test for it
 * first.
 */
#include "src/platform/to_java_mgr.h"

namespace GameHost {
namespace {

/// Gives false or 0 without an activity.
template <class Result = void, class... Args>
Result Call(const char* method, const Args&... arguments) {
    const engine::JavaObject* activity = ToJavaMgr::GetJavaActivity();
    // `Result()` is false, 0 or an empty list, and for void it is a valid expression of no value,
    // so one template serves all the return types here.
    return activity ? activity->Call<Result>(method, arguments...) : Result();
}

}  // namespace

engine::JavaObject* ToJavaMgr::GetJavaActivity() {
    // The flag is set before the look, so a look that finds nothing is not repeated, and the error
    // is logged once.
    if (!std::exchange(s_hasLooked, true)) {
        s_jc = engine::Java::Get().PlayerClass();
        s_curActivity = engine::Java::Get().CurrentActivity();
        if (!s_curActivity) engine::LogError("获得不到JAVA对象");
    }
    return s_curActivity.Get();
}

void ToJavaMgr::LoginGoogle() { Call("LoginGoogle"); }

void ToJavaMgr::LoginFaceBook() { Call("LoginFaceBook"); }

void ToJavaMgr::LoginHuaWei() { Call("LoginHuaWei"); }

void ToJavaMgr::Google_QueryProduct() { Call("Google_QueryProduct"); }

void ToJavaMgr::Google_BuyProduct(Text productID, Text userId, Text recharge_id) {
    Call("Google_BuyProduct", productID, userId, recharge_id);
}

void ToJavaMgr::Google_ConsumePuchase() { Call("Google_ConsumePuchase"); }

void ToJavaMgr::Google_ShowReview(engine::Callback<void()> callBack) {
    // Stored before the call, so that it is in place should Java answer at once. A second call
    // replaces a callback that is still waiting.
    Google_ShowReview_CallBack = std::move(callBack);
    Call("Google_ShowReview");
}

// The Java name differs from the C++ one here and in some methods below. The string is what binds
// to Java, so renaming the C++ method must leave it alone.
void ToJavaMgr::SetClientConsume(bool bClient) { Call("Google_SetClientConsume", bClient); }

void ToJavaMgr::SetGoogleAppID(Text appId) { Call("Google_SetGoogleAppID", appId); }

void ToJavaMgr::AIHelper_Init(Text userId, Text userName, Text serverID) {
    Call("AIHelper_Init", userId, userName, serverID);
}

void ToJavaMgr::ShowAIHelper() {
    // Without an activity no window opens, so the unread count keeps its value.
    if (!GetJavaActivity()) return;
    AIHelperCount = 0;
    Call("ShowAIHelper");
}

int ToJavaMgr::GetAIHelperMsg() { return AIHelperCount; }

void ToJavaMgr::RestartGame() { Call("restartGame"); }

bool ToJavaMgr::IsInitDone() {
    // The template would give false here, and a caller that waits for the start-up to finish would
    // wait forever.
    if (!GetJavaActivity()) return true;
    engine::LogInfo("IsInitDone");
    return Call<bool>("isInitDone");
}

bool ToJavaMgr::HasNotch() { return Call<bool>("hasNotch"); }

int ToJavaMgr::GetNotchHeight() { return Call<int>("getNotchHeight"); }

std::string ToJavaMgr::GetObbPath() {
    if (!GetJavaActivity()) engine::LogInfo("m_curActivity == null");
    const auto paths = Call<std::vector<std::string>>("getObbPath");
    // The first path counts. An empty list, which is also what comes back without an activity,
    // gives "".
    return paths.empty() ? "" : paths.front();
}

bool ToJavaMgr::CheckPermission(Text name) { return Call<bool>("CheckPermission", name); }

void ToJavaMgr::Event_SendEvent_FireBase(Text strEvent, Text strKey, Text strValue) {
    Call("SendEvent_FireBase", strEvent, strKey, strValue);
}

void ToJavaMgr::Event_SendPurchase_FireBase(Text strCurrency, float fValue, Text strItemName, Text strItemId,
                                            Text strOrderId) {
    Call("SendPurchase_FireBase", strCurrency, fValue, strItemName, strItemId, strOrderId);
}

bool ToJavaMgr::Wechat_IsInstalled(Text appId) { return Call<bool>("Wechat_IsInstalled", appId); }

void ToJavaMgr::Wechat_ShowPay(Text appId, Text partnerId, Text timeStamp, Text nonceStr, Text prepayId, Text sign) {
    Call("Wechat_ShowPay", appId, partnerId, timeStamp, nonceStr, prepayId, sign);
}

}  // namespace GameHost
