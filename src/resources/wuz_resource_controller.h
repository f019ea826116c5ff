#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"

namespace GameHost {

/// The older asset controller, which works only where a scene or a script adds it. It loads ".assetbundle" files from
/// its own data folder and counts no deliveries; `ResourceManager` knows nothing of them.
class WuzResourceController final : public engine::Component, public engine::SingleInstance<WuzResourceController> {
public:
    static inline int DebugLevel = 2;  ///< Above 1, each load and unload logs a warning.

    /// Those that `BattlePreClearAssetBundle` keeps.
    std::vector<std::string> BattleLoadingBundles{"pvpbattleloading.assetbundle", "playerskillicon.assetbundle",
                                                  "portrait.assetbundle"};

    static bool IsApplePlatform();
    static std::string DataPath();
    static std::string StreamingAssetsPath();
    static std::string GetDataPath(std::string_view folder);
    static std::string LuaPath(std::string_view name);

    // These throw `Error` when the file system fails.
    static void WriteAllText(const std::string& path, std::string_view text);
    /// UTF-8, unless a byte-order mark says UTF-16 or UTF-32.
    static std::string ReadAllText(const std::string& path);
    static std::string GetFileMD5(const std::string& file);

    static engine::SceneObject& CreateParticle(const engine::SceneObject& prefeb, engine::SceneObject& cameraGO,
                                               engine::Vec3 pos, engine::Vec3 scale, bool isLocalPos);

    /// A component class, or a class that scripts know, with or without its namespace. Null when there is none.
    static const engine::ObjectType* FindType(std::string_view name);

    /// Forgets the loaded bundles, and reads the manifest if there is one.
    void InitBundleDependencies();
    /// With its dependencies. Null, with an error logged, for a file that is missing or no bundle. Throws `Error` for
    /// one that the manifest does not list.
    engine::AssetBundle* LoadAssetBundle(const std::string& abname);
    /// True only for "fonts.assetbundle", which it leaves loaded.
    bool UnloadAssetBundle(const std::string& abname, bool unloadAssets, bool unloadDepends);
    void BattlePreClearAssetBundle();
    void BattlePostClearAssetBundle() const;

    // An asset's name may leave out its folders and its extension.

    /// The template itself, not a copy.
    engine::SceneObject* LoadAsset(const std::string& abname, const std::string& assetname);
    /// Throws `Error` for a missing bundle and an unknown type.
    engine::Object* LoadAssetOfType(const std::string& abname, const std::string& assetname,
                                    const std::string& assettype);

    // These read the built-in store, and throw `Error` for a missing skeleton.

    engine::SceneObject& CreateSkeletonGraphic(int resId, engine::Transform* parent, engine::Vec3 pos,
                                               float scale) const;
    engine::SceneObject& LoadSkeletonByDataAsset(int resId) const;
    engine::SceneObject& LoadSkeletonByJsonFile(int resId) const;

    void Describe(engine::Fields& fields) override { fields("BattleLoadingBundles", BattleLoadingBundles); }

private:
    using Manifest = std::map<std::string, std::vector<std::string>>;

    void Awake() override;
    std::vector<std::string> DependenciesOf(const std::string& name) const;
    engine::AssetBundle* BundleForAsset(const std::string& abname, const std::string& assetname);

    std::map<std::string, engine::Ref<engine::AssetBundle>> bundles;
    std::optional<Manifest> bundleDependencies;
};

}  // namespace GameHost
