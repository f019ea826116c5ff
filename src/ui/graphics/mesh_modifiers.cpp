#include "src/ui/graphics/mesh_modifiers.h"

#include <algorithm>
#include <array>

namespace GameHost {

using engine::Vertex;

ENGINE_COMPONENT(Gradient);
ENGINE_COMPONENT(TextSpacing);

void Gradient::Describe(engine::Fields& fields) {
    fields("m_GradientType", m_GradientType)("m_ColorOffset", m_ColorOffset);
    fields("m_TopColor", m_TopColor)("m_MiddleColor", m_MiddleColor)("m_BottomColor", m_BottomColor);
}

namespace {

/// Which of a quad's corners are its top left, top right, bottom right and bottom left, by where they lie: a label
/// lists its characters' corners so, but an image starts at the bottom left.
std::array<uint32_t, 4> ByPosition(const Vertex* quad) {
    std::array<uint32_t, 4> corners{0, 1, 2, 3};
    const auto at = [quad](uint32_t corner) { return quad[corner].position; };
    std::stable_sort(corners.begin(), corners.end(), [&](uint32_t a, uint32_t b) { return at(a).y > at(b).y; });
    if (at(corners[0]).x > at(corners[1]).x) std::swap(corners[0], corners[1]);
    if (at(corners[2]).x < at(corners[3]).x) std::swap(corners[2], corners[3]);
    return corners;
}

}  // namespace

void Gradient::ModifyMesh(engine::VertexList& mesh) {
    if (!IsActiveAndEnabled()) return;
    const bool threeColors = m_GradientType == GradientType::ThreeColor;
    const std::vector<Vertex> iVertices = std::exchange(mesh.vertices, {});
    const std::vector<uint32_t> indices = std::exchange(mesh.indices, {});
    const auto whole = uint32_t(iVertices.size() / 4 * 4);

    const auto add = [&](Vertex vertex, engine::Color color) {
        vertex.color = color;
        mesh.vertices.push_back(vertex);
    };
    const auto middle = [&](const Vertex& upper, Vertex lower) {
        lower.position = (upper.position + lower.position) * m_ColorOffset;
        lower.uv = (upper.uv + lower.uv) * m_ColorOffset;
        return lower;
    };
    std::vector<uint32_t> slots(whole);  ///< Where each corner went within its quad.
    for (uint32_t first = 0; first < whole; first += 4) {
        const std::array<uint32_t, 4> corners = ByPosition(&iVertices[first]);
        for (uint32_t slot = 0; slot < 4; ++slot) slots[first + corners[slot]] = slot;
        const auto quad = [&](uint32_t slot) -> const Vertex& { return iVertices[first + corners[slot]]; };
        const auto j = uint32_t(mesh.vertices.size());
        add(quad(0), m_TopColor);
        add(quad(1), m_TopColor);
        if (threeColors) add(middle(quad(1), quad(2)), m_MiddleColor);
        if (threeColors) add(middle(quad(0), quad(3)), m_MiddleColor);
        add(quad(2), m_BottomColor);
        add(quad(3), m_BottomColor);
        mesh.indices.insert(mesh.indices.end(), {j, j + 1, j + 2, j + 2, j + 3, j});
        if (threeColors) mesh.indices.insert(mesh.indices.end(), {j + 3, j + 2, j + 4, j + 4, j + 5, j + 3});
    }

    // What is beyond the last whole quad stays as it is, with the triangles that use it.
    const auto moved = [&](uint32_t index) {
        if (index >= whole) return threeColors ? index + whole / 2 : index;
        const uint32_t slot = slots[index];
        return threeColors ? index / 4 * 6 + slot + (slot < 2 ? 0 : 2) : index / 4 * 4 + slot;
    };
    mesh.vertices.insert(mesh.vertices.end(), iVertices.begin() + whole, iVertices.end());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < whole) continue;
        mesh.AddTriangle(moved(indices[i]), moved(indices[i + 1]), moved(indices[i + 2]));
    }
    for (engine::VertexList::Section& section : mesh.sections) {
        section.firstIndex = std::min(section.firstIndex * (threeColors ? 2 : 1), uint32_t(mesh.indices.size()));
    }
}

void TextSpacing::ModifyMesh(engine::VertexList& mesh) {
    if (!IsActiveAndEnabled() || (spacing_x == 0 && spacing_y == 0)) return;
    const std::vector<Vertex> unmoved = mesh.vertices;
    float lineStart = 0, previousLeft = 0;
    std::optional<float> blankStartY;
    int line = -1, column = 0;
    // Two triangles to a character.
    for (size_t first = 0; first + 6 <= mesh.indices.size(); first += 6) {
        const auto corners = std::span(mesh.indices).subspan(first, 6);
        engine::Vec3 low = unmoved.at(corners[0]).position, high = low;
        for (uint32_t corner : corners) {
            low = glm::min(low, unmoved.at(corner).position);
            high = glm::max(high, unmoved.at(corner).position);
        }
        // Mark-up takes no room, so what follows it at a line's start is no further right, yet on the same line.
        const bool besideBlank = blankStartY && high.y >= *blankStartY;
        // A line starts where the pen goes back: left of the last line's start, or of the character before. A line
        // that starts further right than the last (a wider first letter's bearing, or centred text) is caught so.
        const bool wentBack = low.x <= lineStart || low.x < previousLeft;
        previousLeft = low.x;
        if (line < 0 || (wentBack && !besideBlank)) {
            ++line;
            lineStart = low.x;
            blankStartY = low == high ? std::optional(low.y) : std::nullopt;
            column = 0;
        } else {
            ++column;
        }
        const engine::Vec3 shift(float(column) * spacing_x, -float(line) * spacing_y, 0);
        for (uint32_t corner : corners) mesh.vertices[corner].position = unmoved[corner].position + shift;
    }
}

}  // namespace GameHost
