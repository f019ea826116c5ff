#include "src/resources/wuz_resource_controller.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    using W = WuzResourceController;
    lua.Class<W, engine::Component>(
           "WuzResourceController",
           "The older asset controller, present only where a scene or a script adds it. It loads \".assetbundle\" "
           "files from its own `DataPath` and counts no deliveries; `ResourceManager` knows nothing of its bundles.")
        .StaticProperty("Instance", &W::GetInstance,
                        "The first of these components awoken that is still alive, or nil.")
        .StaticProperty(
            "IsApplePlatform", &W::IsApplePlatform,
            "True on iOS, and also on the desktop platforms 0 and 1 (editor and player), as the older host had it.")
        .StaticProperty("DataPath", &W::DataPath,
                        "Where its bundles are: on a phone the persistent data folder and the game's name in "
                        "lowercase, with \"/\" at the end (logged as a warning); elsewhere `StreamingAssetsPath`.")
        .StaticProperty("StreamingAssetsPath", &W::StreamingAssetsPath, "The package root, ending in \"/\".")
        .StaticField("DebugLevel", &W::DebugLevel, "2 by default; above 1 each load and unload logs a warning.")
        .Function("GetDataPath", &W::GetDataPath, {"folder"},
                  "`folder` in lowercase with \"/\" after it, below the persistent data folder on a phone and below "
                  "the package root elsewhere; logged as a warning.")
        .Function("LuaPath", &W::LuaPath, {"name"},
                  "The path of the script module `name` (dots as folders, \".lua\" dropped and added again) below the "
                  "application's \"StreamingAssets/Scripts/Lua/\".")
        .Function("WriteAllText", &W::WriteAllText, {"path", "text"},
                  "Writes the text at `path`, whole or not at all; a failure is an error.")
        .Function("ReadAllText", &W::ReadAllText, {"path"},
                  "The text at `path`, read as UTF-8 unless a byte-order mark says UTF-16 or UTF-32, without the mark. "
                  "A missing file is an error.")
        .Function("GetFileMD5", &W::GetFileMD5, {"file"},
                  "The MD5 of the file's bytes, in lowercase hexadecimal; an error, \"GetFileMD5 Failed:...\", when it "
                  "cannot be read.")
        .Function("CreateParticle", &W::CreateParticle, {"prefeb", "cameraGO", "pos", "scale", "isLocalPos"},
                  "A new active copy of `prefeb` under `cameraGO`, at `pos` (local if `isLocalPos`, else in the world) "
                  "with the local scale `scale`.")
        .Field("BattleLoadingBundles", &W::BattleLoadingBundles,
               "A host list of the bundle names (with \".assetbundle\") that `BattlePreClearAssetBundle` keeps.")
        .Method("InitBundleDependencies", &W::InitBundleDependencies, {},
                "Unloads every bundle it has loaded (what was loaded from them stays), then reads the dependency "
                "manifest from the bundle \"StreamingAssets\" in `DataPath`, if that is there. A file that is no "
                "bundle or has no manifest is an error.")
        .Method("LoadAssetBundle", &W::LoadAssetBundle, {"abname"},
                "Opens the bundle `abname` (\".assetbundle\" added if it lacks it) from `DataPath`, once, with its "
                "dependencies when there is a manifest. Nil, with an error logged, when the file is missing or no "
                "bundle; an error when the manifest does not list it.")
        .Method("UnloadAssetBundle", &W::UnloadAssetBundle, {"abname", "unloadAssets", "unloadDepends"},
                "Unloads the bundle (name in any case), its assets too if `unloadAssets`, and its dependencies if "
                "`unloadDepends` (an error without a manifest, or when it does not list the bundle). Returns false, "
                "except for exactly \"fonts.assetbundle\", which gives true and stays loaded.")
        .Method("BattlePreClearAssetBundle", &W::BattlePreClearAssetBundle, {},
                "Unloads, with their assets, the bundles it has loaded that `BattleLoadingBundles` does not name, then "
                "does `BattlePostClearAssetBundle`.")
        .Method("BattlePostClearAssetBundle", &W::BattlePostClearAssetBundle, {},
                "Runs a full script garbage collection and then unloads the assets that nothing uses.")
        .Method("LoadAsset", &W::LoadAsset, {"abname", "assetname"},
                "The template `assetname` itself, not a copy, from the bundle `abname` (loaded if need be); the name "
                "may leave out its folders and extension. Nil, with an error logged, when either is missing.")
        .Method("LoadAsset", &W::LoadAssetOfType, {"abname", "assetname", "assettype"},
                "The asset of the class `assettype` (a component or any class scripts know, with or without its "
                "namespace), or nil; a missing bundle and an unknown class are errors.")
        .Method(
            "CreateSkeletonGraphic", &W::CreateSkeletonGraphic, {"resId", "parent", "pos", "scale"},
            "A new UI object \"hero\" under `parent` from the built-in \"Spine/\" .. resId .. \"_SkeletonData\", at "
            "the parent's origin whatever `pos` says, playing \"idle\" in a loop. A missing skeleton is an error.")
        .Method("LoadSkeletonByDataAsset", &W::LoadSkeletonByDataAsset, {"resId"},
                "A new world skeleton object from the built-in skeleton data, playing \"idle\" in a loop if it has it. "
                "A missing skeleton is an error.")
        .Method("LoadSkeletonByJsonFile", &W::LoadSkeletonByJsonFile, {"resId"},
                "A new world skeleton object built at a scale of 0.01 from the built-in \"Spine/\" .. resId files: "
                "\".json\" or \".txt\", \".atlas.txt\" or \".atlas\", and \".png\" or \".jpg\". A missing file is an "
                "error.");
}
