#pragma once

#include "engine/ui/graphics/graphic.h"

namespace GameHost {

enum class GradientType { TowColor, ThreeColor };
ENGINE_ENUM(GradientType, TowColor, ThreeColor)

/// Colours each quad of a graphic from its upper two corners to its lower two, whatever order the graphic lists them
/// in. A change of a field shows at the graphic's next rebuild.
class Gradient final : public engine::MeshModifier {
public:
    GradientType m_GradientType = GradientType::TowColor;
    engine::Color m_TopColor, m_MiddleColor, m_BottomColor{0, 0, 0, 1};
    /// Multiplies the sum of an upper and a lower corner to give a middle one, so only 0.5 lies between them.
    float m_ColorOffset = 0.5f;

    void ModifyMesh(engine::VertexList& mesh) override;
    void Describe(engine::Fields& fields) override;
};

/// Moves a label's characters apart. One that is no further right than its line's first begins a new line.
class TextSpacing final : public engine::MeshModifier {
public:
    float spacing_x = 0, spacing_y = 0;

    void ModifyMesh(engine::VertexList& mesh) override;
    void Describe(engine::Fields& fields) override { fields("spacing_x", spacing_x)("spacing_y", spacing_y); }
};

}  // namespace GameHost
