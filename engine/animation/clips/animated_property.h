#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

/// A property that clips can drive, seen as up to four numbers. `detail` is the name of a material's property.
struct AnimatedProperty {
    /// Throws `Error` when there is none.
    static const AnimatedProperty& Named(std::string_view name);
    /// Adds one of a higher floor's components; for a constant at namespace scope.
    static bool Register(const AnimatedProperty& property);

    std::string_view name;
    /// The component of `object` that has the property, or null. The other two take what this gave.
    Component* (*find)(SceneObject& object);
    Vec4 (*get)(Component& holder, std::string_view detail);
    void (*set)(Component& holder, std::string_view detail, Vec4 value);
    bool isRotation = false;  ///< Euler angles, which cannot be read back as they were set, nor blended one by one.
};

}  // namespace engine
