/*
 * Draws a sprite as a mesh of up to nine cells, whose corners keep their size when the sprite is
 * stretched. `AddBatches` lays four grid points along the diagonal from the first corner to the
 * last, and `BuildCells` makes quads between them. Each point holds a position in x and y and its
 * texture coordinates in z and w.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using Grid = std::array<Vec4, 4>;

/// A quad for each of the nine cells that has an area, so that a sprite without a border has four vertices.
void BuildCells(const Grid& grid, Mesh& mesh) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Columns take x and rows take y from the same four points. Without a border the outer
            // columns and rows have no extent and one quad is left; with all nine there are 36
            // vertices.
            if (grid[column].x == grid[column + 1].x || grid[row].y == grid[row + 1].y) continue;
            const auto at = uint32_t(vertices.size());
            for (auto [x, y] : {std::pair(column, row), {column, row + 1}, {column + 1, row + 1}, {column + 1, row}}) {
                Vertex& vertex = vertices.emplace_back();
                vertex.position = {grid[x].x, grid[y].y, 0};
                vertex.uv = vertex.uv1 = {grid[x].z, grid[y].w};
            }
            indices.insert(indices.end(), {at, at + 1, at + 2, at + 2, at + 3, at});
        }
    }
    mesh.SetGeometry(std::move(vertices), std::move(indices));
}

}  // namespace

ENGINE_COMPONENT(SpriteRenderer);

Vec2 SpriteRenderer::Size() const {
    // A size that was set wins over the sprite's own, where 200 x 100 pixels at 100 per unit make
    // 2 x 1.
    if (size_) return *size_;
    return sprite ? sprite->GetRect().Size() / sprite->pixelsPerUnit : Vec2(0);
}

Vec2 SpriteRenderer::Place(Vec2 fromCorner, Vec2 size) const {
    // Puts the pivot at the origin and mirrors around it. With a size of 2 x 1 and a pivot in the
    // middle, the corner (0, 0) lands on (-1, -0.5), or with `flipX` on (1, -0.5). Callers check
    // `sprite` first.
    return (fromCorner - sprite->pivot * size) * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
}

Bounds SpriteRenderer::LocalBounds() {
    if (!sprite) return {};
    const Vec2 size = Size();
    const Vec3 a(Place(Vec2(0), size), 0), b(Place(size, size), 0);
    // A flip swaps the corners, so the smaller and the larger are sorted out here.
    return {glm::min(a, b), glm::max(a, b)};
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY)("size", size_);
}

void SpriteRenderer::AddBatches(DrawList& list) {
    const Texture* texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture) return;

    const Vec2 size = Size();
    const Vec4 outer = sprite->OuterUv();
    const Vec4 first(Place(Vec2(0), size), outer.x, outer.y), last(Place(size, size), outer.z, outer.w);
    // Without a border, the lines inside meet those outside.
    Grid grid{first, first, last, last};
    if (sprite->HasBorder()) {
        const Vec4 inner = sprite->InnerUv(), border = sprite->border / sprite->pixelsPerUnit;
        const Vec2 low(border.x, border.y), high(border.z, border.w);
        // Borders that are together wider than the sprite is drawn shrink to meet.
        const Vec2 fit = glm::min(Vec2(1), size / glm::max(low + high, 1e-6f));
        // Borders of 0.6 on both sides of a width of 0.9 give a fit of 0.9 / 1.2 = 0.75, so both
        // shrink to 0.45. The texture coordinates are not scaled: the corners are squeezed, not
        // cut.
        grid[1] = Vec4(Place(low * fit, size), inner.x, inner.y);
        grid[2] = Vec4(Place(size - high * fit, size), inner.z, inner.w);
    }
    if (!mesh_) mesh_ = New<Mesh>();
    // Compares with the last grid while storing the new one. Matrix and tint travel in the batch,
    // so moving or colouring the sprite does not rebuild the mesh.
    if (grid != std::exchange(grid_, grid)) BuildCells(grid, *mesh_);

    Batch batch = MakeBatch(*mesh_);
    batch.texture = texture;
    batch.tint = color;
    batch.mergeable = true;
    Add(list, batch);
}

}  // namespace engine
