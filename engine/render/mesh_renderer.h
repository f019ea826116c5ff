#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Holds the mesh that a `MeshRenderer` on the same object draws.
class MeshFilter final : public Component {
public:
    Ref<Mesh> sharedMesh;

    /// First replaces the shared mesh by a copy that is this filter's alone, once; an empty one if it has none.
    Mesh& OwnMesh();
    void SetOwnMesh(Ref<Mesh> mesh);

    void Describe(Fields& fields) override { fields("sharedMesh", sharedMesh); }

private:
    bool IsOnePerObject() const override { return true; }

    Handle<Mesh> own_;
};

class MeshRenderer : public Renderer {
public:
    Bounds LocalBounds() override;

protected:
    void AddBatches(DrawList& list) override;
    bool IsOnePerObject() const override { return true; }

private:
    const Mesh* FilterMesh() const;
};

/// Draws a mesh that follows bones. The vertices are moved here, not in the shader, so that every shader and any number
/// of bones will do.
class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Mesh> sharedMesh;
    /// One for each bind pose. A vertex stays at rest for a bone that is missing.
    std::vector<Handle<Transform>> bones;
    /// A template that lists no `bones` gets those below this one that have the mesh's bone names.
    Handle<Transform> rootBone;
    int lightProbeUsage = 0;  ///< There are no light probes: with any value it is lit by the scene's lighting.

    Bounds LocalBounds() override;
    void Describe(Fields& fields) override;

private:
    void OnFieldsLoaded() override;
    void AddBatches(DrawList& list) override;
    void Pose();

    Ref<Mesh> posed_;
};

}  // namespace engine
