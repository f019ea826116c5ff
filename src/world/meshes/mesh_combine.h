#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace GameHost {

struct MeshCombineData final : engine::Object {
    engine::Handle<engine::SceneObject> rootObj;  ///< Owns the skeleton, and gets the merged renderer.
    std::vector<std::string> listObjName;         ///< The asset paths of the parts' templates.
    std::string shaderName;
    std::string shaderTextureName;
    bool combineMaterial = true;
    engine::Callback<void(engine::Material*)> callBack;
};

/// Merges many meshes into one, with their textures in an atlas, so that they draw as one. It holds nothing.
class MeshCombine final : public engine::Object {
public:
    /// Bakes the meshes below `gameObject`, as they stand in the world, into one on it, and destroys their objects.
    /// Throws `Error`, and changes nothing, when there are none or it has one of its own.
    void CombineMesh(engine::SceneObject& gameObject, const std::string& shaderTextureName) const;

    /// Gives `gameObject` one skinned mesh made of the active ones below it, bound to its own bones by name. Returns
    /// the merged material; null without `combineMaterial`, which leaves a sub-mesh for each material.
    engine::Ref<engine::Material> CombineSkinMesh(engine::SceneObject& gameObject, const std::string& shaderName,
                                                  const std::string& shaderTextureName, bool combineMaterial) const;

    /// Loads the parts, merges them, calls back, and destroys them. A part that fails to load is left out; with none at
    /// all nothing is merged, and the callback gets null.
    void CombineSkinMesh_Ex(MeshCombineData& data) const;
};

}  // namespace GameHost
