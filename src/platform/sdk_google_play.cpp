#include "src/platform/sdk_google_play.h"

#include "engine/scene/scene_object.h"
#include "src/platform/to_java_mgr.h"

namespace GameHost {

ENGINE_COMPONENT(SDK_GooglePlay);

void SDK_GooglePlay::Awake() {
    s_SDK_GooglePlay = this;
    GetObject().KeepAcrossScenes();
}

void SDK_GooglePlay::BuyProduct(Text productID, Text userId, Text recharge_id, PurchaseCallback callback) {
    engine::LogInfo("BuyProduct:{}", productID);
    order_ = {productID, userId, recharge_id, std::move(callback)};
    ToJavaMgr::Google_BuyProduct(productID, userId, recharge_id);
}

void SDK_GooglePlay::OnPurchaseCompleted(bool success, Text productID, Text tokenId, Text orderId) const {
    engine::LogInfo("productID:{}", productID);
    if (productID == order_.productID) order_.callback(success, tokenId, orderId);
}

}  // namespace GameHost
