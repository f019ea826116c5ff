#pragma once

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Draws a 2D skeleton on a canvas, with its origin at the rectangle's pivot. The rectangle only takes the pointers.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    static constexpr float kPixelsPerUnit = 100;

    /// On a new object, initialised. `parent` and `material` may be null.
    static SkeletonGraphic& Create(Ref<SkeletonData> data, Transform* parent, Ref<Material> material);

    float UnitLength() const override { return kPixelsPerUnit; }
    const Texture* MainTexture() const override { return Data() ? Data()->GetTexture() : nullptr; }
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnPosed() override { SetVerticesDirty(); }
    void PopulateMesh(VertexList& mesh) override;
};

}  // namespace engine
