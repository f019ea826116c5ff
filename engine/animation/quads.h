#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// Makes a mesh of quads, each given by four vertices that run clockwise.
inline void SetQuads(Mesh& mesh, std::vector<Vertex> vertices) {
    std::vector<uint32_t> indices;
    indices.reserve(vertices.size() / 4 * 6);
    for (uint32_t at = 0; at + 3 < vertices.size(); at += 4) {
        indices.insert(indices.end(), {at, at + 1, at + 2, at + 2, at + 3, at});
    }
    mesh.SetGeometry(std::move(vertices), std::move(indices));
}

}  // namespace engine
