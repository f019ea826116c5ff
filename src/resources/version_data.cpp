/*
 * Turns the manifest's JSON text into a catalog and tells which group a bundle belongs to.
 * SetVersionData parses, checks and indexes a separate catalog and replaces the current one only
 * at the end. After that, the group queries use the name maps, while Listed searches the parsed
 * lists themselves.
 */
#include "src/resources/version_data.h"

#include <algorithm>

#include "engine/base/files.h"

namespace GameHost {
namespace {

// The first match wins, so a bundle in both the first-priority and the on-demand group counts as
// first-priority. One that is only in the general group gives None.
BundleGroup DownloadGroupOf(const BundleCatalog& catalog, std::string_view bundle) {
    if (catalog.m_dicSelfFABPath.contains(bundle)) return BundleGroup::FirstPriority;
    if (catalog.m_dicSelfBABPath.contains(bundle)) return BundleGroup::SecondPriority;
    return catalog.m_dicNetABPath.contains(bundle) ? BundleGroup::OnDemand : BundleGroup::None;
}

void RequireInside(const std::string& path) {
    if (!engine::StaysInsideFolder(path)) throw engine::Error("the manifest's path \"{}\" leaves its folder", path);
}

void CheckPaths(const VersionData& data) {
    RequireInside(data.version_type);
    for (const auto* list :
         {&data.listScene, &data.listAsset, &data.listAsset_Self_F, &data.listAsset_Self_B, &data.listAsset_Self_Net}) {
        for (const AssetData& entry : *list) {
            RequireInside(entry.p);
            // With the version folder "." and the name "./x", each part passes alone, but joined
            // they read "../x", which climbs out.
            RequireInside(data.version_type + entry.p);  // "." and "./x" are harmless only apart.
        }
    }
}

enum class Repeats { Replace, Refuse };

BundleCatalog::Group MakeGroup(const std::vector<AssetData>& list, Repeats repeats) {
    BundleCatalog::Group group;
    for (const AssetData& entry : list) {
        // On a repeat the new code has already replaced the old one, so with Replace the last
        // entry of the list wins.
        const bool isNew = group.insert_or_assign(entry.p, BundleNames::kVersionPrefix + entry.v).second;
        if (!isNew && repeats == Repeats::Refuse) throw engine::Error("the manifest lists {} twice", entry.p);
    }
    return group;
}

}  // namespace

void AssetData::Describe(engine::Fields& fields) {
    // Keys that are not named below are skipped, so a manifest may carry additional ones.
    fields.IgnoreUnknown();
    fields("v", v)("p", p)("s", s);
}

void AssetData_Language::Describe(engine::Fields& fields) {
    fields.IgnoreUnknown();
    fields("nType", nType)("listAtlas", listAtlas);
}

void VersionData::Describe(engine::Fields& fields) {
    fields.IgnoreUnknown();
    fields("version_type", version_type)("max_v", max_v)("minClient_v", minClient_v)("lua_base", lua_base);
    fields("obb_md5", obb_md5)("lua_md5", lua_md5)("lua_md5_size", lua_md5_size);
    fields("config_md5", config_md5)("config_md5_size", config_md5_size)("listScene", listScene);
    fields("role_md5", role_md5)("role_md5_size", role_md5_size)("dynamicAtlas", dynamicAtlas);
    fields("listAsset", listAsset)("listAsset_Self_F", listAsset_Self_F)("listAsset_Self_B", listAsset_Self_B);
    fields("listAsset_Self_Net", listAsset_Self_Net)("listAsset_Language", listAsset_Language);
}

void BundleCatalog::SetVersionData(const std::string& strData) {
    const engine::Value json = engine::ParseJson(strData);
    if (!json.If<engine::Value::Map>()) throw engine::Error("the manifest is not a JSON object");

    BundleCatalog next;
    // The object belongs to the Ref and not to `next` itself, so this reference is still good
    // after the move, when the languages are read.
    VersionData& data = *next.m_VersionData;
    FromValue(json, data);
    CheckPaths(data);
    next.m_dicResABPath = MakeGroup(data.listAsset, Repeats::Replace);
    next.m_dicSelfFABPath = MakeGroup(data.listAsset_Self_F, Repeats::Refuse);
    next.m_dicSelfBABPath = MakeGroup(data.listAsset_Self_B, Repeats::Refuse);
    next.m_dicNetABPath = MakeGroup(data.listAsset_Self_Net, Repeats::Refuse);

    *this = std::move(next);
    // The atlas table is static and not part of `next`, so it is touched only once nothing in the
    // manifest can be refused any more.
    s_dicLanguageAtlas.clear();
    for (const AssetData_Language& entry : data.listAsset_Language) s_dicLanguageAtlas[entry.nType] = entry.listAtlas;
}

const AssetData* BundleCatalog::Listed(std::string_view name) const {
    const VersionData& data = *m_VersionData;
    // The general list comes after the download groups, so a name in both gives the download
    // group's entry. The pointer leads into the manifest object and is good only as long as that
    // lives.
    for (const auto* list :
         {&data.listAsset_Self_F, &data.listAsset_Self_B, &data.listAsset_Self_Net, &data.listAsset, &data.listScene}) {
        const auto found = std::ranges::find(*list, name, &AssetData::p);
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

BundleGroup BundleCatalog::GroupOf(std::string_view bundle) const {
    // Here the general group counts first: a bundle that is also on-demand gives General, while
    // AssetFolderOf gives the on-demand folder.
    return m_dicResABPath.contains(bundle) ? BundleGroup::General : DownloadGroupOf(*this, bundle);
}

const char* BundleCatalog::AssetFolderOf(std::string_view bundle) const {
    return BundleNames::FolderOf(DownloadGroupOf(*this, bundle));
}

}  // namespace GameHost
