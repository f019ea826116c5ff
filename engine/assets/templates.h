#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace engine {

/// A ".prefab" file: objects that never wake and are only there to be copied. They go with their bundle; copies stay.
class Template final : public Asset {
public:
    static constexpr std::string_view kExtension = ".prefab";

    explicit Template(SceneObject& root) : root_(&root) {}

    SceneObject& Root() const { return *root_; }
    void Destroy() override;

private:
    Handle<SceneObject> root_;
};

/// A ".scene" file that has been read, and not built yet. Failures throw an `Error` that names it.
class SceneFile {
public:
    /// From the newest open bundle that has a scene of that name, or else from the application's.
    explicit SceneFile(std::string name);

    /// Unless `additive`, it replaces the loaded scenes. A stored field that does not fit is found only now, after
    /// those have gone.
    Scene& Build(bool additive) const;

private:
    std::string name_, file_;
    Handle<AssetStore> store_;
    std::vector<Blueprint> roots_;
};

inline Scene& LoadScene(std::string name, bool additive) { return SceneFile(std::move(name)).Build(additive); }

}  // namespace engine
