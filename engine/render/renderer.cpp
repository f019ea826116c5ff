/*
 * Turns a component into draw calls for one camera at a time. `Submit` drops cameras that do not
 * see the object's layer or its bounds, stores the distance in `distance_`, and calls the
 * subclass's `AddBatches`, which can build batches with `MakeBatch` and pass them to `Add`. `Add`
 * reads `distance_`, so it belongs inside that call. Beside this, `own_` records which entries of
 * `sharedMaterials` are already this renderer's own, so that they are not copied again.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(Renderer);

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

// Takes a reference into `sharedMaterials`, so the copy replaces the entry in place. Two entries
// with one material part ways: {A, A} becomes two copies, as A itself is not in `own_` when the
// second is looked at. The next call finds both copies there and changes nothing. Null entries
// stay null.
void Renderer::MakeOwn(Ref<Material>& material) {
    std::erase(own_, nullptr);
    if (!material || std::find(own_.begin(), own_.end(), material) != own_.end()) return;
    material = material->Copy();
    own_.emplace_back(material);
}

Material* Renderer::OwnMaterial() {
    // The built-in material is put in as a shared one first, so that `MakeOwn` copies it and the
    // caller does not change the one others draw with.
    if (!SharedMaterial()) SetSharedMaterial(&Material::BuiltIn(kDefaultShader));
    MakeOwn(sharedMaterials.front());
    return SharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& material : sharedMaterials) MakeOwn(material);
    return sharedMaterials;
}

void Renderer::SetOwnMaterial(Ref<Material> material) {
    // Drops an older record of the same material, so that `own_` holds it once, along with handles
    // whose material is gone.
    std::erase_if(own_, [&](const Handle<Material>& held) { return !held || held == material; });
    own_.emplace_back(material);
    SetSharedMaterial(std::move(material));
}

Bounds Renderer::WorldBounds() { return LocalBounds().Transformed(GetTransform().WorldMatrix()); }

void Renderer::Describe(Fields& fields) {
    fields("sharedMaterials", sharedMaterials)("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder);
    fields("lightmapIndex", lightmapIndex)("lightmapScaleOffset", lightmapScaleOffset);
}

Batch Renderer::MakeBatch(const Mesh& mesh, size_t index) const {
    Batch batch;
    batch.mesh = &mesh;
    batch.material = index < sharedMaterials.size() ? sharedMaterials[index].Get() : nullptr;
    if (!batch.material) batch.material = &Material::BuiltIn(kDefaultShader);
    batch.matrix = GetTransform().WorldMatrix();
    const std::vector<LightmapSlot>& lightmaps = Lighting::Get().lightmaps;
    // The default of -1 becomes the largest `size_t`, so this one comparison turns away negative
    // indices as well as those past the end.
    if (size_t(lightmapIndex) < lightmaps.size()) batch.lightmap = lightmaps[size_t(lightmapIndex)].color.Get();
    batch.lightmapScaleOffset = lightmapScaleOffset;
    return batch;
}

void Renderer::Add(DrawList& list, const Batch& batch) const {
    const int queue = batch.material ? batch.material->RenderQueue() : Material::kTransparentQueue;
    list.Add({RenderSystem::Get().SortingLayer(sortingLayerName), sortingOrder, queue, distance_}, batch);
}

void Renderer::AddSubMeshes(DrawList& list, const Mesh& mesh) const {
    for (size_t i = 0; i < mesh.SubMeshes().size(); ++i) {
        Batch batch = MakeBatch(mesh, i);
        batch.range = mesh.SubMeshes()[i];
        Add(list, batch);
    }
}

void Renderer::Submit(DrawList& list) {
    const Camera* camera = list.GetCamera();
    // A camera that sees every layer has no need to look at the object, which is far in memory from its renderer.
    if (!camera || (camera->cullingMask != -1 && !camera->Sees(GetObject().Layer()))) return;
    const Bounds bounds = WorldBounds();
    if (!list.MaySee(bounds)) return;
    // Has to be set before `AddBatches`, since `Add` puts it into the sorting key.
    distance_ = list.DistanceTo(bounds.Center());
    AddBatches(list);
}

}  // namespace engine
