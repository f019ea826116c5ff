#include "bindings/bindings.h"
#include "bindings/engine/render/vertex_column.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

using namespace engine;

namespace {

template <auto member>
auto Column(const Mesh& mesh) {
    return ColumnOf<member>(mesh.Vertices());
}

}  // namespace

BINDINGS(lua) {
    lua.Class<Mesh, Asset>("Mesh")
        .Factory(&Mesh::FromTriangles, {"vertices", "triangles", "uv"})
        .Property("vertices", &Column<&Vertex::position>)
        .Property("uv", &Column<&Vertex::uv>)
        .Property("triangles", [](Mesh& mesh) { return mesh.Indices(); })
        .Property("vertexCount", [](Mesh& mesh) { return int(mesh.Vertices().size()); })
        .Property("subMeshCount", [](Mesh& mesh) { return int(mesh.SubMeshes().size()); })
        .Property("bounds", &Mesh::GetBounds);

    lua.Class<MeshFilter, Component>("MeshFilter")
        .Field("sharedMesh", &MeshFilter::sharedMesh)
        .Property("mesh", &MeshFilter::OwnMesh, &MeshFilter::SetOwnMesh);

    lua.Class<Renderer, Component>("Renderer")
        .Field("sharedMaterials", &Renderer::sharedMaterials)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("material", &Renderer::OwnMaterial, &Renderer::SetOwnMaterial)
        .Property("materials", [](Renderer& renderer) { return renderer.OwnMaterials(); })
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Property("bounds", &Renderer::WorldBounds);

    lua.Class<MeshRenderer, Renderer>("MeshRenderer");

    lua.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("lightProbeUsage", &SkinnedMeshRenderer::lightProbeUsage);

    lua.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Property("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize);

    lua.Class<LineRenderer, Renderer>("LineRenderer")
        .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
        .Method("GetPosition", &LineRenderer::GetPosition, {"index"})
        .Method("SetPosition", &LineRenderer::SetPosition, {"index", "position"})
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}
