#pragma once

#include <string>

#include "engine/scene/component.h"
#include "src/platform/sdk_login.h"

namespace GameHost {

/// What scripts use for login, the store and facts about the phone. Its members that only pass a call on are bound
/// straight to `SDK_Login` and `ToJavaMgr`. An instance is needed only to look up the location.
class SDK_Mgr final : public engine::Component {
public:
    using Text = const std::string&;
    /// `channel` is 1 for a purchase, and 0, with empty texts, for none.
    using ProductCallback =
        engine::Callback<void(int channel, std::string productId, std::string token, std::string orderId)>;
    using LocationCallback = engine::Callback<void(std::string json)>;

    static inline int s_Device_Src = 0;  ///< With 0 and 1 the device id is the configured one; otherwise there is none.
    static inline std::string s_PhoneModel = "None";
    static inline std::string s_Google_FireBase_Message_Token;
    static inline engine::Handle<SDK_Mgr> _instance;

    static void Init() { SDK_Login::Init(); }

    /// MIRELAKE_DEVICE_ID, or a placeholder.
    static std::string ConfiguredDeviceId();
    static std::string GetDeviceId();
    /// A visitor is answered at once. A number that is no `E_Login_Type` is never answered.
    static void LoginByType(int nLoginType, SDK_Login::LoginCallback callback);

    // The callback hears every answer of the store until another replaces it.
    static void QueryProduct(ProductCallback callback);
    static void BuyProduct(Text productID, Text userID, Text recharge_id, ProductCallback callback);
    static void Product_CallBack(int channel, Text productId, Text token, Text orderId);

    /// Asks where this IP address is. All lookups under way report to the latest callback; "" when nothing answered.
    void GPS_Info(LocationCallback callBack);
    static void GPS_Info_s(LocationCallback callBack);

    /// Replaces the escapes \uXXXX. Surrogate pairs are joined, and a lone surrogate becomes U+FFFD.
    static std::string Unicode2String(std::string_view source);

private:
    void Awake() override { _instance = this; }
    engine::Routine IE_GPS_Info();

    static inline std::string s_DeviceId;
    static inline ProductCallback s_Callback_Product;
    static inline LocationCallback CallBack_GPS_Info;
};

}  // namespace GameHost
