#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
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

/// Loads the scene of that name at once, from the newest open bundle that has it or else from the application's. Unless
/// `additive`, it replaces the loaded scenes. Throws `Error` when there is none or its file does not parse, and then
/// nothing has changed; a field that does not fit is found only after the old scenes have gone.
Scene& LoadScene(const std::string& name, bool additive);

/// The same from a scene file's content.
Scene& LoadScene(const std::string& name, const Value& content, AssetSource& source, bool additive);

}  // namespace engine
