#pragma once

#include <map>
#include <string>

#include "engine/assets/scene_operation.h"
#include "src/resources/bundle_store.h"

namespace GameHost {

/// Loads and unloads scenes by name. Outside mode 0 a scene's downloaded bundle comes before the application's own.
class SceneLoaders {
public:
    using Progress = engine::Callback<void(float)>;

    explicit SceneLoaders(BundleStore& store) : store_(store) {}

    /// "Main" is loaded at once. Outside mode 0 any other scene replaces the open ones, whatever `add` says.
    void SceneLoadByName(const std::string& name, bool add);

    /// These report each frame until they are done. One that fails is logged, and does not call back. A later load or
    /// unload of the same scene takes the reports over.
    void SceneLoadByName_Async(const std::string& sceneName, Progress progress, engine::Callback<void()> callBack,
                               bool add);
    void SceneUnloadByName_Async(const std::string& sceneName, Progress progress, engine::Callback<void()> callBack);

protected:
    /// Once a frame.
    void PollScenes();

private:
    struct Poller {
        engine::Ref<engine::SceneOperation> operation;
        Progress progress;
        engine::Callback<void()> callBack;
        bool logs = false;
    };

    BundleStore& store_;
    std::map<std::string, Poller> _dicSceneAction;
};

}  // namespace GameHost
