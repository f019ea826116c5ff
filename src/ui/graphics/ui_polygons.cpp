/*
 * Builds the polygon as a run of quads around the centre, with each corner pushed out by its own
 * factor. Both DrawPolygon overloads just store data and mark the vertices dirty; PopulateMesh
 * does the geometry later and first brings `sides` and `VerticesDistances` into agreement, since
 * both are public and can be changed separately.
 */
#include "src/ui/graphics/ui_polygons.h"

namespace GameHost {

using engine::Vec2;

ENGINE_COMPONENT(UIPolygons);

void UIPolygons::Describe(engine::Fields& fields) {
    Graphic::Describe(fields);
    fields("m_Texture", m_Texture)("fill", fill)("sides", sides)("rotation", rotation);
    fields("VerticesDistances", VerticesDistances);
}

void UIPolygons::DrawPolygon(int _sides) {
    sides = _sides;
    // An empty list never has the size that PopulateMesh expects, so the rebuild fills it with 1
    // for every corner.
    VerticesDistances.clear();
    SetVerticesDirty();
}

void UIPolygons::DrawPolygon(const std::vector<float>& datas) {
    sides = int(datas.size());
    VerticesDistances = datas;
    VerticesDistances.push_back(datas.empty() ? 0 : datas.front());
    SetVerticesDirty();
}

std::array<engine::Vertex, 4> UIPolygons::SetVertexs(const Corners& vertices, const Corners& uvs) const {
    std::array<engine::Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {engine::Vec3(vertices[i], 0), GetColor(), uvs[i]};
    return quad;
}

void UIPolygons::PopulateMesh(engine::VertexList& mesh) {
    if (sides <= 0) return;
    if (sides > kMaxSides) throw engine::Error("{} sides are more than {}", sides, kMaxSides);
    if (VerticesDistances.size() != size_t(sides) + 1) VerticesDistances.assign(size_t(sides) + 1, 1);
    // The last pass of the loop comes back to the first corner's angle, and the outline closes
    // only if the distances match too.
    VerticesDistances.back() = VerticesDistances.front();

    const engine::UIRect& rect = GetUIRect();
    // A pivot x of 0.5 in a rectangle of 200 by 100 gives a radius of 50.
    const float radius = rect.Pivot().x * std::min(rect.Size().x, rect.Size().y);
    Vec2 previous(0);
    // One pass more than there are sides: the first only leads from the centre to corner 0 and
    // covers no area.
    for (int i = 0; i <= sides; ++i) {
        const float angle = glm::radians(360.f / float(sides) * float(i) + rotation);
        const Vec2 outer = -Vec2(std::cos(angle), std::sin(angle)) * radius * VerticesDistances[size_t(i)];
        const auto quad = SetVertexs({previous, outer, fill ? Vec2(0) : outer, fill ? Vec2(0) : previous},
                                     {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)});
        mesh.vertices.insert(mesh.vertices.end(), quad.begin(), quad.end());
        mesh.CloseQuad();
        previous = outer;
    }
}

}  // namespace GameHost
