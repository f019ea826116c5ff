/*
 * Gives the game one set of static calls to a helper plugin, with an implementation chosen at run
 * time. When the component starts, it creates the Android version or a stand-by that agrees to
 * everything, and keeps it in a static member. The static calls then go through that member, and
 * messages from Java take the same way back to the implementation.
 */
#include "src/platform/u_helper.h"

#include "engine/device/application.h"

namespace GameHost {
namespace {

class UHelperAndroid final : public IUHelper {
public:
    void Init(UHelper& uHelper) override {
        javaUhelper = engine::Java::Get().FindClass(kPluginClass);
        // The plugin learns the name of the component's object, to which it addresses its
        // messages. If the class was not found, `Plugin` throws here already, and again on each
        // later call.
        Plugin().Call("Init", uHelper.Name());
    }
    void OnSDKMessage(Text msg) override { engine::LogInfo("OnSDKMessage: {}", msg); }
    void WXInit(Text appid) override { Plugin().Call("WXInit", appid); }
    // The Java method takes no app id, so the argument is dropped.
    bool WXIsInstalled(Text) override { return Plugin().Call<bool>("WXIsInstalled"); }
    bool WXPayReq(Text appId, Text partnerId, Text timeStamp, Text nonceStr, Text prepayId, Text sign) override {
        return Plugin().Call<bool>("WXPayReq", appId, partnerId, timeStamp, nonceStr, prepayId, sign);
    }
    bool CheckPermission(Text name) override { return Plugin().Call<bool>("CheckPermission", name); }
    bool SaveToPhotosAlbum(Text) override { throw engine::Error("SaveToPhotosAlbum is not implemented on Android"); }

private:
    static constexpr const char* kPluginClass = "com.qv.uhelper.UHelper";

    const engine::JavaObject& Plugin() const {
        if (!javaUhelper) throw engine::Error("the plugin {} was not found", kPluginClass);
        return *javaUhelper;
    }

    engine::Ref<engine::JavaObject> javaUhelper;
};

/// Where there is no plugin, scripts are let through.
class UHelperEditor final : public IUHelper {
public:
    void Init(UHelper&) override {}
    void OnSDKMessage(Text) override {}
    void WXInit(Text) override {}
    bool WXIsInstalled(Text) override { return true; }
    // Reports success although no payment is started.
    bool WXPayReq(Text, Text, Text, Text, Text, Text) override { return true; }
    bool CheckPermission(Text) override { return true; }
    bool SaveToPhotosAlbum(Text) override { return true; }
};

}  // namespace

ENGINE_COMPONENT(UHelper);

bool UHelper::OnJavaMessage(Text message, Text text) {
    // False marks a message that this component does not handle.
    if (message != "OnSDKMessage") return false;
    OnSDKMessage(text);
    return true;
}

void UHelper::Start() {
    self = this;
    if (engine::Application::Get().platform == engine::Application::kPlatformAndroid) {
        iUHelper = std::make_unique<UHelperAndroid>();
    } else {
        iUHelper = std::make_unique<UHelperEditor>();
    }
    // Runs after the implementation is stored, so that a message arriving during `Init` already
    // finds it through `Platform`.
    iUHelper->Init(*this);
}

IUHelper& UHelper::Platform() {
    // The implementation is static, so it outlives the component that made it; a later component's
    // start replaces it.
    if (!iUHelper) throw engine::Error("no UHelper component has started");
    return *iUHelper;
}

}  // namespace GameHost
