#include "bindings/bindings.h"
#include "src/platform/sdk_other_pay.h"
#include "src/platform/sdk_pendrol.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<SDK_Pendrol>("SDK_Pendrol")
        .Constructor<>()
        .StaticField("s_clientID", &SDK_Pendrol::s_clientID)
        .StaticField("s_URL_Event", &SDK_Pendrol::s_URL_Event)
        .StaticField("s_URL_User", &SDK_Pendrol::s_URL_User)
        .Function("SetClientID", &SDK_Pendrol::SetClientID, {"clientID"})
        .Function("SetURL_Event", &SDK_Pendrol::SetURL_Event, {"url"})
        .Function("SetURL_User", &SDK_Pendrol::SetURL_User, {"url"})
        .Function("SendEvent", &SDK_Pendrol::SendEvent, {"eventJson"})
        .Function("SendUserData", &SDK_Pendrol::SendUserData, {"userData"});

    lua.Class<SDK_OtherPay>("SDK_OtherPay")
        .Constructor<>()
        .Function("BuyProduct_P_a_l", &SDK_OtherPay::BuyProduct_P_a_l,
                  {"tokenURL", "orderURL", "clientID", "sendContent", "callBack"});
}
