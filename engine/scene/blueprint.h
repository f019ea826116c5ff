#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// The plan of an object and all below it, read from a file or taken from a live object. Templates, scenes and copies
/// are all built from one.
class Blueprint {
public:
    struct Part {
        const ComponentClass* componentClass = nullptr;
        bool enabled = true;
        Value fields;
        const Component* original = nullptr;
    };

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;

    static Blueprint Of(const SceneObject& original);

    /// Reads the form that docs/formats.md describes.
    void Describe(Fields& fields);

    /// Below `parent`, or as a root of the active scene.
    SceneObject& Build(Transform* parent) const;

    /// Builds all of `roots` before any wakes, so that they can refer to one another. `assets` finds the references
    /// that are no objects of the plan. When it throws, nothing is left.
    static std::vector<SceneObject*> Build(std::span<const Blueprint> roots, Scene& scene, Transform* parent,
                                           ReferenceResolver* assets);

private:
    class Builder;

    const SceneObject* original_ = nullptr;
};

}  // namespace engine
