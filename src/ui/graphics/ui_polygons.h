#pragma once

#include "engine/ui/graphics/graphic.h"

namespace GameHost {

/// A polygon whose corners lie at distances of their own from its centre: a radar chart.
class UIPolygons final : public engine::Graphic {
public:
    using Corners = std::array<engine::Vec2, 4>;

    static constexpr int kMaxSides = 10'000;

    // A change of these shows at the next rebuild.
    bool fill = true;  ///< Without it the quads have no area.
    int sides = 3;
    float rotation = 0;  ///< At 0 the first corner points left.
    /// For each corner a fraction of the radius, and one more, which is taken to be the first again.
    std::vector<float> VerticesDistances{0, 0, 0};

    /// A regular one.
    void DrawPolygon(int _sides);
    void DrawPolygon(const std::vector<float>& datas);

    /// The vertices of one quad, in the graphic's colour.
    std::array<engine::Vertex, 4> SetVertexs(const Corners& vertices, const Corners& uvs) const;

    engine::Texture* GetTexture() const { return m_Texture.Get(); }
    void SetTexture(engine::Ref<engine::Texture> texture) { Change(m_Texture, std::move(texture)); }

    const engine::Texture* MainTexture() const override { return m_Texture.Get(); }
    void Describe(engine::Fields& fields) override;

private:
    void PopulateMesh(engine::VertexList& mesh) override;

    engine::Ref<engine::Texture> m_Texture;
};

}  // namespace GameHost
