/*
 * Puts a SkeletonPlayer on a canvas: each new pose marks the vertices dirty through OnPosed, and
 * PopulateMesh rebuilds them from the pose in the graphic's colour.
 */
#include "engine/animation/skeleton/skeleton_graphic.h"

#include "engine/animation/quads.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(SkeletonGraphic);

SkeletonGraphic& SkeletonGraphic::Create(Ref<SkeletonData> data, Transform* parent, Ref<Material> material) {
    SceneObject& object = SceneObject::Create(data->name, parent);
    if (parent) object.SetLayer(parent->GetObject().Layer());
    auto& graphic = object.AddComponent<SkeletonGraphic>();
    graphic.material = std::move(material);
    graphic.skeletonData = std::move(data);
    // The data is set after AddComponent, so the skeleton is built here, whatever Awake has done.
    graphic.Initialize(true);
    return graphic;
}

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribePlayer(fields);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    Initialize(false);
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    Animations::Get().Add(*this);
}

void SkeletonGraphic::PopulateMesh(VertexList& mesh) {
    mesh.vertices = Quads(GetColor());
    // Needs the vertices in place: two images give 8 of them and so 12 indices.
    mesh.indices = QuadIndices(mesh.vertices.size());
}

}  // namespace engine
