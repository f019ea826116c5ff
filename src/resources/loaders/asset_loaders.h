#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "src/resources/update/hot_update.h"

namespace GameHost {

/// Loads templates, materials, textures and texts by asset path, each kind with its own extension. A missing asset
/// gives null. Every load is a delivery of the asset's bundle, which the scripts release.
class AssetLoaders {
public:
    AssetLoaders(BundleStore& store, HotUpdate& updates) : store_(store), updates_(updates) {}

    /// These give a new copy of the template.
    engine::SceneObject* LoadGameObject(const std::string& path);
    void LoadGameObject_Async(const std::string& fileName, engine::Callback<void(engine::SceneObject*)> callBack);

    engine::Ref<engine::Shader> LoadShader(const std::string& path);
    engine::Ref<engine::Material> LoadMaterial(const std::string& path);
    void LoadMaterial_Async(const std::string& path, engine::Callback<void(engine::Material*)> func);

    engine::Ref<engine::Texture> LoadTexture(const std::string& imagePath, const std::string& ex);
    /// Never fetches on demand, whatever `isNet` says.
    void LoadTexture_Async(const std::string& imagePath, const std::string& ex,
                           engine::Callback<void(engine::Texture*)> callBack, bool isNet);

    engine::Ref<engine::TextAsset> LoadTextAsset(const std::string& path);
    /// These give "" for a missing asset.
    std::string LoadText(const std::string& path) { return TextOf(path, ".txt"); }
    std::string LoadXml(const std::string& path) { return TextOf(path, ".xml"); }

private:
    std::string TextOf(const std::string& path, const char* extension);

    BundleStore& store_;
    HotUpdate& updates_;
};

}  // namespace GameHost
