#include "bindings/bindings.h"
#include "src/platform/sdk_other_pay.h"
#include "src/platform/sdk_pendrol.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<SDK_Pendrol>("SDK_Pendrol",
                           "Uploads analytics events and user data, as gzip-compressed JSON, to the addresses that "
                           "scripts set. An upload holds the main thread until it ends, for at most 3 s; its answer "
                           "and any failure (no address, no connection, an error status) are dropped without a word.")
        .Constructor<>({}, "An instance, which carries nothing; every member is class-wide.")
        .StaticField("s_clientID", &SDK_Pendrol::s_clientID, "Sent as the header \"App-Id\"; \"\" at first.")
        .StaticField("s_URL_Event", &SDK_Pendrol::s_URL_Event, "Where `SendEvent` uploads; \"\" at first.")
        .StaticField("s_URL_User", &SDK_Pendrol::s_URL_User, "Where `SendUserData` uploads; \"\" at first.")
        .Function("SetClientID", &SDK_Pendrol::SetClientID, {"clientID"}, "Sets `s_clientID`.")
        .Function("SetURL_Event", &SDK_Pendrol::SetURL_Event, {"url"}, "Sets `s_URL_Event`.")
        .Function("SetURL_User", &SDK_Pendrol::SetURL_User, {"url"}, "Sets `s_URL_User`.")
        .Function("SendEvent", &SDK_Pendrol::SendEvent, {"eventJson"},
                  "Posts the JSON text `eventJson` to `s_URL_Event`.")
        .Function("SendUserData", &SDK_Pendrol::SendUserData, {"userData"},
                  "Posts the JSON text `userData` to `s_URL_User`.");

    lua.Class<SDK_OtherPay>("SDK_OtherPay", "Places an order with a web payment provider.")
        .Constructor<>({}, "An instance, which carries nothing; the member is class-wide.")
        .Function("BuyProduct_P_a_l", &SDK_OtherPay::BuyProduct_P_a_l,
                  {"tokenURL", "orderURL", "clientID", "sendContent", "callBack"},
                  "Gets an access token from `tokenURL` with the credentials `clientID` (sent in Base64 as Basic "
                  "authorisation; a token the provider sends as a number counts as its text), posts the order JSON "
                  "`sendContent` to `orderURL`, and calls `callBack(link)` with "
                  "the link at which the player approves it: \"\" when the provider gave none, or gave an empty "
                  "token (no order is then sent). Holds the main thread for the two requests, up to 15 s each. A "
                  "failed request, or an answer that is not JSON or lacks `access_token` or `links`, is an error that "
                  "quotes no address, secret or answer, and `callBack` is not called; so is a `clientID` with a line "
                  "break.");
}
