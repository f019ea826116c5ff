#pragma once

#include <string>
#include <variant>

#include "engine/animation/skeleton/skeleton_graphic.h"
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

    // Where the data is missing, which is logged, or the parent or graphic has been destroyed by the time that it
    // arrives, these change nothing and give null.

    /// A new object "hero" at its parent's origin, whatever `pos` says, that plays the animation in a loop.
    engine::SceneObject* CreateSkeletonGraphic(const Id& resId, engine::Transform* parent, engine::Vec3 pos,
                                               float scale, const std::string& animationName);
    void CreateSkeletonGraphic_Async(const Id& resId, engine::Transform* parent, engine::Vec3 pos, float scale,
                                     const std::string& animationName,
                                     engine::Callback<void(engine::SceneObject*)> callBack);

    /// Gives the graphic on `self` another skeleton, and shows it. Without a graphic there is an error and no callback.
    engine::SkeletonGraphic* CreateSkeletonGraphicForSelf(const Id& resId, engine::Transform& self, float scale,
                                                          const std::string& animationName);
    void CreateSkeletonGraphicForSelf_Async(const Id& resId, engine::Transform& self, float scale,
                                            const std::string& animationName,
                                            engine::Callback<void(engine::SkeletonGraphic*)> callBack);

    /// What `CreateSkeletonGraphic` makes of assets that are loaded. `material`, which may be null, is made white.
    static engine::SceneObject& MakeHero(engine::SkeletonData& data, engine::Ref<engine::Material> material,
                                         engine::Transform* parent, float scale, const std::string& animationName);

private:
    engine::Ref<engine::Material> GraphicMaterial();

    BundleStore& store_;
};

}  // namespace GameHost
