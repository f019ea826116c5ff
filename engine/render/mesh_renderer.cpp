/*
 * Brings the meshes of scene objects to the draw list: a plain one from the filter on the same
 * object, a skinned one after the bones have moved its vertices on the CPU. `Pose` fills a mesh of
 * the renderer's own, in the object's space, and leaves the shared one at rest. Only `LocalBounds`
 * poses, and `AddBatches` draws what it left, so the bounds must be asked for first, or an old
 * pose or nothing is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Skin(Vertex& vertex, const BoneWeights& weights, size_t weightCount, const std::vector<Mat4>& poses) {
    Mat4 blend(0);
    float total = 0;
    for (size_t i = 0; i < weightCount; ++i) {
        const float weight = weights.weights[int(i)];
        // The test also skips a NaN weight, and the cast makes bone -1, which `Mesh::Combine`
        // gives for a missing bind pose, too large to pass.
        if (!(weight > 0) || size_t(weights.bones[i]) >= poses.size()) continue;
        blend += poses[size_t(weights.bones[i])] * weight;
        total += weight;
    }
    if (total == 0) return;
    // Makes up for weights that do not add up to 1, as when the settings allow fewer bones: with
    // 0.5 and 0.3 read, the sum is divided by 0.8.
    vertex.position = TransformPoint(blend, vertex.position) / total;
    vertex.normal = Vec3(blend * Vec4(vertex.normal, 0));
}

}  // namespace

ENGINE_COMPONENT(MeshFilter);
ENGINE_COMPONENT(MeshRenderer);
ENGINE_COMPONENT(SkinnedMeshRenderer);

Mesh& MeshFilter::OwnMesh() {
    // `own_` remembers which mesh was made for this filter, so when another is put into
    // `sharedMesh`, the next call copies that one in turn.
    if (!sharedMesh || sharedMesh != own_) SetOwnMesh(sharedMesh ? sharedMesh->Copy() : New<Mesh>());
    return *sharedMesh;
}

void MeshFilter::SetOwnMesh(Ref<Mesh> mesh) { own_ = sharedMesh = std::move(mesh); }

const Mesh* MeshRenderer::FilterMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.Get() : nullptr;
}

Bounds MeshRenderer::LocalBounds() {
    const Mesh* mesh = FilterMesh();
    return mesh ? mesh->GetBounds() : Bounds();
}

void MeshRenderer::AddBatches(DrawList& list) {
    if (const Mesh* mesh = FilterMesh()) AddSubMeshes(list, *mesh);
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sharedMesh", sharedMesh)("bones", bones)("rootBone", rootBone)("lightProbeUsage", lightProbeUsage);
}

void SkinnedMeshRenderer::OnFieldsLoaded() {
    // Listed bones win. Otherwise they are found by name in the order of `boneNames`, which must
    // match the bind poses; a name that is not found keeps its place as null.
    if (!bones.empty() || !rootBone || !sharedMesh) return;
    for (const std::string& name : sharedMesh->boneNames) {
        SceneObject* bone = rootBone->GetObject().Walk(true, [&](SceneObject& object) { return object.name == name; });
        bones.emplace_back(bone ? &bone->GetTransform() : nullptr);
    }
}

Bounds SkinnedMeshRenderer::LocalBounds() {
    Pose();
    return posed_ ? posed_->GetBounds() : Bounds();
}

void SkinnedMeshRenderer::AddBatches(DrawList& list) {
    if (posed_) AddSubMeshes(list, *posed_);
}

void SkinnedMeshRenderer::Pose() {
    if (!sharedMesh) {
        posed_ = nullptr;
        return;
    }
    const Mesh& mesh = *sharedMesh;
    const Mat4 toLocal = GetTransform().InverseWorldMatrix();
    std::vector<Mat4> poses(mesh.bindPoses.size(), Mat4(1));
    for (size_t i = 0; i < std::min(poses.size(), bones.size()); ++i) {
        // Read from the right: from the mesh's space to the bone's at rest, to the world where the
        // bone is now, and back to this object's space. A missing bone keeps the identity.
        if (bones[i]) poses[i] = toLocal * bones[i]->WorldMatrix() * mesh.bindPoses[i];
    }

    // `Skin` indexes the four weights of a vertex with this, so the setting must not exceed them.
    const auto weightCount = size_t(std::clamp(Lighting::Get().skinWeights, 1, 4));
    // Starts from the rest pose each time, so that one pose does not build on the last.
    std::vector<Vertex> vertices = mesh.Vertices();
    for (size_t i = 0; i < std::min(vertices.size(), mesh.boneWeights.size()); ++i) {
        Skin(vertices[i], mesh.boneWeights[i], weightCount, poses);
    }
    if (!posed_) posed_ = New<Mesh>();
    posed_->SetGeometry(std::move(vertices), mesh.Indices(), mesh.SubMeshes());
}

}  // namespace engine
