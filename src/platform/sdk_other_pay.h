#pragma once

#include <string>

#include "engine/base/callback.h"

namespace GameHost {

/// Places an order with a web payment provider. An instance carries nothing.
class SDK_OtherPay final : public engine::Object {
public:
    using Text = const std::string&;
    using LinkCallback = engine::Callback<void(std::string link)>;

    /// Holds the main thread for two requests of up to 15 s each. The callback gets the link at which the player
    /// approves the order, or "" if the provider gave none. A failure throws an `Error` that quotes no address, secret
    /// or answer, and the callback is not called.
    static void BuyProduct_P_a_l(Text tokenURL, Text orderURL, Text clientID, Text sendContent, LinkCallback callBack);

private:
    static std::string GetToken(Text url, Text clientID);
    static std::string CreateOrder(Text url, Text access_token, Text sendContent);

    static inline LinkCallback s_payCallBack;
};

}  // namespace GameHost
