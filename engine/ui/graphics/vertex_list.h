#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// The triangles of one graphic, in its rectangle's space.
struct VertexList final : Object {
    /// From `firstIndex` on, triangles are drawn with this texture and, if it is set, this material.
    struct Section {
        uint32_t firstIndex;
        Ref<Texture> texture;
        Ref<Material> material;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Section> sections;  ///< Before the first, the graphic's own texture and material count.

    void Clear() {
        vertices.clear();
        indices.clear();
        sections.clear();
    }
    void BeginSection(Ref<Texture> texture, Ref<Material> material = nullptr) {
        sections.push_back({uint32_t(indices.size()), std::move(texture), std::move(material)});
    }
    void AddVertex(Vec2 position, Color color, Vec2 uv) { vertices.push_back({Vec3(position, 0), color, uv}); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// The two triangles of the last four vertices.
    void CloseQuad() {
        const auto first = uint32_t(vertices.size() - 4);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
    /// Lower left, upper left, upper right, lower right.
    void AddQuad(Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
        AddVertex(min, color, uvMin);
        AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
        AddVertex(max, color, uvMax);
        AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
        CloseQuad();
    }
};

}  // namespace engine
