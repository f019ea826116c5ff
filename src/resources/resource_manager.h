#pragma once

#include "src/resources/bundle_store.h"
#include "src/resources/loaders/asset_loaders.h"
#include "src/resources/loaders/font_loaders.h"
#include "src/resources/loaders/media_loaders.h"
#include "src/resources/loaders/scene_loaders.h"
#include "src/resources/loaders/skeleton_loaders.h"
#include "src/resources/loaders/sprite_loaders.h"
#include "src/resources/update/hot_update.h"
#include "src/resources/update/network_loads.h"
#include "src/resources/update/save_queue.h"
#include "src/resources/update/size_queries.h"

namespace GameHost {

/// The one face that scripts and components load through. The work is done by its parts, which it inherits in order to
/// offer their members as its own; a part knows only the parts before it.
class ResourceManager final : public engine::Component,
                              public engine::SingleInstance<ResourceManager>,
                              public BundleNames,
                              public BundleCatalog,
                              public BundleStore,
                              public SaveQueue,
                              public SizeQueries,
                              public HotUpdate,
                              public NetworkLoads,
                              public AssetLoaders,
                              public SpriteLoaders,
                              public FontLoaders,
                              public MediaLoaders,
                              public SkeletonLoaders,
                              public SceneLoaders {
public:
    /// Set by `Initialize`; the script loader loads through it.
    static inline engine::Handle<ResourceManager> s_ResourceManager;

    // Only scripts read these.
    static inline bool isSimulateNetworkLoading = false;
    static inline float simulateNetworkLoadingMinTime = 0;
    static inline float simulateNetworkLoadingMaxTime = 3;

    ResourceManager()
        : BundleStore(*this, *this),
          HotUpdate(*this, *this, *this),
          NetworkLoads(*this, *this),
          AssetLoaders(*this, *this),
          SpriteLoaders(*this, *this, *this),
          FontLoaders(static_cast<BundleStore&>(*this)),
          MediaLoaders(*this, *this),
          SkeletonLoaders(static_cast<BundleStore&>(*this)),
          SceneLoaders(static_cast<BundleStore&>(*this)) {}

    /// Lets the script loader and the engine's late atlas requests load through it.
    void Initialize();
    /// Also lets the downloads that wait for a server that was down run at once.
    void SetVersionData(const std::string& strData);

    /// In the writable root, without the version folder.
    bool HasABFile(const std::string& abName) const;
    bool HasFile(const std::string& filePath) const;
    void DeleteFile(const std::string& filePath) const;

    /// Has no effect; scripts still call it.
    void SetAsset_DontRelease(const std::string& /*path*/) const {}
    /// Reclaims the host objects that only unreachable script values hold.
    void GC_Game() const;

private:
    void Awake() override;
    void Update() override;
    engine::Routine StartQueuedTasks();
};

}  // namespace GameHost
