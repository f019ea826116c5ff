#include "app/host.h"

#include <csignal>

#include "bindings/bindings.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/templates.h"
#include "engine/base/embedded_files.h"
#include "engine/device/application.h"
#include "src/resources/bundle_names.h"
#include "src/startup/game_main.h"
#include "src/startup/lua_manager.h"

namespace app {
namespace {

void LoadDefaultScene() {
    engine::AssetLibrary& library = engine::AssetLibrary::Get();
    library.builtInScenes["Main"] = engine::EmbeddedFile("app/default.scene").value();
    engine::LoadScene("Main", false);
    // Unless the game has a scene "Main" of its own that says otherwise.
    GameHost::GameMain* main = GameHost::GameMain::s_Instance.Get();
    if (!main || main->ab_Lua_Base) return;
    main->ab_Lua_Base = library.Resources().Load<engine::TextAsset>(GameHost::BundleNames::s_AB_Lua_Base);
}

}  // namespace

Host::Host(const engine::RuntimeOptions& options, GameHost::E_DebugMode mode) : Runtime(options) {
    // Writing to a closed socket or pipe is a failure for the writer to handle, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    GameHost::GameSettings::DebugMode = mode;
    GameHost::GameSettings::VersionType_cdn();  // A bad server root is better refused now than in the first frame.
    GameHost::LuaManager::registerBindings = &bindings::RegisterAll;

    const auto firstScene = engine::Application::Get().Setting<std::string>("firstScene", "");
    firstScene.empty() ? LoadDefaultScene() : void(engine::LoadScene(firstScene, false));
}

}  // namespace app
