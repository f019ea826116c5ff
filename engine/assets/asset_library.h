#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/base/service.h"

namespace engine {

/// Knows every open bundle and the stores shipped with the application, and finds what a reference means in them.
class AssetLibrary : public Service<AssetLibrary> {
public:
    struct Location {
        AssetStore* store = nullptr;
        std::string name;
    };

    explicit AssetLibrary(const std::string& gameFolder);
    ~AssetLibrary();

    /// The folders under which bundles name their assets; a reference leaves its folder out.
    std::vector<std::string> referenceFolders;

    /// The text of scenes that are compiled in, by name. A scene file of the same name comes first.
    std::unordered_map<std::string, std::string> builtInScenes;

    /// Lets go of the loaded assets that nothing else holds; they are decoded again when next asked for.
    void UnloadUnusedAssets();

    /// The built-in resource store.
    FolderStore& Resources() { return resources_; }
    /// The scenes shipped with the application.
    FolderStore& Scenes() { return scenes_; }
    const std::vector<Ref<AssetBundle>>& Bundles() const { return bundles_; }

    /// Looks in `first`, then in the open bundles, then in the built-in store. No store when there is no such file.
    Location Locate(std::string_view reference, AssetStore* first = nullptr);

private:
    friend class AssetBundle;

    void Add(AssetBundle& bundle);
    void Remove(AssetBundle& bundle);

    FolderStore resources_, scenes_;
    std::vector<Ref<AssetBundle>> bundles_;
    std::unordered_map<std::string, std::vector<AssetBundle*>> holders_;  ///< By lower-cased entry name.
};

}  // namespace engine
