/*
 * Turns a reference into a store and an entry name, without loading anything. Bundles enter and
 * leave through `Add` and `Remove`, which keep `holders_` in step with `bundles_`, so that a
 * lookup need not ask each bundle.
 */
#include "engine/assets/asset_library.h"

#include "engine/base/strings.h"

namespace engine {

AssetLibrary::AssetLibrary(const std::string& gameFolder)
    : resources_(gameFolder + "/Resources"), scenes_(gameFolder + "/Scenes") {}

AssetLibrary::~AssetLibrary() {
    while (!bundles_.empty()) bundles_.back()->Unload();
    resources_.DestroyAssets();
    scenes_.DestroyAssets();
}

void AssetLibrary::UnloadUnusedAssets() {
    resources_.DropUnusedAssets();
    for (const Ref<AssetBundle>& bundle : bundles_) bundle->DropUnusedAssets();
}

AssetLibrary::Location AssetLibrary::Locate(std::string_view reference, AssetStore* first) {
    // For "a.png#b" the search is for "a.png", but the name returned keeps "#b", which
    // `AssetStore::Decode` splits off.
    const std::string file(reference.substr(0, reference.rfind('#')));
    std::vector<std::string> folders = referenceFolders;
    // The empty folder, tried last, stands for the reference as written.
    folders.emplace_back();

    for (const std::string& folder : folders) {
        if (first && first->Contains(folder + file)) return {first, folder + std::string(reference)};
    }
    for (const std::string& folder : folders) {
        auto found = holders_.find(ToLower(folder + file));
        // Of several bundles with the same entry, the one added first wins.
        if (found != holders_.end()) return {found->second.front(), folder + std::string(reference)};
    }
    if (resources_.Contains(file)) return {&resources_, std::string(reference)};
    return {};
}

void AssetLibrary::Add(AssetBundle& bundle) {
    bundles_.emplace_back(&bundle);
    for (const std::string& name : bundle.Names()) holders_[ToLower(name)].push_back(&bundle);
}

void AssetLibrary::Remove(AssetBundle& bundle) {
    for (const std::string& name : bundle.Names()) {
        auto found = holders_.find(ToLower(name));
        // A name that the bundle lists twice is already gone the second time.
        if (found == holders_.end()) continue;
        std::erase(found->second, &bundle);
        if (found->second.empty()) holders_.erase(found);
    }
    std::erase(bundles_, &bundle);
}

}  // namespace engine
