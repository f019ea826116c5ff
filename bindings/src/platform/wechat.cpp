#include "bindings/bindings.h"
#include "src/platform/u_helper.h"
#include "src/platform/wechat_sign.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Static("Wechat_Sign")
        .Function("SetPrivate_Key_Xml", &Wechat_Sign::SetPrivate_Key_Xml, {"xml"})
        .Function("SignData", &Wechat_Sign::SignData, {"appId", "timeStamp", "nonceStr", "prepayId"})
        .Function("GetPrivateKeyXml", &Wechat_Sign::GetPrivateKeyXml)
        .Function("GetTime", &Wechat_Sign::GetTime);

    lua.Class<UHelper, engine::Component>("Tarnel.UHelper")
        .Function("WXInit", &UHelper::WXInit, {"appid"})
        .Function("WXIsInstalled", [](std::string appID) { return UHelper::WXIsInstalled(appID); }, {"appID"})
        .Function("WXIsInstalled",
                  [](std::string appID, std::string link) { return UHelper::WXIsInstalled(appID, link); },
                  {"appID", "link"})
        .Function("WXPayReq", &UHelper::WXPayReq, {"appId", "partnerId", "timeStamp", "nonceStr", "prepayId", "sign"})
        .Function("CheckPermission", &UHelper::CheckPermission, {"name"});
}
