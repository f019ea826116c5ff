#pragma once

#include "engine/ui/graphics/image.h"

namespace GameHost {

/// Whether the sprite is the picture's left half, its lower half, or its lower left quarter.
enum class MirrorType { Horizontal, Vertical, Quarter };
ENGINE_ENUM(MirrorType, Horizontal, Vertical, Quarter)

/// Draws a symmetric picture from a part of it. A filled one draws as an ordinary image.
class MirrorImage final : public engine::Image {
public:
    MirrorType GetMirrorType() const { return m_mirrorType; }
    void SetMirrorType(MirrorType mirrorType) { Change(m_mirrorType, mirrorType); }

    void SetNativeSize() override;
    void Describe(engine::Fields& fields) override;

private:
    void PopulateSprite(engine::VertexList& mesh, const engine::Sprite& sprite) override;

    glm::bvec2 MirroredAxes() const {
        return {m_mirrorType != MirrorType::Vertical, m_mirrorType != MirrorType::Horizontal};
    }
    void GenerateSimpleSprite(engine::VertexList& vh, bool lPreserveAspect) const;
    void GenerateSlicedSprite(engine::VertexList& vh) const;

    MirrorType m_mirrorType = MirrorType::Horizontal;
};

}  // namespace GameHost
