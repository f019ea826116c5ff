/*
 * Switches scenes, finds objects by path and frees memory. The path search goes through the loaded
 * scenes in order and walks down one level for each name.
 */
#include "src/services/util/scenes.h"

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "src/core/script_route.h"

namespace GameHost::Util {
namespace {

// Gives the first exact match in list order, or null, so among siblings of one name the earliest
// wins.
engine::Transform* FirstNamed(const std::vector<engine::Transform*>& candidates, const std::string& name) {
    const auto found =
        std::find_if(candidates.begin(), candidates.end(), [&](auto* each) { return each->Name() == name; });
    return found == candidates.end() ? nullptr : *found;
}

}  // namespace

void ChangeScene(const std::string& sceneName) { engine::LoadScene(sceneName, false); }

std::string GetCurSceneName() { return engine::World::Get().ActiveScene().Name(); }

engine::SceneObject* GetSceneObj_Path(std::string_view objPath) {
    const std::vector<std::string> names = engine::Split(objPath, "/");
    for (const engine::Scene* scene : engine::World::Get().Scenes()) {
        engine::Transform* at = FirstNamed(scene->Roots(), names.front());
        if (!at) continue;
        // For "A/B/C" the root A is already found, and this looks for B among its children, then C
        // among B's. A missing name ends the walk.
        for (size_t depth = 1; at && depth < names.size(); ++depth) at = FirstNamed(at->Children(), names[depth]);
        // Returns even when the walk failed: once a scene has a root of the first name, later
        // scenes are not searched.
        return at ? &at->GetObject() : nullptr;
    }
    return nullptr;
}

void ClearMemory() {
    // First, because script values that are garbage still hold their assets.
    if (ScriptRoute* route = ScriptRoute::Find()) route->LuaGC();
    // Runs whether or not there is a script route.
    engine::AssetLibrary::Get().UnloadUnusedAssets();
}

}  // namespace GameHost::Util
