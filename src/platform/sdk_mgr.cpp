#include "src/platform/sdk_mgr.h"

#include <charconv>

#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "engine/http/http_client.h"
#include "src/platform/to_java_mgr.h"

namespace GameHost {
namespace {

constexpr size_t kEscapeLength = 6;

std::optional<char16_t> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
    uint16_t unit = 0;
    const char* end = text.data() + kEscapeLength;
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    return char16_t(unit);
}

/// Empty until the answer has come.
std::shared_ptr<const std::optional<std::string>> AskForLocation() {
    const std::string url =
        fmt::format("{}/location/ip?ak={}&coor=bd09ll", engine::Application::Get().Setting<std::string>("geoUrl", ""),
                    engine::Application::Secret("geoKey"));
    auto answer = std::make_shared<std::optional<std::string>>();
    engine::HttpClient::Get().Send({url},
                                   [answer](const engine::HttpResponse& response) { *answer = response.Text(); });
    return answer;
}

}  // namespace

ENGINE_COMPONENT(SDK_Mgr);

std::string SDK_Mgr::ConfiguredDeviceId() {
    const std::string id = engine::Application::Secret("deviceId");
    return id.empty() ? "Test_005" : id;
}

std::string SDK_Mgr::GetDeviceId() {
    if (s_DeviceId.empty() && (s_Device_Src == 0 || s_Device_Src == 1)) s_DeviceId = ConfiguredDeviceId();
    return s_DeviceId;
}

void SDK_Mgr::LoginByType(int nLoginType, SDK_Login::LoginCallback callback) {
    switch (E_Login_Type(nLoginType)) {
        case E_Login_Type::visitor: return callback(GetDeviceId(), "");
        case E_Login_Type::google: return SDK_Login::GetGoogleAccount(std::move(callback));
        case E_Login_Type::facebook: return SDK_Login::GetFacebookAccount(std::move(callback));
        case E_Login_Type::HuaWei: return SDK_Login::GetHuaWeiAccount(std::move(callback));
    }
}

void SDK_Mgr::QueryProduct(ProductCallback callback) {
    s_Callback_Product = std::move(callback);
    ToJavaMgr::Google_QueryProduct();
}

void SDK_Mgr::BuyProduct(Text productID, Text userID, Text recharge_id, ProductCallback callback) {
    s_Callback_Product = std::move(callback);
    ToJavaMgr::Google_BuyProduct(productID, userID, recharge_id);
}

void SDK_Mgr::Product_CallBack(int channel, Text productId, Text token, Text orderId) {
    s_Callback_Product(channel, productId, token, orderId);
}

void SDK_Mgr::GPS_Info(LocationCallback callBack) {
    CallBack_GPS_Info = std::move(callBack);
    StartRoutine(IE_GPS_Info());
}

void SDK_Mgr::GPS_Info_s(LocationCallback callBack) {
    if (!_instance) throw engine::Error("no object has the component SDK_Mgr");
    _instance->GPS_Info(std::move(callBack));
}

engine::Routine SDK_Mgr::IE_GPS_Info() {
    const auto answer = AskForLocation();
    while (!*answer) co_await engine::NextFrame();
    CallBack_GPS_Info(Unicode2String(**answer));
}

std::string SDK_Mgr::Unicode2String(std::string_view source) {
    std::string text;
    while (!source.empty()) {
        std::u16string run;
        for (; const auto unit = LeadingEscape(source); source.remove_prefix(kEscapeLength)) run += *unit;
        if (!run.empty()) {
            text += engine::ToUtf8(run);
        } else {
            text += source.front();
            source.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace GameHost
