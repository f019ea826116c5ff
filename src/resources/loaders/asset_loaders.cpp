/*
 * Turns an asset path and an extension into a typed request for one asset. Blocking loads go to
 * `store_` and return what it delivered, while the template and material callbacks go through
 * `updates_`. Templates alone are copied before they are handed out; the other kinds are passed on
 * as loaded.
 */
#include "src/resources/loaders/asset_loaders.h"

namespace GameHost {

using engine::Callback;
using engine::Ref;
using engine::SceneObject;

namespace {

// Null passes through, so a missing template reaches the caller as null and nothing is
// instantiated.
SceneObject* CopyOf(const SceneObject* original) { return original ? &SceneObject::Instantiate(*original) : nullptr; }

}  // namespace

SceneObject* AssetLoaders::LoadGameObject(const std::string& path) {
    return CopyOf(store_.LoadRes<SceneObject>(path, ".prefab", false).Get());
}

void AssetLoaders::LoadGameObject_Async(const std::string& fileName, Callback<void(SceneObject*)> callBack) {
    updates_.LoadRes_Async<SceneObject>(fileName, ".prefab",
                                        [=](SceneObject* original) { callBack(CopyOf(original)); });
}

Ref<engine::Shader> AssetLoaders::LoadShader(const std::string& path) {
    return store_.LoadRes<engine::Shader>(path, ".shader", false);
}

Ref<engine::Material> AssetLoaders::LoadMaterial(const std::string& path) {
    return store_.LoadRes<engine::Material>(path, ".mat", false);
}

void AssetLoaders::LoadMaterial_Async(const std::string& path, Callback<void(engine::Material*)> func) {
    updates_.LoadRes_Async<engine::Material>(path, ".mat", std::move(func));
}

Ref<engine::Texture> AssetLoaders::LoadTexture(const std::string& imagePath, const std::string& ex) {
    return store_.LoadRes<engine::Texture>(imagePath, ex, false);
}

// This asks `store_` directly, unlike the other callback forms here. A delivered bundle that lacks
// the texture gives `callBack` null.
void AssetLoaders::LoadTexture_Async(const std::string& imagePath, const std::string& ex,
                                     Callback<void(engine::Texture*)> callBack, bool /*isNet*/) {
    store_.LoadRes<engine::Texture>(imagePath, ex, true, std::move(callBack));
}

Ref<engine::TextAsset> AssetLoaders::LoadTextAsset(const std::string& path) {
    return store_.LoadRes<engine::TextAsset>(path, ".txt", false);
}

// The text is returned by value, so the caller's string does not depend on the asset afterwards.
// "cfg/a" with ".xml" asks for "cfg/a.xml".
std::string AssetLoaders::TextOf(const std::string& path, const char* extension) {
    const Ref<engine::TextAsset> asset = store_.LoadRes<engine::TextAsset>(path, extension, false);
    return asset ? asset->Text() : "";
}

}  // namespace GameHost
