#pragma once

#include <string>

#include "engine/scene/component.h"

namespace GameHost {

/// The older way to buy, which scenes may still carry. The store's answers go to `SDK_Mgr`, not here.
class SDK_GooglePlay final : public engine::Component {
public:
    using Text = const std::string&;
    using PurchaseCallback = engine::Callback<void(bool success, std::string tokenId, std::string orderId)>;

    static inline engine::Handle<SDK_GooglePlay> s_SDK_GooglePlay;

    void BuyProduct(Text productID, Text userId, Text recharge_id, PurchaseCallback callback);
    /// Reports only the product that was last asked for.
    void OnPurchaseCompleted(bool success, Text productID, Text tokenId, Text orderId) const;

private:
    struct Order {
        std::string productID, userId, recharge_id;
        PurchaseCallback callback;
    };

    void Awake() override;

    Order order_;
};

}  // namespace GameHost
