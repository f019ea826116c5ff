#include "src/startup/game_main.h"

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "engine/device/settings.h"
#include "engine/render/lighting.h"
#include "src/core/folder_roots.h"
#include "src/platform/sdk_mgr.h"
#include "src/resources/resource_manager.h"
#include "src/resources/update/thread_new_manager.h"
#include "src/services/effect_manager.h"
#include "src/services/media/sound_manager.h"
#include "src/startup/lua_file_utils.h"
#include "src/startup/lua_manager.h"
#include "src/world/ar/image_target_controller.h"

namespace GameHost {
namespace {

engine::Ref<engine::AssetBundle> OpenBaseBundle(const engine::TextAsset* embedded) {
    const E_DebugMode mode = GameSettings::DebugMode;
    if (mode != E_DebugMode::Server_AB && mode != E_DebugMode::Local_AB) return nullptr;

    const std::string& name = BundleNames::s_AB_Lua_Base;
    const bool downloaded = mode == E_DebugMode::Server_AB &&
                            engine::Settings::Get().GetInt(name) > GameSettings::s_ClientVersion &&
                            engine::FileExists(Util::DataPath() + name);
    if (!downloaded && !embedded) throw engine::Error("there is no base script bundle");

    std::string failure;
    auto bundle = downloaded ? engine::AssetBundle::Open(Util::DataPath() + name, &failure)
                             : engine::AssetBundle::OpenBytes(name, embedded->bytes, &failure);
    if (!bundle) engine::LogError("the {} {} does not open: {}", downloaded ? "downloaded" : "embedded", name, failure);
    return bundle;
}

}  // namespace

ENGINE_COMPONENT(GameMain);
ENGINE_COMPONENT(DontRelease);

void GameMain::Describe(engine::Fields& fields) {
    GameSettings::Describe(fields);
    fields("ListDontRelease", ListDontRelease)("enum_WebUrl", enum_WebUrl)("ab_Lua_Base", ab_Lua_Base);
}

engine::SceneObject* GameMain::GetGameObj_DontRelease(const std::string& name) const {
    for (const auto& object : ListDontRelease) {
        if (object && object->name == name) return object.Get();
    }
    return nullptr;
}

void GameMain::Awake() {
    // Loading the first scene again brings a second one, which must not start the host over; nor may a second one in
    // the same scene, which is made before the first has started.
    if (s_Instance) return GetObject().DestroyNow();
    s_Instance = this;
    for (const auto& object : ListDontRelease) {
        if (object) object->KeepAcrossScenes();
    }
}

void GameMain::Start() {
    ImageTargetController::s_strAppName = engine::ToLower(AppName);
    Instance = this;
    if (!ab_Lua_Base && DebugMode != E_DebugMode::Local_Resouece) engine::LogError("ab_Lua_Base == null");
    WebUrl = VersionType_cdn()[size_t(enum_WebUrl)];
    engine::LogInfo("GameMain.WebUrl  {}", WebUrl);
    SDK_Mgr::Init();

    engine::SceneObject& object = GetObject();
    object.AddComponent<LuaManager>();
    object.AddComponent<SoundManager>();
    object.AddComponent<ResourceManager>();
    object.AddComponent<EffectManager>();
    object.AddComponent<ThreadNewManager>();
    engine::Lighting::Get().ambientMode = engine::AmbientMode::Flat;

    StartRoutine(InitNotch());
}

engine::Routine GameMain::InitNotch() {
    co_await engine::EndOfFrame();
    if (!engine::Guarded("the scripts could not be started", [this] { Init(); })) engine::Application::Get().Quit(1);
}

void GameMain::Init() {
    ResourceManager::Instance->Initialize();
    LuaFileUtils::Instance().m_AssetBundle_Lua_Base = OpenBaseBundle(ab_Lua_Base.Get());
    LuaManager::Instance->InitStart();
    engine::Application::Get().neverSleep = true;
}

}  // namespace GameHost
