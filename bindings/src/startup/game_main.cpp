/*
 * Exposes the start-up component to scripts: its lists of kept objects and fonts, the build and
 * version settings, and ways to reach the managers it adds. Start-up runs in steps, and the fields
 * fill in along the way: `s_Instance` on awaking, then the managers and `WebUrl` on starting, and
 * the scripts run at the end of the first frame. Much of the state is static, so scripts can read
 * it without holding the component.
 */
#include "src/startup/game_main.h"

#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"
#include "src/services/effect_manager.h"
#include "src/services/media/sound_manager.h"
#include "src/startup/lua_manager.h"

using namespace GameHost;

// The manager getters belong to this script class but are bound to the `GetInstance` of the
// managers' own classes, so they need no `GameMain` object and can give nil. `Instance` is a
// property rather than a field because the stored value has to be cast to `GameMain`; the lambda
// does that anew at each read.
BINDINGS(lua) {
    // With the default `Run_Android` and client version 100010, the last folder of `WebUrl` is
    // "run_android_100010/". It is built once at start, so changing `enum_WebUrl` or
    // `s_ClientVersion` afterwards leaves it as it was. A downloaded base bundle stored as version
    // 100010 is passed over, since the test is strictly greater, while 100011 is used. An object
    // added to `ListDontRelease` after the awake step can be found by name, but the listing alone
    // does not carry it through a scene change; once destroyed, its entry reads as nil and the
    // name search passes over it.
    lua.Class<GameMain, engine::Component>(
           "GameHost.GameMain",
           "The start-up component of the first scene. When it starts it adds `LuaManager`, `SoundManager`, "
           "`ResourceManager`, `EffectManager` and `ThreadNewManager` to its own object, and at the end of the first "
           "frame opens the base script bundle and runs \"Main.lua\". In resource modes 1 and 3 a start without a base "
           "script bundle (neither a newer downloaded one nor `ab_Lua_Base`) is logged and quits the host with status "
           "1, as does a start whose scripts fail. A second `GameMain` destroys its own object.")
        .Method("GetGameObj_DontRelease", &GameMain::GetGameObj_DontRelease, {"name"},
                "The first live object in `ListDontRelease` named `name`, or nil.")
        .Function("GetLuaManager", &LuaManager::GetInstance, {}, "`LuaManager.Instance`, or nil.")
        .Function("GetResourceManager", &ResourceManager::GetInstance, {}, "`ResourceManager.Instance`, or nil.")
        .Function("GetEffectManager", &EffectManager::GetInstance, {}, "`EffectManager.Instance`, or nil.")
        .Function("GetSoundManager", &SoundManager::GetInstance, {}, "`SoundManager.Instance`, or nil.")
        .Field("ListDontRelease", &GameMain::ListDontRelease,
               "A host list of objects that stay across scene changes; those in it when the component awakes are kept, "
               "later additions only listed. Destroyed entries read as nil.")
        .Field("enum_WebUrl", &GameMain::enum_WebUrl,
               "The build kind (a `VersionType_Type`, `Run_Android` by default), which chooses `WebUrl` when the "
               "component starts.")
        .Field("ab_Lua_Base", &GameMain::ab_Lua_Base,
               "The embedded base script bundle, as a text asset of its bytes; used unless a newer one has been "
               "downloaded.")
        .Field("listFont", &GameMain::listFont,
               "A host list of the game's fonts, which `ResourceManager:GetGameFont` searches by name.")
        .Field(
            "listTMPFont", &GameMain::listTMPFont,
            "A host list of the game's distance-field fonts, whose glyphs `ResourceManager:ClearTMPFontData` forgets.")
        .StaticField("languageFont", &GameMain::languageFont,
                     "The font that `Util.RefreshTextFont` gives texts; nil at first.")
        .StaticField("s_Instance", &GameMain::s_Instance,
                     "The first `GameMain`, set when it awakes, a step before `Instance`.")
        .StaticField("s_Version", &GameMain::s_Version, "1; for the scripts' own use.")
        .StaticField("s_Res", &GameMain::s_Res, "1; for the scripts' own use.")
        .StaticField("s_ClientVersion", &GameMain::s_ClientVersion,
                     "The client version, 100010. A downloaded base script bundle is used only when its stored version "
                     "is greater; the resource server's folders are named after the value at start-up, and later "
                     "changes do not reach them.")
        .StaticField("WebUrl", &GameMain::WebUrl,
                     "The resource server's folder for this build, ending in \"/\": the setting \"serverRoot\" "
                     "(https://localhost by default; https or a loopback host only), \"/tesvok_res/\", "
                     "\"run_android_\" or \"res_ios_\" by the build kind, the client version, \"_dev\" for a "
                     "development kind, and \"/\". Empty until `GameMain` starts; it is \"Invalid\" for the build "
                     "kind `Invalid`.")
        .StaticField("initialize", &GameMain::initialize,
                     "False by default; while it is false `EffectManager` plays no tap effect under touches.")
        .StaticField("DebugMode", &GameMain::DebugMode,
                     "The resource mode that `--mode` gave (an `E_DebugMode`: 0 files, 1 local bundles, 2 the "
                     "package's bundles, 3 the resource server's); the host reads it wherever it loads, so changing it "
                     "changes where later loads look.")
        .StaticField("isObb", &GameMain::isObb, "True; for the scripts' own use.")
        .ReadOnlyStaticField("AppName", &GameMain::AppName, "\"GameHost\".")
        .ReadOnlyStaticField("AssetDir", &GameMain::AssetDir, "\"StreamingAssets\".")
        .StaticProperty(
            "Instance", [] { return engine::Cast<GameMain>(GameMain::Instance.Get()); },
            "The `GameMain` once it has started, else nil.")
        .StaticProperty("FrameworkRoot", &GameMain::FrameworkRoot, "The application's data folder and \"/GameHost\".");
}
