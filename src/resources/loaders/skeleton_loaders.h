#pragma once

#include <string>
#include <variant>

#include "engine/animation/skeleton/skeleton_data.h"
#include "src/resources/bundle_store.h"

namespace GameHost {

/// Loads 2D skeletons by their id, and sets up UI graphics with them.
class SkeletonLoaders {
public:
    /// Scripts give an id as a text or as a number.
    using Id = std::variant<std::string, int64_t>;

    explicit SkeletonLoaders(BundleStore& store) : store_(store) {}

    engine::Ref<engine::SkeletonData> GetSkeletonDataAsset(const Id& resId);
    void GetSkeletonDataAsset_Async(const Id& resId, engine::Callback<void(engine::SkeletonData*)> callBack);

private:
    BundleStore& store_;
};

}  // namespace GameHost
