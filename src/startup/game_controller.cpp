#include "src/startup/game_controller.h"

#include "engine/base/files.h"
#include "engine/device/application.h"
#include "engine/render/lighting.h"
#include "src/core/game_settings.h"
#include "src/resources/wuz_resource_controller.h"
#include "src/services/util/handset.h"

namespace GameHost {

using engine::Application;

namespace {

void MirrorError(engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Error) return;
    // An error that has a stack trace carries it in its text; any other is followed by an empty one.
    const bool hasTrace = text.find("\nstack traceback:") != text.npos;
    engine::LogInfo("{}{}\n", text, hasTrace ? "" : "\n");
}

}  // namespace

ENGINE_COMPONENT(GameController);

void GameController::SetShowQuality(bool show) {
    engine::Lighting& lighting = engine::Lighting::Get();
    lighting.pixelLightCount = show ? 4 : 1;
    lighting.skinWeights = show ? 2 : 1;
}

const engine::ObjectType* GameController::GetType(std::string_view TypeName) {
    return WuzResourceController::FindType(TypeName);
}

void GameController::Describe(engine::Fields& fields) {
    fields("panelRoot", panelRoot)("gameRoot", gameRoot)("standaloneInputModule", standaloneInputModule);
}

void GameController::Awake() {
    if (Instance) return GetObject().DestroyNow();
    Instance = this;
    GetObject().KeepAcrossScenes();
    Application& application = Application::Get();
    application.neverSleep = true;
    const bool onHandset =
        application.platform == Application::kPlatformAndroid || application.platform == Application::kPlatformIos;
    if (onHandset && standaloneInputModule) {
        // A scene that names an object in this field gives its Transform, which goes only with its object: that must
        // not cost the rest of the start, the log hook included.
        if (standaloneInputModule.Get() == &standaloneInputModule->GetTransform()) {
            engine::LogWarning("standaloneInputModule is the Transform of \"{}\", which is not destroyed on its own",
                               standaloneInputModule->GetObject().Path());
        } else {
            standaloneInputModule->Destroy();
        }
    }
    if (engine::FileExists(WuzResourceController::DataPath() + "files.txt")) LoadUpdatePanel();
    if (GameSettings::DebugMode != E_DebugMode::Server_AB) logHook_.emplace(&MirrorError);
}

void GameController::LoadUpdatePanel() {
    constexpr const char* kPath = "gamePanel/Buttom/UpdateResourcePanel";
    if (UpdateResourcePanelLoaded) return;
    WuzResourceController::Instance->InitBundleDependencies();
    Initialized = true;
    const engine::Transform* panel = panelRoot ? panelRoot->Find(kPath) : nullptr;
    if (!panel) throw engine::Error("there is no \"{}\" below panelRoot", kPath);
    UpdateResourcePanel = &panel->GetObject();
    UpdateResourcePanelLoaded = true;
}

// The frames go on while the window is in the background, so there is nothing to switch on for that.
void GameController::Start() {
    const auto word = [](bool state) { return state ? "True" : "False"; };
    engine::LogInfo("client::start()  使用wifi无线：{}  网络可用状态：{}", word(Util::IsWifi()),
                    word(Util::NetAvailable()));
}

}  // namespace GameHost
