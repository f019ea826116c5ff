#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// One member of every vertex, which is how scripts read meshes.
template <auto member>
auto ColumnOf(const std::vector<Vertex>& vertices) {
    std::vector<std::remove_cvref_t<decltype(Vertex().*member)>> column;
    for (const Vertex& vertex : vertices) column.push_back(vertex.*member);
    return column;
}

}  // namespace engine
