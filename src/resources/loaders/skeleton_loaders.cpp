#include "src/resources/loaders/skeleton_loaders.h"

namespace GameHost {

using engine::Callback;
using engine::Ref;
using engine::SkeletonData;

namespace {

std::string DataPathOf(const SkeletonLoaders::Id& resId) {
    return std::visit([](const auto& id) { return fmt::format("Spine/{}_SkeletonData", id); }, resId);
}

}  // namespace

Ref<SkeletonData> SkeletonLoaders::GetSkeletonDataAsset(const Id& resId) {
    return store_.LoadRes<SkeletonData>(DataPathOf(resId), ".asset", false);
}

void SkeletonLoaders::GetSkeletonDataAsset_Async(const Id& resId, Callback<void(SkeletonData*)> callBack) {
    store_.LoadRes<SkeletonData>(DataPathOf(resId), ".asset", true, std::move(callBack));
}

}  // namespace GameHost
