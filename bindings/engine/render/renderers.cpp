/*
 * Registers meshes, the filter that holds one, and the family of renderers that draw. For an
 * ordinary mesh a script builds a Mesh, puts it in a MeshFilter, and a MeshRenderer on the same
 * object draws it with the materials it inherits from Renderer. Members with a "shared" name reach
 * objects that others may use too, while `mesh`, `material` and `materials` switch to private
 * copies on first read. Mesh data is handed out as fresh lists, so editing such a list does not
 * edit the mesh.
 */
#include "bindings/bindings.h"
#include "bindings/engine/render/vertex_column.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

using namespace engine;

namespace {

// The vertex member is a template argument and not a parameter, so that `&Column<&Vertex::uv>` is
// a plain function of one mesh and can be bound as a property getter. Exposing another vertex
// member takes one more registration and no new function.
template <auto member>
auto Column(const Mesh& mesh) {
    // Builds a new vector on each call by walking the vertices in order, so entry i belongs to
    // vertex i, the numbering that the triangle indices use. A mesh without vertices gives an
    // empty list. Since each read of the property costs a full pass, a script loop should read it
    // once into a local.
    return ColumnOf<member>(mesh.Vertices());
}

}  // namespace

BINDINGS(lua) {
    // The lists have getters and no setters, so a script changes geometry by making a new mesh
    // with the factory. A quad takes 4 positions and 6 indices for its two triangles; each index
    // must be 0 to 3, and `uv`, if given, must have 4 entries. The `triangles` lambda has a
    // deduced return type, which drops any reference and so returns the indices by value. The two
    // counts are converted from the container's unsigned size to int.
    lua.Class<Mesh, Asset>("Mesh",
                           "Triangles, whose front faces wind clockwise; a change reaches the screen when it is next "
                           "drawn. The lists below are plain tables, copies.")
        .Factory(
            &Mesh::FromTriangles, {"vertices", "triangles", "uv"},
            "A mesh of one sub-mesh from positions (`Vec3`), vertex indices three a triangle (from 0) and, if given, a "
            "`Vec2` for each position; with smooth normals. A bad index, or `uv` of another length, is an error.")
        .Property("vertices", &Column<&Vertex::position>, "Each vertex's position, a `Vec3`.")
        .Property("uv", &Column<&Vertex::uv>, "Each vertex's texture coordinates, a `Vec2`.")
        .Property(
            "triangles", [](Mesh& mesh) { return mesh.Indices(); }, "Vertex indices, three a triangle, counted from 0.")
        .Property(
            "vertexCount", [](Mesh& mesh) { return int(mesh.Vertices().size()); }, "How many vertices it has.")
        .Property(
            "subMeshCount", [](Mesh& mesh) { return int(mesh.SubMeshes().size()); },
            "How many sub-meshes it has, each drawn with its own material.")
        .Property("bounds", &Mesh::GetBounds, "The box around its vertices, in its own space.");

    // Reading `mesh` is not a passive look: it can copy the whole mesh and detach this filter from
    // later changes to the shared one. Code that wants just to inspect the geometry should read
    // `sharedMesh`.
    lua.Class<MeshFilter, Component>("MeshFilter", "Holds the mesh that a `MeshRenderer` on the same object draws.")
        .Field("sharedMesh", &MeshFilter::sharedMesh,
               "The mesh it holds, which may be shared with others; nil for none.")
        .Property("mesh", &MeshFilter::OwnMesh, &MeshFilter::SetOwnMesh,
                  "Its own mesh: reading it first replaces the shared one by a copy that is this filter's alone, once "
                  "(an empty mesh if it had none). Setting it sets the mesh.");

    // Base of the four renderer classes registered below, which inherit these members. Reading
    // `material` or `materials` has a side effect, the switch to own copies, so use the shared
    // members to look without copying or to change a material for every user of it. `materials`
    // goes through a lambda that returns by value, so replacing an entry in the returned list does
    // not reach the renderer, whereas `sharedMaterials` is bound as a field and does. The default
    // `lightmapScaleOffset` of (1, 1, 0, 0) leaves the coordinates unchanged.
    lua.Class<Renderer, Component>("Renderer",
                                   "Draws its object for the cameras that see its layer, while it is enabled.")
        .Field("sharedMaterials", &Renderer::sharedMaterials,
               "Its materials, one for each sub-mesh, a host list (`ipairs` needs `list:ToTable()`); a change to one "
               "shows wherever it is used. A missing one draws with \"Sprites/Default\".")
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial,
                  "The first of `sharedMaterials`, or nil.")
        .Property("material", &Renderer::OwnMaterial, &Renderer::SetOwnMaterial,
                  "The first material, as this renderer's own: reading it first replaces the shared materials by "
                  "copies of its own, once. Setting it sets the first material.")
        .Property(
            "materials", [](Renderer& renderer) { return renderer.OwnMaterials(); },
            "Its materials as its own copies, made once as for `material`; a host list that is a copy, so that "
            "changing the renderer's list takes `sharedMaterials`.")
        .Field("sortingLayerName", &Renderer::sortingLayerName,
               "The sorting layer it is drawn in, among canvases too; \"Default\" by default, and an unknown name "
               "counts as \"Default\".")
        .Field("sortingOrder", &Renderer::sortingOrder,
               "Its order within its sorting layer: higher is drawn later; 0 by default.")
        .Field("lightmapIndex", &Renderer::lightmapIndex,
               "Its slot among the scene's lightmaps, from 0; -1 (the default), or a missing or empty slot, is lit by "
               "the lights.")
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset,
               "Scale (x, y) and offset (z, w) of its lightmap coordinates; (1, 1, 0, 0) by default.")
        .Property("bounds", &Renderer::WorldBounds, "The box around what it draws, in the world.");

    // Adds no members of its own: the geometry comes from the MeshFilter, and materials, sorting
    // and lightmap settings come from Renderer.
    lua.Class<MeshRenderer, Renderer>("MeshRenderer", "Draws the mesh of the `MeshFilter` on its object.");

    // Holds its mesh itself, so it needs no MeshFilter. The order of `bones` carries meaning, as
    // entry i is paired with bind pose i: a mesh with 20 bind poses wants 20 entries, and swapping
    // two of them makes their vertices follow the wrong transforms.
    lua.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer",
                                             "Draws a mesh that follows bones. The vertices are moved by the host, not "
                                             "in the shader, so every shader and any number of bones will do.")
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, "The mesh it draws, with its skin; nil for none.")
        .Field("bones", &SkinnedMeshRenderer::bones,
               "The transforms of its bones, one for each bind pose, a host list (`ipairs` needs `list:ToTable()`); a "
               "vertex stays at rest for a bone that is missing.")
        .Field("lightProbeUsage", &SkinnedMeshRenderer::lightProbeUsage,
               "Kept, but there are no light probes: with any value it is lit by the scene's lighting.");

    // `size` has a getter and a setter because it falls back to the sprite's own size until a
    // script sets it. A sprite of 200 by 100 pixels at the default 100 pixels per unit therefore
    // reads as 2 by 1.
    lua.Class<SpriteRenderer, Renderer>("SpriteRenderer", "Draws a sprite in the world, with its pivot at the object.")
        .Field("sprite", &SpriteRenderer::sprite, "The sprite it draws; nil draws nothing.")
        .Field("color", &SpriteRenderer::color, "Multiplies the sprite's colours; white by default.")
        .Field("flipX", &SpriteRenderer::flipX, "Whether it is drawn mirrored left to right; false by default.")
        .Field("flipY", &SpriteRenderer::flipY, "Whether it is drawn upside down; false by default.")
        .Property("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize,
                  "Its size as drawn, in world units: the sprite's own until it is set. The sprite's border is not "
                  "stretched.");

    // Set `positionCount` before placing points, because SetPosition does not grow the line: with
    // a count of 3, indices 0 to 2 are accepted and 3 is an error. Points added by raising the
    // count sit at the origin until they are set, so fill them in before the line is next drawn.
    lua.Class<LineRenderer, Renderer>("LineRenderer", "Draws a ribbon through points, facing the camera.")
        .Property(
            "positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount,
            "How many points it has, 0 to 1,048,576; new points are at (0, 0, 0), and another number is an error.")
        .Method("GetPosition", &LineRenderer::GetPosition, {"index"},
                "A point, counted from 0; an index out of range is an error.")
        .Method("SetPosition", &LineRenderer::SetPosition, {"index", "position"},
                "Sets a point, counted from 0; an index out of range is an error.")
        .Field("useWorldSpace", &LineRenderer::useWorldSpace,
               "Whether the points are in the world, rather than in its object's space; true by default.")
        .Field("startWidth", &LineRenderer::startWidth, "Its width at the first point, in world units; 1 by default.")
        .Field("endWidth", &LineRenderer::endWidth, "Its width at the last point, in world units; 1 by default.")
        .Field("startColor", &LineRenderer::startColor, "Its colour at the first point; white by default.")
        .Field("endColor", &LineRenderer::endColor, "Its colour at the last point; white by default.");
}
