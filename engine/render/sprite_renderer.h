#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite in the world, with its pivot at the object.
class SpriteRenderer final : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color;
    bool flipX = false, flipY = false;

    /// As drawn, in units: the sprite's own until it is set. The sprite's border is not stretched.
    Vec2 Size() const;
    void SetSize(Vec2 size) { size_ = size; }

    Bounds LocalBounds() override;
    void Describe(Fields& fields) override;

private:
    void AddBatches(DrawList& list) override;
    bool IsOnePerObject() const override { return true; }
    /// From the unflipped lower left corner of a sprite drawn at that size to the object's space.
    Vec2 Place(Vec2 fromCorner, Vec2 size) const;

    std::optional<Vec2> size_;
    Ref<Mesh> mesh_;
    std::array<Vec4, 4> grid_{};  ///< What `mesh_` was built from: x, y, u and v of each line.
};

}  // namespace engine
