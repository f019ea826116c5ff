#pragma once

#include <memory>
#include <string>

#include "engine/device/java.h"
#include "engine/scene/component.h"

namespace GameHost {

class UHelper;

/// The helper plugin as one platform offers it.
class IUHelper {
public:
    using Text = const std::string&;

    virtual ~IUHelper() = default;

    virtual void Init(UHelper& uHelper) = 0;
    virtual void OnSDKMessage(Text msg) = 0;
    virtual void WXInit(Text appid) = 0;
    virtual bool WXIsInstalled(Text appID) = 0;
    /// No platform has a use for the link.
    bool WXIsInstalled(Text appID, Text /*link*/) { return WXIsInstalled(appID); }
    virtual bool WXPayReq(Text appId, Text partnerId, Text timeStamp, Text nonceStr, Text prepayId, Text sign) = 0;
    virtual bool CheckPermission(Text name) = 0;
    virtual bool SaveToPhotosAlbum(Text filePath) = 0;
};

/// The bridge to the helper plugin, which sends its messages to this component's object. The class-wide members throw
/// `Error` until one has started.
class UHelper final : public engine::Component, public engine::JavaReceiver {
public:
    using Text = const std::string&;

    static inline engine::Handle<UHelper> self;

    static void WXInit(Text appid) { Platform().WXInit(appid); }
    static bool WXIsInstalled(Text appID) { return Platform().WXIsInstalled(appID); }
    static bool WXIsInstalled(Text appID, Text link) { return Platform().WXIsInstalled(appID, link); }
    static bool WXPayReq(Text appId, Text partnerId, Text timeStamp, Text nonceStr, Text prepayId, Text sign) {
        return Platform().WXPayReq(appId, partnerId, timeStamp, nonceStr, prepayId, sign);
    }
    static bool CheckPermission(Text name) { return Platform().CheckPermission(name); }
    static bool SaveToPhotosAlbum(Text filePath) { return Platform().SaveToPhotosAlbum(filePath); }

    void OnSDKMessage(Text msg) { Platform().OnSDKMessage(msg); }
    bool OnJavaMessage(Text message, Text text) override;

private:
    void Start() override;
    static IUHelper& Platform();

    static inline std::unique_ptr<IUHelper> iUHelper;
};

}  // namespace GameHost
