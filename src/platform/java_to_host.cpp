#include "src/platform/java_to_host.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "src/core/script_route.h"
#include "src/platform/sdk_mgr.h"
#include "src/platform/to_java_mgr.h"

namespace GameHost {
namespace {

using Text = const std::string&;

/// At least `count` of them. The error does not quote the payload, which may hold a token.
std::vector<std::string> FieldsOf(Text payload, size_t count) {
    std::vector<std::string> fields = engine::Split(payload, ",");
    if (fields.size() < count) throw engine::Error("{} fields expected from Java, got {}", count, fields.size());
    return fields;
}

template <SDK_Login::LoginCallback* slot>
void Login(Text payload) {
    const auto fields = FieldsOf(payload, 2);
    SDK_Login::Answer(*slot, fields[0], fields[1]);
}

void Google_Product(Text payload) {
    std::vector<std::string> shown = engine::Split(payload, ",");
    if (shown.size() > 1) shown[1] = "***";
    engine::LogInfo("Google_Product:{}", fmt::join(shown, ","));

    if (payload.empty()) return SDK_Mgr::Product_CallBack(0, "", "", "");
    const auto fields = FieldsOf(payload, 3);
    SDK_Mgr::Product_CallBack(1, fields[0], fields[1], fields[2]);
}

void Google_CompleteReview(Text) { std::exchange(ToJavaMgr::Google_ShowReview_CallBack, nullptr)(); }

void SetPhone(Text model) {
    engine::LogInfo("PhoneModel :{}", model);
    SDK_Mgr::s_PhoneModel = model;
}

void AIHelpMsg(Text payload) {
    engine::LogInfo("AIHelpMsg  :{}", payload);
    const std::optional<int> count = engine::ParseNumber<int>(payload);
    if (!count) return;
    ToJavaMgr::AIHelperCount = *count;
    Util::CallMethod("ProtoNet", "AIHelpMsg", {*count});
}

void Send_Event(Text payload) {
    // Kinds 1 and 2 are for analytics services to which the host sends nothing.
    const auto fields = FieldsOf(payload, 4);
    if (fields[0] == "3") Util::CallMethod("ProtoNet", "Event_SendEvent_Pendrol", {fields[1], fields[2], fields[3]});
}

void Google_FireBase_Message_Token(Text token) {
    SDK_Mgr::s_Google_FireBase_Message_Token = token;
    Util::CallMethod("ProtoNet", "Google_FireBase_Message_Token", {token});
}

void OnRequestPermissions(Text text) { Util::CallMethod("SDK_Callback", "onRequestPermissions", {text}); }

void ShowMessage(Text text) { engine::LogInfo("Java  :{}", text); }

constexpr std::pair<std::string_view, void (*)(Text)> kMessages[] = {
    {"LoginGoogle", &Login<&SDK_Login::LoginGoogle_callBack>},
    {"LoginFaceBook", &Login<&SDK_Login::LoginFaceBook_callBack>},
    {"LoginHuaWei", &Login<&SDK_Login::LoginHuaWei_callBack>},
    {"Google_Product", &Google_Product},
    {"Google_CompleteReview", &Google_CompleteReview},
    {"SetPhone", &SetPhone},
    {"AIHelpMsg", &AIHelpMsg},
    {"Send_Event", &Send_Event},
    {"Google_FireBase_Message_Token", &Google_FireBase_Message_Token},
    {"onRequestPermissions", &OnRequestPermissions},
    {"ShowMessage", &ShowMessage},
};

}  // namespace

ENGINE_COMPONENT(JavaToHost);
ENGINE_COMPONENT(IOSManager);

bool JavaToHost::OnJavaMessage(const std::string& message, const std::string& text) {
    for (const auto& [name, handle] : kMessages) {
        if (name != message) continue;
        engine::Guarded(name, [&, run = handle] { run(text); });
        return true;
    }
    return false;
}

void JavaToHost::Awake() { GetObject().KeepAcrossScenes(); }

}  // namespace GameHost
