#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An area of the x-y plane. It stops nothing and no ray hits it; a trigger reports the others that overlap it.
class Collider2D : public Component {
public:
    /// A turned rectangle in the world.
    struct Area {
        Vec2 center{0}, halfSize{0};
        float radians = 0;
    };

    bool isTrigger = false;
    Vec2 offset{0};

    virtual Area WorldArea() const = 0;
    void Describe(Fields& fields) override { fields("isTrigger", isTrigger)("offset", offset); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1};

    Area WorldArea() const override;
    void Describe(Fields& fields) override;
};

}  // namespace engine
