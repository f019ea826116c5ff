#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;

/// One draw call. What it points at must last until the frame's end, as every `Object` does.
struct Batch {
    const Mesh* mesh = nullptr;
    std::optional<IndexRange> range;     ///< Absent for the whole mesh.
    const Material* material = nullptr;  ///< Null for that of "UI/Default".
    const Texture* texture = nullptr;    ///< In place of the material's "_MainTex".
    Mat4 matrix{1};                      ///< From the mesh's space to the world's, or to the overlay's pixels.
    Color tint;                          ///< Multiplies the vertex colours.
    /// In the mesh's space. Nothing is drawn outside the screen rectangle that encloses it, whatever the shader.
    std::optional<Rect> clip;
    bool depthTest = true;  ///< False draws it over what is there, whatever the material.
    /// Whether its vertices may be moved into the world and drawn in one call with the batches beside it in the order
    /// that are alike: for small meshes of their own, such as a sprite's.
    bool mergeable = false;
    const Texture* lightmap = nullptr;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
};

/// Where batches come in a picture: opaque queues before transparent ones, and then by these fields in turn.
struct SortKey {
    int sortingLayer = 0;  ///< See `RenderSystem::SortingLayer`.
    int sortingOrder = 0;
    int queue = Material::kTransparentQueue;
    float distance = 0;  ///< Opaque things are drawn from near to far, and transparent ones from far to near.
};

/// What one camera, or the overlay, is about to draw.
class DrawList {
public:
    struct Entry {
        SortKey key;
        Batch batch;
    };

    DrawList(const Camera* camera, Vec2 pixelSize);

    /// Null for the overlay, which is drawn over all cameras, in screen pixels and without depth.
    const Camera* GetCamera() const { return camera_; }
    const Mat4& ViewProjection() const { return viewProjection_; }
    /// How far a point is in front of the camera; 0 in the overlay.
    float DistanceTo(Vec3 world) const;
    /// False when a box in the world is surely out of view.
    bool MaySee(const Bounds& world) const;

    void Reserve(size_t batches) { entries_.reserve(batches); }
    /// Batches with equal keys are drawn in the order they were added.
    void Add(const SortKey& key, const Batch& batch);
    std::vector<const Entry*> Sorted() const;
    /// Sorts the batches, and makes each run of mergeable ones that are alike (material, texture, depth test and
    /// lightmap) one batch over a mesh of `meshes`, which it adds to as needed and which must outlive the drawing.
    /// What is drawn, and in what order, does not change. A batch added after it undoes it.
    void Merge(std::vector<Ref<Mesh>>& meshes);

private:
    const Camera* camera_;
    Mat4 view_{1}, viewProjection_{1};
    std::vector<Entry> entries_;
    std::deque<Entry> merged_;         ///< One for each run that `Merge` made one.
    std::vector<const Entry*> order_;  ///< After `Merge`, the order of drawing.
};

/// Something that draws: a renderer, or a canvas. It knows nothing of the graphics library.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Called for each camera and for the overlay, only in frames that are drawn: add what belongs in that one. It may
    /// build meshes, but must not call scripts.
    virtual void Submit(DrawList& list) = 0;
    /// Whether it adds nothing to the overlay, which then does not ask it; asked when it comes to be drawn.
    virtual bool IsWorldOnly() const { return false; }

protected:
    ~Drawable() { SetDrawn(false); }

    /// Whether `Submit` is called; for `OnEnable` and `OnDisable`.
    void SetDrawn(bool drawn);

private:
    uint64_t ticket_ = 0;
};

}  // namespace engine
