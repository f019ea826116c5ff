/*
 * Builds, combines and edits triangle meshes, and records what has changed since the GPU was last
 * given them. A mesh either owns its vertices or, when `write_` is set, knows only their count and
 * has a callback produce them. `SetGeometry` makes it the first kind and marks it as replaced,
 * while `EditVertices` and `MarkWritten` widen one span of changed vertices, which is empty while
 * its ends are equal. The bounds are worked out on demand and kept until the vertices change.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine {

Ref<Mesh> Mesh::FromTriangles(const std::vector<Vec3>& positions, std::vector<uint32_t> indices,
                              const std::optional<std::vector<Vec2>>& uv) {
    if (uv && uv->size() != positions.size())
        throw Error("{} texture coordinates for {} vertices", uv->size(), positions.size());
    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = positions[i];
        if (uv) vertices[i].uv = vertices[i].uv1 = (*uv)[i];
    }
    Ref<Mesh> mesh = New<Mesh>();
    mesh->SetGeometry(std::move(vertices), std::move(indices));
    // Comes after `SetGeometry`, which has checked the indices that this follows and made the one
    // sub-mesh that spans them all.
    mesh->SmoothNormals(mesh->subMeshes_.front());
    return mesh;
}

Ref<Mesh> Mesh::Combine(std::span<const Piece> pieces, bool mergeSubMeshes) {
    constexpr uint32_t kUnused = UINT32_MAX;
    // Its lists are filled directly, without `SetGeometry`: a new mesh already counts as replaced
    // and has no bounds to drop.
    Ref<Mesh> combined = New<Mesh>();
    Mesh& to = *combined;

    for (const Piece& piece : pieces) {
        if (!piece.mesh) throw Error("a mesh to combine is missing");
        const Mesh& from = *piece.mesh;
        // The cast makes a negative sub-mesh a huge number, so one test covers both ends.
        if (size_t(piece.subMesh) >= from.subMeshes_.size()) {
            throw Error("the mesh \"{}\" has no sub-mesh {}", from.name, piece.subMesh);
        }
        const IndexRange range = from.subMeshes_[size_t(piece.subMesh)];
        // The inverse transpose keeps normals upright on their faces under uneven scale: where x
        // is doubled, a normal's x is halved before it is made unit length again.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(piece.matrix)));
        const int firstBone = int(to.bindPoses.size());
        const size_t firstIndex = to.indices_.size();

        // Only the vertices that the sub-mesh uses are taken, in their own order.
        std::vector<uint32_t> places(from.vertices_.size(), kUnused);
        const auto indices = std::span(from.indices_).subspan(range.first, range.count);
        // The 0 only marks a vertex as used; the loop below puts its new place there. If vertices
        // 2 and 5 are used and 10 are combined already, 2 becomes 10 and 5 becomes 11.
        for (uint32_t index : indices) places[index] = 0;
        for (size_t i = 0; i < places.size(); ++i) {
            if (places[i] == kUnused) continue;
            places[i] = uint32_t(to.vertices_.size());
            Vertex& vertex = to.vertices_.emplace_back(from.vertices_[i]);
            vertex.position = TransformPoint(piece.matrix, vertex.position);
            vertex.normal = Normalized(normalMatrix * vertex.normal);
            // A vertex without weights gets empty ones, so that the weights stay in step with the
            // vertices across pieces.
            BoneWeights& weights =
                to.boneWeights.emplace_back(i < from.boneWeights.size() ? from.boneWeights[i] : BoneWeights());
            // Bones move up by those combined before: bone 1 after 20 others becomes 21. One
            // without a bind pose becomes -1, lest it point at a bone of another piece.
            for (int& bone : weights.bones) bone = size_t(bone) < from.bindPoses.size() ? bone + firstBone : -1;
        }
        for (uint32_t index : indices) to.indices_.push_back(places[index]);
        // A matrix that mirrors turns the faces inside out; swapping two corners of each of this
        // piece's triangles keeps the front winding clockwise.
        if (glm::determinant(piece.matrix) < 0) {
            for (size_t i = firstIndex; i + 2 < to.indices_.size(); i += 3)
                std::swap(to.indices_[i], to.indices_[i + 1]);
        }
        to.subMeshes_.push_back({uint32_t(firstIndex), range.count});

        for (size_t bone = 0; bone < from.bindPoses.size(); ++bone) {
            // The vertices have been moved by the piece's matrix, so its inverse must take them
            // back before the old bind pose applies.
            to.bindPoses.push_back(from.bindPoses[bone] * glm::inverse(piece.matrix));
            to.boneNames.push_back(bone < from.boneNames.size() ? from.boneNames[bone] : "");
        }
    }
    if (to.bindPoses.empty()) to.boneWeights.clear();
    if (mergeSubMeshes) to.subMeshes_ = {{0, uint32_t(to.indices_.size())}};
    return combined;
}

Ref<Mesh> Mesh::Copy() const {
    if (write_) throw Error("the mesh \"{}\" is kept only where it is drawn, and cannot be copied", name);
    Ref<Mesh> copy = New<Mesh>();
    copy->name = name;
    copy->SetGeometry(vertices_, indices_, subMeshes_);
    // `SetGeometry` does not touch the skin or `normalsUnread`, so these are copied one by one.
    copy->boneWeights = boneWeights;
    copy->bindPoses = bindPoses;
    copy->boneNames = boneNames;
    copy->normalsUnread = normalsUnread;
    return copy;
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<IndexRange> subMeshes) {
    // All checks come before the first member changes, so a throw leaves the mesh as it was.
    for (uint32_t index : indices) {
        if (index >= vertices.size()) throw Error("index {} in a mesh of {} vertices", index, vertices.size());
    }
    for (IndexRange range : subMeshes) {
        if (size_t(range.first) + range.count > indices.size()) throw Error("a sub-mesh reaches beyond the indices");
    }
    if (subMeshes.empty()) subMeshes.push_back({0, uint32_t(indices.size())});
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    subMeshes_ = std::move(subMeshes);
    write_ = nullptr;
    writtenCount_ = 0;
    bounds_.reset();
    replaced_ = true;
    editedBegin_ = editedEnd_ = 0;
}

void Mesh::SetWrittenGeometry(size_t vertexCount, std::vector<uint32_t> indices, VertexWriter write, bool packed) {
    // Resets what the mesh had, the bounds and the edited span included. The new indices cannot go
    // through `SetGeometry`, which would hold them against an empty list of vertices. A bad index
    // below thus leaves the mesh empty.
    SetGeometry({}, {});
    for (uint32_t index : indices) {
        if (index >= vertexCount) throw Error("index {} in a mesh of {} vertices", index, vertexCount);
    }
    subMeshes_ = {{0, uint32_t(indices.size())}};
    indices_ = std::move(indices);
    writtenCount_ = vertexCount;
    writtenPacked_ = packed;
    write_ = std::move(write);
}

void Mesh::MarkWritten(size_t first, size_t count) {
    // Subtracts rather than adds, since `first + count` could overflow: in a mesh of 10, a `first`
    // of 8 allows a `count` of up to 2.
    if (!write_ || first > writtenCount_ || count > writtenCount_ - first) {
        throw Error("{} vertices from {} to write in a mesh of {}", count, first, VertexCount());
    }
    if (count == 0) return;
    // There is one span, not a list: in a fresh mesh, marking 3 vertices from 2 and then 2 from 20
    // gives 2 to 22, with those between.
    editedBegin_ = editedBegin_ == editedEnd_ ? first : std::min(editedBegin_, first);
    editedEnd_ = std::max(editedEnd_, first + count);
}

std::span<Vertex> Mesh::EditVertices(size_t first, size_t count) {
    if (write_) throw Error("the vertices of a mesh that is written where it is drawn cannot be edited");
    if (first > vertices_.size() || count > vertices_.size() - first) {
        throw Error("{} vertices from {} in a mesh of {}", count, first, vertices_.size());
    }
    editedBegin_ = editedBegin_ == editedEnd_ ? first : std::min(editedBegin_, first);
    editedEnd_ = std::max(editedEnd_, first + count);
    // The bounds are dropped as the span is handed out, not as it is written to, so writing
    // through it after a call of `GetBounds` leaves them stale.
    bounds_.reset();
    return std::span(vertices_).subspan(first, count);
}

void Mesh::SmoothNormals(IndexRange subMesh) {
    const std::span<Vertex> vertices = EditVertices();
    // Rounds down to whole triangles, so that `i + k` below stays inside the span.
    const auto indices = std::span(indices_).subspan(subMesh.first, subMesh.count / 3 * 3);
    for (uint32_t index : indices) vertices[index].normal = Vec3(0);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t k) -> Vertex& { return vertices[indices[i + k]]; };
        const auto edge = [&](size_t k) { return Normalized(corner(k).position - corner(0).position); };
        // The edges have unit length, so a face counts by the sine of its angle at the first
        // corner, not by its area.
        const Vec3 face = glm::cross(edge(1), edge(2));
        for (size_t k = 0; k < 3; ++k) corner(k).normal += face;
    }
    for (uint32_t index : indices) vertices[index].normal = Normalized(vertices[index].normal);
}

Bounds Mesh::GetBounds() const {
    // This is also the way out for a mesh with a writer, whose vertices are not here to measure.
    if (vertices_.empty()) return {};
    if (!bounds_) {
        bounds_ = {vertices_[0].position, vertices_[0].position};
        for (const Vertex& vertex : vertices_) bounds_->Include(vertex.position);
    }
    return *bounds_;
}

}  // namespace engine
