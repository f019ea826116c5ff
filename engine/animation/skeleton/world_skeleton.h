#pragma once

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a 2D skeleton in its object's x-y plane. Its present pose is the mesh of the object's `MeshFilter`. Without a
/// material of its own it uses that of its data.
class WorldSkeleton final : public MeshRenderer, public SkeletonPlayer {
public:
    /// On a new root object, initialised.
    static WorldSkeleton& Create(Ref<SkeletonData> data);

    Color color;

    void Describe(Fields& fields) override;

private:
    void OnAttached() override;
    void Awake() override { Initialize(false); }
    void OnEnable() override;
    void OnPosed() override;
    void AddBatches(DrawList& list) override;

    Ref<Mesh> mesh_;
};

}  // namespace engine
