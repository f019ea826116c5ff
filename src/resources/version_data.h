#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/values/convert.h"
#include "src/resources/bundle_names.h"

namespace GameHost {

/// One file of the version manifest.
struct AssetData {
    std::string v;  ///< Its version code.
    std::string p;  ///< Its name, on the server and in the writable root.
    int64_t s = 0;  ///< Its size.

    void Describe(engine::Fields& fields);
};

struct AssetData_Language {
    int nType = 0;
    std::vector<std::string> listAtlas;

    void Describe(engine::Fields& fields);
};

/// The version manifest. The members without a comment are the scripts' business.
struct VersionData : engine::Object {
    std::string version_type;  ///< The version folder, which stands between a root and a bundle's name.
    int64_t max_v = 0;
    int64_t minClient_v = 0;
    int64_t lua_base = 0;
    std::string obb_md5;
    std::string lua_md5;  ///< Empty while the package's "ab_lua" is the current one.
    int64_t lua_md5_size = 0;
    std::string config_md5;  ///< The same for "ab_config".
    int64_t config_md5_size = 0;
    std::vector<AssetData> listScene;
    std::string role_md5;
    int64_t role_md5_size = 0;
    std::vector<std::string> dynamicAtlas;  ///< Atlases that are loaded up front.
    /// The general, first-priority, second-priority and on-demand groups.
    std::vector<AssetData> listAsset, listAsset_Self_F, listAsset_Self_B, listAsset_Self_Net;
    std::vector<AssetData_Language> listAsset_Language;  ///< The atlases of each language.

    void Describe(engine::Fields& fields);
};

/// The current version manifest, and the group in which it puts each bundle.
struct BundleCatalog {
    /// From a bundle's name to "ab_" and its version code.
    using Group = std::map<std::string, std::string, std::less<>>;

    /// From a language's number to its atlases.
    static inline std::map<int, std::vector<std::string>> s_dicLanguageAtlas;

    engine::Ref<VersionData> m_VersionData = engine::New<VersionData>();
    Group m_dicResABPath, m_dicSelfFABPath, m_dicSelfBABPath, m_dicNetABPath;

    /// Replaces the manifest by the JSON text. Throws `Error`, and changes nothing, when that is bad.
    void SetVersionData(const std::string& strData);
    VersionData* GetVersionData() const { return m_VersionData.Get(); }

    /// The manifest's entry for the file, in any list, or null.
    const AssetData* Listed(std::string_view name) const;

    BundleGroup GroupOf(std::string_view bundle) const;
    /// The same, but for a bundle that is in two groups the general one counts last.
    const char* AssetFolderOf(std::string_view bundle) const;
};

}  // namespace GameHost
