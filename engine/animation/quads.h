#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// The triangles of quads that are each given by four vertices running clockwise.
inline std::vector<uint32_t> QuadIndices(size_t vertexCount) {
    std::vector<uint32_t> indices;
    indices.reserve(vertexCount / 4 * 6);
    for (uint32_t at = 0; at + 3 < vertexCount; at += 4) {
        indices.insert(indices.end(), {at, at + 1, at + 2, at + 2, at + 3, at});
    }
    return indices;
}

inline void SetQuads(Mesh& mesh, std::vector<Vertex> vertices) {
    std::vector<uint32_t> indices = QuadIndices(vertices.size());
    mesh.SetGeometry(std::move(vertices), std::move(indices));
}

}  // namespace engine
