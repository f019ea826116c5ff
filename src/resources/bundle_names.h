#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace GameHost {

/// How a bundle reaches the device. One that no version manifest lists is in no group, and is read from the package.
enum class BundleGroup { General, FirstPriority, SecondPriority, OnDemand, None };

/// The names that the host, the scripts and the packer agree on; scripts see them as members of `ResourceManager`.
struct BundleNames {
    static constexpr const char* kManifestBundle = "streamingassets";
    static constexpr const char* kManifestAsset = "AssetBundleManifest";
    /// Stands before a version code in the group maps, and in what the on-demand fetch stores.
    static constexpr const char* kVersionPrefix = "ab_";
    static constexpr const char* kConfigFolder = "Assets/Scripts/";
    static constexpr const char* kGeneralFolder = "Assets/NewRes/";
    static constexpr const char* s_ResABPathSelf_F = "Assets/Editor/AssetsBundle/Self_F/";
    static constexpr const char* s_ResABPathSelf_B = "Assets/Editor/AssetsBundle/Self_B/";
    static constexpr const char* s_ResABPathNet = "Assets/Editor/AssetsBundle/Self_Net/";

    static inline std::string s_AB_Lua = "ab_lua";
    static inline std::string s_AB_Lua_Base = "ab_lua_base";
    static inline std::string s_AB_Config = "ab_config";
    static inline std::string s_AB_Scene = "ab_scene_";
    static inline std::string s_AB_Role = "ab_role";
    static inline std::string s_AB_Obb = "ab_obb";
    static inline std::string s_AB_Res = "ab_";

    static inline std::vector<std::string> s_luaPaths_Base = {"Assets/GameHost/lua/", "Assets/GameHost/Binding/Lua/"};
    static inline std::vector<std::string> s_luaPaths = {"Assets/Scripts/Lua/"};
    static inline std::vector<std::string> s_configPaths = {"Assets/Scripts/Config/"};

    /// The bundle of an asset path without extension: "UI/Icon" is in "ab_ui_icon". A bundle's name stays as it is.
    static std::string BundleOf(std::string_view assetPath);
    /// The folder under which the bundles of a group name their assets.
    static const char* FolderOf(BundleGroup group);
    /// The other groups' bundles must hold all they need.
    static bool LoadsDependencies(BundleGroup group) {
        return group == BundleGroup::General || group == BundleGroup::None;
    }
};

}  // namespace GameHost
