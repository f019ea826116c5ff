#include "src/startup/game_main.h"

#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"
#include "src/services/effect_manager.h"
#include "src/services/media/sound_manager.h"
#include "src/startup/lua_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<GameMain, engine::Component>("GameHost.GameMain")
        .Method("GetGameObj_DontRelease", &GameMain::GetGameObj_DontRelease, {"name"})
        .Function("GetLuaManager", &LuaManager::GetInstance)
        .Function("GetResourceManager", &ResourceManager::GetInstance)
        .Function("GetEffectManager", &EffectManager::GetInstance)
        .Function("GetSoundManager", &SoundManager::GetInstance)
        .Field("ListDontRelease", &GameMain::ListDontRelease)
        .Field("enum_WebUrl", &GameMain::enum_WebUrl)
        .Field("ab_Lua_Base", &GameMain::ab_Lua_Base)
        .Field("listFont", &GameMain::listFont)
        .Field("listTMPFont", &GameMain::listTMPFont)
        .StaticField("languageFont", &GameMain::languageFont)
        .StaticField("s_Instance", &GameMain::s_Instance)
        .StaticField("s_Version", &GameMain::s_Version)
        .StaticField("s_Res", &GameMain::s_Res)
        .StaticField("s_ClientVersion", &GameMain::s_ClientVersion)
        .StaticField("WebUrl", &GameMain::WebUrl)
        .StaticField("initialize", &GameMain::initialize)
        .StaticField("DebugMode", &GameMain::DebugMode)
        .StaticField("isObb", &GameMain::isObb)
        .ReadOnlyStaticField("AppName", &GameMain::AppName)
        .ReadOnlyStaticField("AssetDir", &GameMain::AssetDir)
        .StaticProperty("Instance", [] { return engine::Cast<GameMain>(GameMain::Instance.Get()); })
        .StaticProperty("FrameworkRoot", &GameMain::FrameworkRoot);
}
