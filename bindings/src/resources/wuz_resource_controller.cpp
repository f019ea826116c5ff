#include "src/resources/wuz_resource_controller.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    using W = WuzResourceController;
    lua.Class<W, engine::Component>("WuzResourceController")
        .StaticProperty("Instance", &W::GetInstance)
        .StaticProperty("IsApplePlatform", &W::IsApplePlatform)
        .StaticProperty("DataPath", &W::DataPath)
        .StaticProperty("StreamingAssetsPath", &W::StreamingAssetsPath)
        .StaticField("DebugLevel", &W::DebugLevel)
        .Function("GetDataPath", &W::GetDataPath, {"folder"})
        .Function("LuaPath", &W::LuaPath, {"name"})
        .Function("WriteAllText", &W::WriteAllText, {"path", "text"})
        .Function("ReadAllText", &W::ReadAllText, {"path"})
        .Function("GetFileMD5", &W::GetFileMD5, {"file"})
        .Function("CreateParticle", &W::CreateParticle, {"prefeb", "cameraGO", "pos", "scale", "isLocalPos"})
        .Field("BattleLoadingBundles", &W::BattleLoadingBundles)
        .Method("InitBundleDependencies", &W::InitBundleDependencies)
        .Method("LoadAssetBundle", &W::LoadAssetBundle, {"abname"})
        .Method("UnloadAssetBundle", &W::UnloadAssetBundle, {"abname", "unloadAssets", "unloadDepends"})
        .Method("BattlePreClearAssetBundle", &W::BattlePreClearAssetBundle)
        .Method("BattlePostClearAssetBundle", &W::BattlePostClearAssetBundle)
        .Method("LoadAsset", &W::LoadAsset, {"abname", "assetname"})
        .Method("LoadAsset", &W::LoadAssetOfType, {"abname", "assetname", "assettype"})
        .Method("CreateSkeletonGraphic", &W::CreateSkeletonGraphic, {"resId", "parent", "pos", "scale"})
        .Method("LoadSkeletonByDataAsset", &W::LoadSkeletonByDataAsset, {"resId"})
        .Method("LoadSkeletonByJsonFile", &W::LoadSkeletonByJsonFile, {"resId"});
}
