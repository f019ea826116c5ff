#pragma once

#include <map>
#include <string>

#include "engine/base/object.h"
#include "src/resources/bundle_names.h"

namespace GameHost {

/// The version manifest.
struct VersionData : engine::Object {
    std::string version_type;  ///< The version folder, which stands between a root and a bundle's name.
    std::string lua_md5;       ///< Empty while the package's "ab_lua" is the current one.
    std::string config_md5;    ///< The same for "ab_config".
};

/// The current version manifest, and the group in which it puts each bundle.
struct BundleCatalog {
    /// From a bundle's name to "ab_" and its version code.
    using Group = std::map<std::string, std::string, std::less<>>;

    engine::Ref<VersionData> m_VersionData = engine::New<VersionData>();
    Group m_dicResABPath, m_dicSelfFABPath, m_dicSelfBABPath, m_dicNetABPath;

    BundleGroup GroupOf(std::string_view bundle) const;
    /// The same, but for a bundle that is in two groups the general one counts last.
    const char* AssetFolderOf(std::string_view bundle) const;
};

}  // namespace GameHost
