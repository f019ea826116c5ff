#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    using R = ResourceManager;
    lua.Class<R, engine::Component>(
           "GameHost.ResourceManager",
           "Loads assets by path from bundles, keeps the bundles up to date from the resource server, and fetches and "
           "saves files. An asset path has no extension and names its bundle: \"UI/Icon\" is in \"ab_ui_icon\". Each "
           "delivery of a bundle is counted until `UnloadRes_Single` releases it. A load, synchronous or not, whose "
           "bundle is in no group of the version manifest and does not open gets no callback at all: without a "
           "manifest, that is any bundle that is missing.")
        .Function("GetInstance", &R::GetInstance, {}, "The component last awoken, or nil while there is none.")
        .ReadOnlyStaticField("Instance", &R::Instance, "The same as `GetInstance()`.")
        .Method("Initialize", &R::Initialize, {},
                "Makes this the manager that scripts are loaded through (`s_ResourceManager`), and lets sprites ask it "
                "for their atlases by tag.")
        .Method("Init_AB_Resource", &R::Init_AB_Resource, {},
                "Reads the bundles' dependency list from the bundle \"streamingassets\", once; in resource mode 0 it "
                "does nothing. Without it bundles load without their dependencies.")
        .Method(
            "Load_AB", &R::Load_AB, {"fileName", "isAsync", "callBack"},
            "Loads the bundle of the asset path `fileName` with its dependencies, each of them once however often "
            "or circularly they are listed. `callBack(bundle, folder)` gets the bundle, or nil, and the folder "
            "under which it names its assets; before this returns unless `isAsync` and it or a dependency has still to "
            "be read. A bundle in no group that does not open gets no call at all.")
        .Method("Load_LocalAB", &R::Load_LocalAB, {"abName", "time", "localData", "isAsync", "callBack", "progress"},
                "Loads one bundle by name (any case), without its dependencies: from the package when `localData` is 1 "
                "or 2, else from the place the resource mode gives; `time` is not used. Returns the bundle if it was "
                "delivered at once, else nil. An asynchronous read waits its turn (see `SetLoadABCountMax`), "
                "`progress` gets the fraction read, 0 to 1, about every 0.02 s, and `callBack` then gets the bundle or "
                "nil; loads of a bundle under way join the first.")
        .Method("SetLoadABCountMax", &R::SetLoadABCountMax, {engine::Unlimited("count")},
                "Sets `ab_LoadABCountMax`: the asynchronous bundle reads in flight at once, one more started each "
                "frame; 0 or less starts every read at once.")
        .Method("HasABFile", &R::HasABFile, {"abName"},
                "Whether the file `abName` is in the writable root (not below the version folder).")
        .Method("HasFile", &R::HasFile, {"filePath"}, "Whether a file is at the full path `filePath`.")
        .Method("DeleteFile", &R::DeleteFile, {"filePath"},
                "Removes the file at the full path `filePath`; a missing one is no error.")
        .Method("AddAB_Always", &R::AddAB_Always, {"name"},
                "Bundles whose name contains the text `name` are never unloaded from now on.")
        .Method("UnloadRes_Single", &R::UnloadRes_Single, {"fileName"},
                "Releases one delivery of the bundle of the asset path (or bundle name) `fileName`; with its last, the "
                "bundle and its assets are unloaded, and each dependency is released once. Unknown names, bundles "
                "still loading and those kept by `AddAB_Always` are left alone.")
        .Method("UnloadRes", &R::UnloadRes, {},
                "Releases one delivery of every bundle known, as `UnloadRes_Single` does.")
        .Method("SetAsset_DontRelease", &R::SetAsset_DontRelease, {"path"}, "Does nothing; kept for older scripts.")
        .Method("GC_Game", &R::GC_Game, {},
                "Runs a full script garbage collection, which also reclaims the host objects that only unreachable "
                "script values held.")
        .StaticField("s_ResourceManager", &R::s_ResourceManager,
                     "The manager that scripts are loaded through, set by `Initialize`; nil before.")
        .StaticField("s_luaPaths_Base", &R::s_luaPaths_Base,
                     "A host list of the folders searched, in order, for a script in the base script bundle.")
        .StaticField("s_luaPaths", &R::s_luaPaths,
                     "A host list of the folders searched for a script in the script bundle `s_AB_Lua`.")
        .StaticField("s_configPaths", &R::s_configPaths,
                     "A host list for the scripts' own use; configuration scripts are looked for under "
                     "\"Assets/Scripts/\" whatever it holds.")
        .StaticField("s_AB_Lua", &R::s_AB_Lua, "The name of the script bundle, \"ab_lua\".")
        .StaticField(
            "s_AB_Lua_Base", &R::s_AB_Lua_Base,
            "The name of the base script bundle, \"ab_lua_base\", which the start reads before any script runs.")
        .StaticField("s_AB_Config", &R::s_AB_Config, "The name of the configuration bundle, \"ab_config\".")
        .StaticField("s_AB_Scene", &R::s_AB_Scene,
                     "What stands before a scene's name in the name of its bundle, \"ab_scene_\".")
        .StaticField("s_AB_Role", &R::s_AB_Role, "\"ab_role\", for the scripts' own use.")
        .StaticField("s_AB_Obb", &R::s_AB_Obb, "\"ab_obb\", for the scripts' own use.")
        .StaticField(
            "s_AB_Res", &R::s_AB_Res,
            "What stands before an asset path in the name of the bundle that `LoadRes_NetAB` fetches, \"ab_\".")
        .StaticField(
            "ab_LoadABCountMax", &R::ab_LoadABCountMax,
            "The asynchronous bundle reads in flight at once, 120 by default; 0 or less starts every read at once.")
        .StaticField("isSimulateNetworkLoading", &R::isSimulateNetworkLoading,
                     "False; for the scripts' own use, as the host reads it nowhere.")
        .StaticField("simulateNetworkLoadingMinTime", &R::simulateNetworkLoadingMinTime,
                     "0 seconds; for the scripts' own use.")
        .StaticField("simulateNetworkLoadingMaxTime", &R::simulateNetworkLoadingMaxTime,
                     "3 seconds; for the scripts' own use.");
}
