/*
 * Spreads the loading or unloading of a scene over frames. Each factory starts a routine that
 * waits a frame before it works, and the routine records its outcome in the operation's progress
 * and failure fields for callers to poll.
 */
#include "engine/assets/scene_operation.h"

#include "engine/assets/templates.h"

namespace engine {

Ref<SceneOperation> SceneOperation::Load(std::string name, bool additive) {
    Ref<SceneOperation> operation = New<SceneOperation>();
    operation->RunLoad(std::move(name), additive).Run()->Start();
    return operation;
}

Ref<SceneOperation> SceneOperation::Unload(const std::string& name) {
    if (!World::Get().FindScene(name)) return nullptr;
    Ref<SceneOperation> operation = New<SceneOperation>();
    operation->RunUnload(name).Run()->Start();
    return operation;
}

Routine SceneOperation::RunLoad(std::string name, bool additive) {
    co_await NextFrame();
    std::optional<SceneFile> file;
    failed_ = !Guarded("loading a scene", [&] { file.emplace(name); });
    if (failed_) co_return;
    progress_ = 0.5f;

    co_await NextFrame();
    failed_ = !Guarded("loading a scene", [&] { file->Build(additive); });
    if (!failed_) progress_ = 1;
}

Routine SceneOperation::RunUnload(std::string name) {
    co_await NextFrame();
    // Looked up again, because the scene that `Unload` found may have gone during the wait.
    if (Scene* scene = World::Get().FindScene(name)) World::Get().UnloadScene(*scene);
    progress_ = 1;
}

}  // namespace engine
