/*
 * Draws a sprite together with its reflection along one axis or both. PopulateSprite chooses by
 * image type: simple and sliced sprites get their mesh from the methods here, tiles are passed on
 * with the mirrored axes, and filled sprites go to the base class. MirroredAxes() steers the
 * sizes, positions and texture coordinates for each axis, so these have to agree with it.
 */
#include "src/ui/graphics/mirror_image.h"

namespace GameHost {

using engine::ImageType;
using engine::Vec2;
using engine::Vec4;

ENGINE_COMPONENT(MirrorImage);

void MirrorImage::Describe(engine::Fields& fields) {
    Image::Describe(fields);
    fields("m_mirrorType", m_mirrorType);
}

void MirrorImage::SetNativeSize() {
    if (!ActiveSprite()) return;
    Image::SetNativeSize();
    // The base class sets the plain size first; each mirrored axis then doubles it. A 100 by 50
    // sprite mirrored horizontally becomes 200 by 50.
    GetUIRect().SetSizeDelta(GetUIRect().SizeDelta() * (Vec2(MirroredAxes()) + 1.f));
}

void MirrorImage::PopulateSprite(engine::VertexList& mesh, const engine::Sprite& sprite) {
    switch (Type()) {
        case ImageType::Simple: return GenerateSimpleSprite(mesh, PreservesAspect());
        case ImageType::Sliced:
            return sprite.HasBorder() ? GenerateSlicedSprite(mesh) : GenerateSimpleSprite(mesh, false);
        case ImageType::Tiled: return AddTiles(mesh, Slice(sprite.border), MirroredAxes());
        case ImageType::Filled: return Image::PopulateSprite(mesh, sprite);
    }
}

void MirrorImage::GenerateSimpleSprite(engine::VertexList& vh, bool lPreserveAspect) const {
    const engine::Rect rect = DrawingRect(lPreserveAspect);
    const Vec4 uv = ActiveSprite()->OuterUv();
    const Vec2 mirrored(MirroredAxes());
    // A point of the rectangle, in halves of it. Along a mirrored axis the texture turns back in the middle.
    const auto add = [&](std::initializer_list<Vec2> points, std::initializer_list<uint32_t> triangles) {
        for (Vec2 halves : points) {
            // At 0, 1 and 2 halves a mirrored axis reads the sprite at 0, 1 and 0, a plain one at
            // 0, 0.5 and 1.
            const Vec2 across = glm::mix(halves / 2.f, 1.f - glm::abs(halves - 1.f), mirrored);
            vh.AddVertex(rect.Min() + rect.Size() * halves / 2.f, GetColor(),
                         glm::mix(Vec2(uv.x, uv.y), Vec2(uv.z, uv.w), across));
        }
        vh.indices.insert(vh.indices.end(), triangles);
    };

    // The first quad ends in the middle (1) of a mirrored axis and at the far edge (2) of a plain
    // one. The cases below reuse its vertices 0 to 3 by number, so the mesh must be empty
    // beforehand.
    const Vec2 end = 2.f - mirrored;
    add({{0, 0}, {0, end.y}, end, {end.x, 0}}, {0, 1, 2, 2, 3, 0});
    switch (m_mirrorType) {
        case MirrorType::Horizontal: return add({{2, 0}, {2, 2}}, {3, 2, 5, 5, 4, 3});
        case MirrorType::Vertical: return add({{0, 2}, {2, 2}}, {1, 4, 5, 5, 2, 1});
        case MirrorType::Quarter:
            // Vertices 4 to 8 run counter-clockwise from the bottom right corner to the top left
            // one; vertex 2 is the centre that all four quarters share.
            return add({{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}},
                       {3, 2, 5, 5, 4, 3, 6, 5, 2, 2, 7, 6, 7, 2, 1, 1, 8, 7});
    }
}

void MirrorImage::GenerateSlicedSprite(engine::VertexList& vh) const {
    Vec4 border = ActiveSprite()->border;
    for (int axis : {0, 1}) {
        // The far border is the near one reversed, so it takes the near one's width before
        // slicing.
        if (MirroredAxes()[axis]) border[axis + 2] = border[axis];
    }
    Slices slices = Slice(border);
    // On both axes, mirrored or not, the far border is as wide as the near one.
    slices.positions[2] = slices.positions[3] - (slices.positions[1] - slices.positions[0]);
    for (int axis : {0, 1}) {
        if (!MirroredAxes()[axis]) continue;
        // The coordinates run edge, border, border, edge, so the middle part stretches a single
        // line of the sprite.
        slices.uvs[2][axis] = slices.uvs[1][axis];
        slices.uvs[3][axis] = slices.uvs[0][axis];
    }
    AddSlices(vh, slices);
}

}  // namespace GameHost
