#include "tools/pack/server_folder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "src/resources/version_data.h"

namespace pack {
namespace {

using GameHost::BundleGroup;
using GameHost::BundleNames;

constexpr const char* kManifestFile = "/version.json";

/// The manifest's list for a bundle. The host reads a listed one from the writable root, never from the package.
const char* ListOf(const std::string& name, BundleGroup group) {
    switch (group) {
        case BundleGroup::General: return "listAsset";
        case BundleGroup::FirstPriority: return "listAsset_Self_F";
        case BundleGroup::SecondPriority: return "listAsset_Self_B";
        case BundleGroup::OnDemand: return "listAsset_Self_Net";
        case BundleGroup::None: break;
    }
    if (name == BundleNames::kManifestBundle) return "listAsset";
    // Scripts come with the first pass, before any of them runs.
    return name.starts_with(BundleNames::s_AB_Scene) ? "listScene" : "listAsset_Self_F";
}

/// The members that people write, refused here if the host would refuse them.
nlohmann::json StartManifest(const std::string& source) {
    const std::string path = source + kManifestFile;
    const std::string text = engine::FileExists(path) ? engine::ReadFile(path) : "{}";
    try {
        GameHost::BundleCatalog().SetVersionData(text);
    } catch (const engine::Error& error) {
        throw engine::Error("{}: {}", path, error.what());
    }
    nlohmann::json manifest = nlohmann::json::parse(text);
    manifest.emplace("version_type", "");
    manifest.emplace("lua_base", 0);
    for (const char* list : {"listScene", "listAsset", "listAsset_Self_F", "listAsset_Self_B", "listAsset_Self_Net"}) {
        manifest[list] = nlohmann::json::array();
    }
    return manifest;
}

}  // namespace

void WriteServerFolder(const std::string& source, const Bundles& bundles, const std::string& folder) {
    nlohmann::json manifest = StartManifest(source);
    const auto versionFolder = manifest["version_type"].get<std::string>();
    const std::string root = folder + '/' + versionFolder;

    for (const auto& [name, bundle] : bundles) {
        const std::string bytes = engine::ZipArchive::Pack(bundle.entries), digest = engine::Md5Hex(bytes);
        WriteIfChanged(root + name, bytes);
        if (name == BundleNames::s_AB_Lua_Base) continue;  // It goes by the number "lua_base".

        manifest[ListOf(name, bundle.group)].push_back({{"p", name}, {"v", digest}, {"s", bytes.size()}});
        if (name == BundleNames::s_AB_Lua) manifest.update({{"lua_md5", digest}, {"lua_md5_size", bytes.size()}});
        if (name == BundleNames::s_AB_Config) {
            manifest.update({{"config_md5", digest}, {"config_md5_size", bytes.size()}});
        }
    }
    // After the bundles, so that no client is told of a version that is not there yet.
    WriteIfChanged(folder + kManifestFile, manifest.dump(2) + '\n');

    // The bundles of assets that are gone.
    const engine::FolderStore served(folder);
    for (const std::string& file : served.Names()) {
        if (file.starts_with(versionFolder + "ab_") && !bundles.contains(file.substr(versionFolder.size()))) {
            engine::RemoveFile(folder + '/' + file);
        }
    }
}

}  // namespace pack
