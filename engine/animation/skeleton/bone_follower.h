#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Keeps its object on a bone of a skeleton. While there is no such bone it leaves the object alone.
class BoneFollower final : public Component {
public:
    /// A `WorldSkeleton` or a `SkeletonGraphic`, or any component of the object that has one. If unset, the nearest
    /// above.
    Handle<Component> skeleton;
    std::string boneName;  ///< If empty, its object's name.
    bool followRotation = true;

    void Describe(Fields& fields) override {
        fields("skeleton", skeleton)("boneName", boneName)("followRotation", followRotation);
    }

private:
    void LateUpdate() override;
};

}  // namespace engine
