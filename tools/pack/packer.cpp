/*
 * Sorts the files under Assets into bundles by their paths and keeps a second index of the assets
 * that are not scripts, by lower-cased asset path. Atlases are packed next, which changes both the
 * bundles and the index, and references are followed last. What one bundle needs from another
 * becomes either a dependency in the manifest bundle or a copied entry. The resulting map is then
 * zipped into a game folder, where files that have not changed are left alone.
 */
#include "tools/pack/packer.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tools/pack/atlases.h"

namespace pack {
namespace {

using engine::Error;
using GameHost::BundleGroup;
using GameHost::BundleNames;

// The content is held here as well as in the bundle's entry, so that it can be copied into other
// bundles. Whoever changes one has to change the other.
struct SourceAsset {
    std::string entry;
    std::string bundle;
    std::string content;
    std::set<std::string> texts;  ///< Every text in its JSON, lower-cased: whatever may be a reference.
};

/// By lower-cased asset path, which is how references name them.
using SourceAssets = std::map<std::string, SourceAsset>;

void CollectTexts(const engine::Value& value, std::set<std::string>& texts) {
    if (const auto* text = value.If<std::string>()) {
        // Drops what follows the last '#', so "UI/Icons.png#star" becomes "ui/icons.png". Without
        // a '#', rfind gives npos and the whole text is kept.
        texts.insert(engine::ToLower(text->substr(0, text->rfind('#'))));
    } else if (const auto* list = value.If<engine::Value::List>()) {
        for (const engine::Value& element : *list) CollectTexts(element, texts);
    } else if (const auto* map = value.If<engine::Value::Map>()) {
        // Keys are not collected, only the values below them.
        for (const auto& [key, member] : *map) CollectTexts(member, texts);
    }
}

bool IsDataAsset(std::string_view name) {
    static const std::set<std::string> extensions = {".anim",   ".asset", ".controller", ".mat",
                                                     ".prefab", ".scene", ".spriteatlas"};
    return extensions.contains(engine::ToLower(engine::Extension(name)));
}

std::string ScriptBundleOf(std::string_view name) {
    const auto isBelow = [&](const std::vector<std::string>& folders) {
        return std::any_of(folders.begin(), folders.end(),
                           [&](const std::string& folder) { return name.starts_with(folder); });
    };
    if (!name.ends_with(".lua")) return "";
    // The base folders are tried first, so a script that lies below folders of both lists goes to
    // the base bundle.
    if (isBelow(BundleNames::s_luaPaths_Base)) return BundleNames::s_AB_Lua_Base;
    if (isBelow(BundleNames::s_luaPaths)) return BundleNames::s_AB_Lua;
    return isBelow({BundleNames::kConfigFolder}) ? BundleNames::s_AB_Config : "";
}

BundleGroup GroupOf(std::string_view name) {
    for (auto group :
         {BundleGroup::General, BundleGroup::FirstPriority, BundleGroup::SecondPriority, BundleGroup::OnDemand}) {
        if (name.starts_with(BundleNames::FolderOf(group))) return group;
    }
    return BundleGroup::None;
}

/// The host finds entries without regard to case, so two that differ only in case would hide one another.
void AddEntry(Bundle& bundle, const std::string& name, std::string content) {
    const std::string lower = engine::ToLower(name);
    for (const auto& [other, unused] : bundle.entries) {
        if (other != name && engine::ToLower(other) == lower) throw Error("{} differs from it only in case", other);
    }
    // The very same name passes the check above and has its content replaced.
    bundle.entries[name] = std::move(content);
}

void AddFile(const std::string& name, std::string content, Bundles& bundles, SourceAssets& assets) {
    if (const std::string bundle = ScriptBundleOf(name); !bundle.empty()) {
        // Scripts return here without an entry in assets, so they are neither searched for
        // references nor copied into other bundles.
        return AddEntry(bundles[bundle], name + ".txt", std::move(content));
    }

    const bool isScene = name.ends_with(".scene");
    const BundleGroup group = isScene ? BundleGroup::None : GroupOf(name);
    if (group == BundleGroup::None && !isScene) return engine::LogWarning("{} is in no folder that is packed", name);
    const std::string path(isScene ? engine::FileName(name) : name.substr(std::strlen(BundleNames::FolderOf(group))));
    const std::string_view stem = engine::WithoutExtension(path);
    // The content is copied, since the bundle takes the original by move further down.
    SourceAsset asset{name, isScene ? BundleNames::s_AB_Scene + engine::ToLower(stem) : BundleNames::BundleOf(stem),
                      content};
    if (IsDataAsset(name)) CollectTexts(engine::ParseJson(content), asset.texts);
    // Wherever an image is copied, its settings go too.
    if (const std::string extension = engine::ToLower(engine::Extension(name));
        extension == ".png" || extension.starts_with(".jp"))
        asset.texts.insert(engine::ToLower(stem) + engine::ImageSettings::kExtension);

    // Has to be asked before the next line creates the bundle with the group None, or the first
    // file of any grouped bundle would be refused below.
    const bool isNew = !bundles.contains(asset.bundle);
    Bundle& bundle = bundles[asset.bundle];
    const std::set<std::string> reserved = {BundleNames::s_AB_Lua, BundleNames::s_AB_Lua_Base, BundleNames::s_AB_Config,
                                            BundleNames::kManifestBundle};
    if (reserved.contains(asset.bundle)) throw Error("its bundle would be {}, which is the host's own", asset.bundle);
    // The bundle's name comes from the path below the group's folder, so the same path in two
    // group folders ends here.
    if (!isNew && bundle.group != group) throw Error("its bundle {} is in another group already", asset.bundle);
    bundle.group = group;
    AddEntry(bundle, name, std::move(content));
    // Catches scenes above all, whose asset path is the bare file name: A/Main.scene and
    // B/Main.scene share a bundle as different entries, but both have the key "main.scene".
    if (auto [other, added] = assets.emplace(engine::ToLower(path), std::move(asset)); !added) {
        throw Error("{} has the same asset path", other->second.entry);
    }
}

/// Replaces each atlas's list of images by a texture in the same bundle.
void PackAtlases(SourceAssets& assets, Bundles& bundles) {
    const auto read = [&](const std::string& path) {
        auto found = assets.find(engine::ToLower(path));
        return found == assets.end() ? std::nullopt : std::optional(found->second.content);
    };
    for (auto& [path, asset] : assets) {
        if (!path.ends_with(".spriteatlas")) continue;
        std::optional<PackedAtlas> packed;
        try {
            packed = PackAtlas(path, asset.content, read);
        } catch (const Error& error) {
            throw Error("{}: {}", asset.entry, error.what());
        }
        if (!packed) continue;
        auto& entries = bundles.at(asset.bundle).entries;
        // Entry and index change together, because FollowReferences copies from the index.
        entries[asset.entry] = asset.content = packed->json;
        entries[asset.entry + kAtlasTextureSuffix] = packed->png;
        // The images are now part of the texture, so the atlas no longer pulls their files into
        // other bundles.
        asset.texts = {path + kAtlasTextureSuffix};
        // Inserting into a std::map keeps the loop's iterator and references valid. The new key
        // sorts after the current one, so the loop reaches it later and skips it for its ending.
        assets[path + kAtlasTextureSuffix] = {asset.entry + kAtlasTextureSuffix, asset.bundle, packed->png, {}};
    }
}

void CollectReferred(const SourceAsset& from, const SourceAssets& assets, std::set<const SourceAsset*>& referred) {
    for (const std::string& text : from.texts) {
        auto found = assets.find(text);
        // Most strings in the JSON need not be paths at all, so one that matches no asset is no
        // error. Scenes are never followed.
        if (found == assets.end() || text.ends_with(".scene")) continue;
        // The set also marks what was visited: if two prefabs name each other, the second
        // insertion fails and the recursion ends.
        if (referred.insert(&found->second).second) CollectReferred(found->second, assets, referred);
    }
}

/// A bundle of the general group depends on the others of that group. Whatever else a bundle needs it gets a copy of,
/// since nothing would load that for it.
void FollowReferences(const SourceAssets& assets, Bundles& bundles) {
    for (const auto& [path, asset] : assets) {
        std::set<const SourceAsset*> referred;
        CollectReferred(asset, assets, referred);
        Bundle& bundle = bundles.at(asset.bundle);
        // Starts from what earlier assets of this bundle added. The set removes duplicates and
        // keeps the list sorted.
        std::set<std::string> dependencies(bundle.dependencies.begin(), bundle.dependencies.end());
        for (const SourceAsset* other : referred) {
            if (other->bundle == asset.bundle) continue;
            if (bundle.group == BundleGroup::General && bundles.at(other->bundle).group == BundleGroup::General) {
                dependencies.insert(other->bundle);
            } else {
                // A scene's group is None, so it gets copies even of general assets. What a copied
                // asset refers to is in the set too and is handled by the same loop.
                bundle.entries[other->entry] = other->content;
            }
        }
        bundle.dependencies.assign(dependencies.begin(), dependencies.end());
    }
}

}  // namespace

Bundles CollectBundles(const std::string& source) {
    if (!engine::FolderExists(source + "/Assets")) throw Error("{} has no folder Assets", source);
    const engine::FolderStore files(source + "/Assets");
    Bundles bundles;
    SourceAssets assets;
    for (const std::string& file : files.Names()) {
        if (engine::FileName(file).starts_with('.')) continue;
        const std::string name = "Assets/" + file;
        try {
            AddFile(name, engine::ReadFile(source + '/' + name), bundles, assets);
        } catch (const Error& error) {
            throw Error("{}: {}", name, error.what());
        }
    }
    // Atlases come first, or the next step would copy their unpacked JSON and source images into
    // other bundles.
    PackAtlases(assets, bundles);
    FollowReferences(assets, bundles);

    nlohmann::json manifest = nlohmann::json::object();
    for (const auto& [name, bundle] : bundles) {
        if (!bundle.dependencies.empty()) manifest[name] = bundle.dependencies;
    }
    // Written even if no bundle has dependencies, as an empty object. AddFile refuses assets that
    // would land in this bundle.
    bundles[BundleNames::kManifestBundle].entries[BundleNames::kManifestAsset] = manifest.dump(2);
    return bundles;
}

void WriteGame(const std::string& source, const Bundles& bundles, const std::string& game) {
    // Everything is read and zipped before the first write, so a source that can't be read leaves
    // the game folder as it was. The clean-up below also uses this map.
    std::map<std::string, std::string> files;
    if (engine::FileExists(source + "/game.json")) files["game.json"] = engine::ReadFile(source + "/game.json");
    for (const std::string folder : {"Scenes/", "Resources/", "StreamingAssets/"}) {
        const engine::FolderStore store(source + '/' + folder);
        for (const std::string& name : store.Names()) files[folder + name] = store.Read(name);
    }
    for (const auto& [name, bundle] : bundles) {
        if (!BundleNames::LoadsDependencies(bundle.group)) continue;
        const char* folder = name == BundleNames::s_AB_Lua_Base ? "Resources/" : "StreamingAssets/";
        // Comes after the tree's own files, so a bundle replaces one of the same name.
        files[folder + name] = engine::ZipArchive::Pack(bundle.entries);
    }
    for (const auto& [name, content] : files) WriteIfChanged(game + '/' + name, content);

    // The bundles of assets that are gone.
    const engine::FolderStore shipped(game + "/StreamingAssets");
    for (const std::string& name : shipped.Names()) {
        const std::string file = "StreamingAssets/" + name;
        // Only names with the prefix "ab_" are removed; other files that left the source tree
        // stay. A bundle skipped above is missing from the map, so an earlier copy of it goes as
        // well.
        if (name.starts_with("ab_") && !files.contains(file)) engine::RemoveFile(game + '/' + file);
    }
}

void WriteIfChanged(const std::string& path, const std::string& content) {
    // Compares the whole content, so an unchanged file keeps its modification time.
    if (engine::FileExists(path) && engine::ReadFile(path) == content) return;
    engine::MakeFolders(std::string(engine::ParentFolder(path)));
    engine::WriteFile(path, content);
}

}  // namespace pack
