/*
 * Keeps a mesh in step with a SkeletonPlayer's pose: OnPosed refills it and hands it to the
 * MeshFilter that OnAttached provides, and AddBatches draws it with the data's texture.
 */
#include "engine/animation/skeleton/world_skeleton.h"

#include "engine/animation/quads.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(WorldSkeleton);

WorldSkeleton& WorldSkeleton::Create(Ref<SkeletonData> data) {
    auto& skeleton = SceneObject::Create(data->name).AddComponent<WorldSkeleton>();
    skeleton.skeletonData = std::move(data);
    skeleton.Initialize(true);
    return skeleton;
}

void WorldSkeleton::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    DescribePlayer(fields("color", color));
}

void WorldSkeleton::OnAttached() { GetObject().GetOrAddComponent<MeshFilter>(); }

void WorldSkeleton::OnEnable() {
    MeshRenderer::OnEnable();
    Animations::Get().Add(*this);
}

void WorldSkeleton::OnPosed() {
    if (!mesh_) mesh_ = New<Mesh>();
    // The object's own color stays out of the vertices and goes on the batch as a tint, so
    // changing it needs no new mesh.
    SetQuads(*mesh_, Quads(Color()));
    if (auto* filter = GetComponent<MeshFilter>()) filter->SetOwnMesh(mesh_);
}

void WorldSkeleton::AddBatches(DrawList& list) {
    if (!mesh_ || !Data() || !Data()->GetTexture()) return;
    Batch batch = MakeBatch(*mesh_);
    if (!SharedMaterial() && Data()->GetMaterial()) batch.material = Data()->GetMaterial();
    batch.texture = Data()->GetTexture();
    batch.tint = color;
    Add(list, batch);
}

}  // namespace engine
