/*
 * Starts scene loads and unloads, and reports on the asynchronous ones from a per-frame poll.
 * Outside the local mode a load first asks the store for the scene's bundle and starts from its
 * delivery. Asynchronous operations wait in `_dicSceneAction` under the scene's name, where
 * `PollScenes` drives their callbacks and removes them.
 */
#include "src/resources/loaders/scene_loaders.h"

#include "engine/assets/templates.h"
#include "src/core/game_settings.h"

namespace GameHost {

using engine::LogInfo;
using engine::SceneOperation;

namespace {

bool UsesSceneBundles() { return GameSettings::DebugMode != E_DebugMode::Local_Resouece; }

}  // namespace

void SceneLoaders::SceneLoadByName(const std::string& name, bool add) {
    if (name == "Main") {
        engine::LoadScene(name, add);
    } else if (!UsesSceneBundles()) {
        SceneOperation::Load(name, add);
    } else {
        // The load waits for the delivery because the scene comes out of that bundle. Null means
        // there is none to use, so the application's own scene is opened.
        store_.Load_LocalAB(BundleNames::s_AB_Scene + name, 0, 0, true, [name](const engine::AssetBundle* bundle) {
            if (bundle) {
                LogInfo("有更新包 加载场景{}", name);
                SceneOperation::Load(name, false);
            } else {
                LogInfo("没有更新包 直接加载本地场景{}", name);
                engine::LoadScene(name, false);
            }
        });
    }
}

void SceneLoaders::SceneLoadByName_Async(const std::string& sceneName, Progress progress,
                                         engine::Callback<void()> callBack, bool add) {
    if (!UsesSceneBundles()) {
        _dicSceneAction[sceneName] = {SceneOperation::Load(sceneName, add), std::move(progress), std::move(callBack)};
        return;
    }
    // The poller is added only on delivery, so no progress is reported while the bundle is being
    // read. The scene load starts whatever the delivery holds.
    store_.Load_LocalAB(BundleNames::s_AB_Scene + sceneName, 0, 0, true, [=, this](const engine::AssetBundle*) {
        LogInfo("开始加载场景{}", sceneName);
        _dicSceneAction[sceneName] = {SceneOperation::Load(sceneName, add), progress, callBack, true};
        LogInfo("调用进度{}", sceneName);
    });
}

void SceneLoaders::SceneUnloadByName_Async(const std::string& sceneName, Progress progress,
                                           engine::Callback<void()> callBack) {
    // Without an operation nothing is recorded, so neither callback runs.
    if (engine::Ref<SceneOperation> operation = SceneOperation::Unload(sceneName)) {
        _dicSceneAction[sceneName] = {std::move(operation), std::move(progress), std::move(callBack)};
    }
}

void SceneLoaders::PollScenes() {
    if (_dicSceneAction.empty()) return;
    // The loop walks a copy because the callbacks may start or unload scenes, which changes the
    // map.
    for (const auto& [name, poller] : std::map(_dicSceneAction)) {
        const bool failed = poller.operation->HasFailed();
        const float fraction = poller.operation->Progress();
        if (!failed) poller.progress(fraction);
        if (!failed && poller.logs) LogInfo("加载场景进度{}", name);
        // A fraction of 0.4 is reported and the poller stays; at exactly 1 it is reported, removed
        // and then completed. Removal comes before `callBack`, so a new load of the same scene
        // begun there keeps its poller.
        if (!failed && fraction != 1) continue;

        // A callback may have put another poller under this name.
        auto current = _dicSceneAction.find(name);
        if (current != _dicSceneAction.end() && current->second.operation == poller.operation)
            _dicSceneAction.erase(current);
        if (failed) continue;
        if (poller.logs && poller.callBack) LogInfo("加载场景成功{}", name);
        poller.callBack();
    }
}

}  // namespace GameHost
