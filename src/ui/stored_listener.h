#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace GameHost {

/// A listener that a template sets: it switches an object on or off, calls a script function, or both.
struct StoredListener {
    engine::Handle<engine::SceneObject> object;
    bool active = true;
    std::string call;  ///< "Module.Function"

    void Describe(engine::Fields& fields) { fields("object", object)("active", active)("call", call); }
    void operator()() const;
};

}  // namespace GameHost
