#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

namespace gl {
class Device;
struct MeshCopy;
}  // namespace gl

struct Vertex {
    Vec3 position{0};
    Color color;
    Vec2 uv{0};
    Vec2 uv1{0};  ///< For the lightmap, or whatever a shader makes of it.
    Vec3 normal{0, 0, -1};
};

struct BoneWeights {
    std::array<int, 4> bones{};  ///< The heaviest first.
    Vec4 weights{0};
};

/// A run of a mesh's indices.
struct IndexRange {
    uint32_t first = 0, count = 0;
};

/// Triangles in memory; a front face winds clockwise. What has changed goes to the GPU when it is next drawn.
class Mesh final : public Asset {
public:
    /// One input of `Combine`.
    struct Piece {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Mat4 matrix{1};
    };

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// With smooth normals. Throws `Error` for a bad index, and unless `uv` has one for each position.
    static Ref<Mesh> FromTriangles(const std::vector<Vec3>& positions, std::vector<uint32_t> indices,
                                   const std::optional<std::vector<Vec2>>& uv);
    /// One sub-mesh for each piece, or one in all. Each piece's bones follow those of the piece before it, even where
    /// both are of one mesh. Throws `Error` for a missing mesh or sub-mesh.
    static Ref<Mesh> Combine(std::span<const Piece> pieces, bool mergeSubMeshes);
    Ref<Mesh> Copy() const;

    /// Without `subMeshes` all indices are one. Throws `Error` for an index or a range that is out of bounds.
    void SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
                     std::vector<IndexRange> subMeshes = {});
    void Clear() { SetGeometry({}, {}); }

    /// Fills `to`, the vertices from `first` on, in the GPU's copy; `whole` when that is all of them and all must be
    /// written, else only those that changed since they were last written.
    using VertexWriter = std::function<void(std::span<Vertex> to, size_t first, bool whole)>;
    /// Makes it a mesh of `vertexCount` vertices that are kept only where they are drawn from: each draw has `write`
    /// fill the span that `MarkWritten` named since the last, or all of them once the geometry or the GPU is new.
    /// `Vertices()` is then empty. For large meshes made again from other data, as a canvas's from its graphics'.
    void SetWrittenGeometry(size_t vertexCount, std::vector<uint32_t> indices, VertexWriter write);
    /// Vertices that `write` is to fill before the next draw.
    void MarkWritten(size_t first, size_t count);
    size_t VertexCount() const { return write_ ? writtenCount_ : vertices_.size(); }

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<IndexRange>& SubMeshes() const { return subMeshes_; }
    /// Vertices to change in place, at once. Only the span of those edited since the last draw is sent again.
    std::span<Vertex> EditVertices(size_t first, size_t count);
    std::span<Vertex> EditVertices() { return EditVertices(0, vertices_.size()); }

    /// Gives the vertices of a sub-mesh the mean normal of the faces around them.
    void SmoothNormals(IndexRange subMesh);
    Bounds GetBounds() const;

    // The skin, if it has one.
    std::vector<BoneWeights> boneWeights;  ///< One for each vertex.
    std::vector<Mat4> bindPoses;           ///< One for each bone: from the mesh's space to the bone's.
    std::vector<std::string> boneNames;

private:
    friend class gl::Device;

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<IndexRange> subMeshes_;
    VertexWriter write_;
    size_t writtenCount_ = 0;
    mutable std::optional<Bounds> bounds_;
    mutable bool replaced_ = true;
    mutable size_t editedBegin_ = 0, editedEnd_ = 0;
    mutable std::shared_ptr<gl::MeshCopy> copy_;
};

}  // namespace engine
