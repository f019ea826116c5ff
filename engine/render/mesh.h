#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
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

/// A vertex as the GPU is given it where no normal is read: the colour in 8 bits a channel, from 0 to 1, and no
/// normal, which shaders then take to be (0, 0, -1). 32 bytes, against a `Vertex`'s 56.
struct PackedVertex {
    Vec3 position{0};
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    Vec2 uv{0};
    Vec2 uv1{0};

    /// The nearest of the 256 steps; what is below 0, and NaN, is 0.
    static uint8_t Channel(float value) {
        return uint8_t(std::lround((value > 0 ? value < 1 ? value : 1 : 0) * 255.f));
    }
    /// Whether `color` is kept as it is.
    static bool Fits(Color color) {
        const auto exact = [](float value) { return float(Channel(value)) / 255.f == value; };
        return exact(color.r) && exact(color.g) && exact(color.b) && exact(color.a);
    }
    void SetColor(Color c) { color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
    void Set(const Vertex& vertex) {
        position = vertex.position;
        SetColor(vertex.color);
        uv = vertex.uv;
        uv1 = vertex.uv1;
    }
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

    /// Vertices in the GPU's copy, of the kind that the mesh was given.
    using WrittenVertices = std::variant<std::span<PackedVertex>, std::span<Vertex>>;
    /// Fills `to`, the vertices from `first` on, in the GPU's copy; `whole` when that is all of them and all must be
    /// written, else only those that changed since they were last written.
    using VertexWriter = std::function<void(WrittenVertices to, size_t first, bool whole)>;
    /// Makes it a mesh of `vertexCount` vertices that are kept only where they are drawn from: each draw has `write`
    /// fill the span that `MarkWritten` named since the last, or all of them once the geometry or the GPU is new.
    /// `Vertices()` is then empty. For large meshes made again from other data, as a canvas's from its graphics'.
    /// They are `PackedVertex`es if `packed`.
    void SetWrittenGeometry(size_t vertexCount, std::vector<uint32_t> indices, VertexWriter write, bool packed);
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
    /// Set where no shader that draws it reads normals: the GPU is then given `PackedVertex`es, as long as every
    /// colour fits them exactly.
    bool normalsUnread = false;

private:
    friend class gl::Device;

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<IndexRange> subMeshes_;
    VertexWriter write_;
    size_t writtenCount_ = 0;
    bool writtenPacked_ = false;
    mutable std::optional<Bounds> bounds_;
    mutable bool replaced_ = true;
    mutable size_t editedBegin_ = 0, editedEnd_ = 0;
    mutable std::shared_ptr<gl::MeshCopy> copy_;
};

}  // namespace engine
