#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace GameHost::Util {

/// Replaces every loaded scene, at once. Throws `Error` for a scene that is missing or bad.
void ChangeScene(const std::string& sceneName);
std::string GetCurSceneName();

/// Active or not, in the loaded scenes, and so not among the kept objects. Only the first root of the name is tried.
engine::SceneObject* GetSceneObj_Path(std::string_view objPath);

/// Collects the scripts' garbage, and lets go of the assets that nothing holds any more.
void ClearMemory();

}  // namespace GameHost::Util
