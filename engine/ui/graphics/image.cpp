/*
 * Builds the meshes of sprites and plain textures: stretched, cut in nine, tiled or partly filled.
 * The image type and the active sprite choose the way, and each helper works out positions in the
 * rectangle and texture coordinates side by side. The image also notes the texture it was built
 * for, because that can change without a setter being called; a mismatch makes the mesh stale.
 */
#include "engine/ui/graphics/image.h"

#include <cmath>

namespace engine {
namespace {

// A tiny tile on a huge rectangle is stretched rather than repeated without end.
constexpr float kMaxTilesAlongAxis = 128;

Vec2 Low(Vec4 corners) { return {corners.x, corners.y}; }
Vec2 High(Vec4 corners) { return {corners.z, corners.w}; }

/// One column or row of a tiled image.
struct Span {
    float from, to, uvFrom, uvTo;
    bool isTile = false, isOdd = false;
    float uvFlippedFrom = 0, uvFlippedTo = 0;
};

}  // namespace

ENGINE_COMPONENT(Image);
ENGINE_COMPONENT(RawImage);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    // Not "type", which in a template names the component's class.
    fields("sprite", sprite_)("imageType", type_)("preserveAspect", preserveAspect_)("fillCenter", fillCenter_);
    fields("fillMethod", fillMethod_)("fillAmount", fillAmount_)("fillOrigin", fillOrigin_)("fillClockwise",
                                                                                            fillClockwise_);
    // `fields` is handed the member itself, past the clamp in `SetFillAmount`.
    fillAmount_ = std::clamp(fillAmount_, 0.f, 1.f);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    Change(sprite_, std::move(sprite));
    SetLayoutDirty();
}

float Image::PixelsPerUnit() const {
    const Sprite* sprite = ActiveSprite();
    // A sprite of 200 pixels to the unit gives 2, so 64 of its pixels cover 32 UI units. The
    // result is above 0 in every case, so callers can divide by it.
    return sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit / 100 : 1;
}

void Image::SetNativeSize() {
    if (!ActiveSprite()) return;
    UIRect& rect = GetUIRect();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(ActiveSprite()->GetRect().Size() / PixelsPerUnit());
}

const Texture* Image::MainTexture() const { return ActiveSprite() ? ActiveSprite()->GetTexture() : nullptr; }

LayoutSizes Image::GetLayoutSizes(int axis) {
    const Sprite* sprite = ActiveSprite();
    if (!sprite) return {0, 0};
    // These two types can stretch or repeat their middle, so they ask only for their borders: 10
    // and 20 pixels come to 30 units at one pixel to the unit. The others ask for the whole
    // sprite.
    const bool stretches = type_ == ImageType::Sliced || type_ == ImageType::Tiled;
    return {
        0, (stretches ? Low(sprite->border) + High(sprite->border) : sprite->GetRect().Size())[axis] / PixelsPerUnit()};
}

void Image::PopulateMesh(VertexList& mesh) {
    // Noted even when it is null and nothing is drawn; `IsMeshStale` then notices when the texture
    // arrives.
    builtFor_ = MainTexture();
    if (const Sprite* sprite = ActiveSprite()) {
        // Its atlas has not come.
        if (builtFor_) PopulateSprite(mesh, *sprite);
    } else if (type_ == ImageType::Filled) {
        AddFill(mesh, {0, 0, 1, 1});
    } else {
        Graphic::PopulateMesh(mesh);
    }
}

void Image::PopulateSprite(VertexList& mesh, const Sprite& sprite) {
    if (type_ == ImageType::Filled) return AddFill(mesh, sprite.OuterUv());
    if (type_ == ImageType::Tiled) return AddTiles(mesh, Slice(sprite.border));
    // A sliced sprite without borders goes on to the single quad below, which keeps the aspect
    // only for the simple type.
    if (type_ == ImageType::Sliced && sprite.HasBorder()) return AddSlices(mesh, Slice(sprite.border));
    const Rect rect = DrawingRect(preserveAspect_ && type_ == ImageType::Simple);
    mesh.AddQuad(rect.Min(), rect.Max(), GetColor(), Low(sprite.OuterUv()), High(sprite.OuterUv()));
}

Rect Image::DrawingRect(bool preserveAspect) const {
    const Rect rect = GetUIRect().GetRect();
    const Vec2 pixels = ActiveSprite() ? ActiveSprite()->GetRect().Size() : Vec2(0);
    if (!preserveAspect || pixels.x <= 0 || pixels.y <= 0) return rect;
    // A sprite of 100 by 50 in a rectangle of 200 by 200 is scaled by min(2, 4) = 2 to 200 by 100.
    // The 100 left over in height is split by the pivot: at 0.5, 50 lies below.
    const Vec2 size = pixels * std::min(rect.width / pixels.x, rect.height / pixels.y);
    const Vec2 min = rect.Min() + (rect.Size() - size) * GetUIRect().Pivot();
    return Rect::FromCorners(min, min + size);
}

Image::Slices Image::Slice(Vec4 border) const {
    const Rect rect = GetUIRect().GetRect();
    Vec2 near = Low(border) / PixelsPerUnit(), far = High(border) / PixelsPerUnit();
    for (int axis : {0, 1}) {
        const float both = near[axis] + far[axis];
        // Borders of 30 and 30 in a width of 40 are each scaled by 40/60 to 20, which leaves no
        // middle. Passing over a sum of 0 also keeps it out of the division.
        if (both <= 0 || both <= rect.Size()[axis]) continue;
        near[axis] *= rect.Size()[axis] / both;
        far[axis] *= rect.Size()[axis] / both;
    }
    const Vec4 outer = ActiveSprite()->OuterUv(), inner = ActiveSprite()->InnerUv();
    return {{rect.Min(), rect.Min() + near, rect.Max() - far, rect.Max()},
            {Low(outer), Low(inner), High(inner), High(outer)}};
}

void Image::AddSlices(VertexList& mesh, const Slices& slices) const {
    // Takes x from one line and y from another, so four lines give the 16 corners of the nine
    // quads.
    const auto at = [](const std::array<Vec2, 4>& lines, size_t x, size_t y) { return Vec2(lines[x].x, lines[y].y); };
    for (size_t x = 0; x < 3; ++x) {
        for (size_t y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            mesh.AddQuad(at(slices.positions, x, y), at(slices.positions, x + 1, y + 1), GetColor(),
                         at(slices.uvs, x, y), at(slices.uvs, x + 1, y + 1));
        }
    }
}

void Image::AddTiles(VertexList& mesh, const Slices& slices, glm::bvec2 mirrored) const {
    const Sprite& sprite = *ActiveSprite();
    // One tile is the sprite without its borders, in UI units.
    const Vec2 tileSize = (sprite.GetRect().Size() - Low(sprite.border) - High(sprite.border)) / PixelsPerUnit();
    std::vector<Span> spans[2];
    for (int axis : {0, 1}) {
        const auto line = [&](size_t i) { return slices.positions[i][axis]; };
        const auto uv = [&](size_t i) { return slices.uvs[i][axis]; };
        const float room = line(2) - line(1);
        // A sprite with no middle gets one tile over the whole room. Otherwise a room of 12800
        // with tiles of 10 gets tiles of 100, which makes 128.
        const float tile = tileSize[axis] > 0 ? std::max(tileSize[axis], room / kMaxTilesAlongAxis) : room;
        if (line(1) > line(0)) spans[axis].push_back({line(0), line(1), uv(0), uv(1)});
        for (int i = 0; i < kMaxTilesAlongAxis && float(i) * tile < room; ++i) {
            const float from = line(1) + float(i) * tile, to = std::min(from + tile, line(2)),
                        part = (to - from) / tile;
            // The last tile is cut, not squeezed: a room of 25 with tiles of 10 ends in one of 5,
            // whose `part` of 0.5 stops halfway through the texture. The flipped pair runs back
            // from the far side by the same part.
            spans[axis].push_back({from, to, uv(1), std::lerp(uv(1), uv(2), part), true, mirrored[axis] && i % 2 == 1,
                                   uv(2), std::lerp(uv(2), uv(1), part)});
        }
        if (line(3) > line(2)) spans[axis].push_back({line(2), line(3), uv(2), uv(3)});
    }

    for (const Span& row : spans[1]) {
        for (const Span& column : spans[0]) {
            // Border pieces repeat along the edges too, but they are not flipped, and they stay
            // when the centre is left out.
            const bool isCenter = row.isTile && column.isTile;
            if (isCenter && !fillCenter_) continue;
            const auto uvs = [&](const Span& span) {
                return isCenter && span.isOdd ? Vec2(span.uvFlippedFrom, span.uvFlippedTo)
                                              : Vec2(span.uvFrom, span.uvTo);
            };
            const Vec2 u = uvs(column), v = uvs(row);
            mesh.AddQuad({column.from, row.from}, {column.to, row.to}, GetColor(), {u[0], v[0]}, {u[1], v[1]});
        }
    }
}

void Image::AddFill(VertexList& mesh, Vec4 uv) const {
    if (fillAmount_ <= 0) return;
    const Rect rect = DrawingRect(preserveAspect_);
    const auto position = [&](Vec2 fraction) { return rect.Min() + rect.Size() * fraction; };
    const auto coordinate = [&](Vec2 fraction) { return glm::mix(Low(uv), High(uv), fraction); };

    if (fillMethod_ != FillMethod::Radial360) {
        Vec2 from(0), to(1);
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // An amount of 0.3 covers 0 to 0.3 from origin 0, and 0.7 to 1 from any other. Positions
        // and texture coordinates are cut by the same fractions, so the picture is uncovered
        // rather than squeezed.
        fillOrigin_ == 0 ? to[axis] = fillAmount_ : from[axis] = 1 - fillAmount_;
        return mesh.AddQuad(position(from), position(to), GetColor(), coordinate(from), coordinate(to));
    }

    // A fan, with a point at every corner and side that the sweep passes.
    const auto add = [&](Vec2 fraction) { mesh.AddVertex(position(fraction), GetColor(), coordinate(fraction)); };
    add(Vec2(0.5f));
    const float sweep = fillAmount_ * 360;
    // Goes one step past the last full 45 degrees, and `turned` holds that step to the sweep. An
    // amount of 0.3 sweeps 108 degrees, with points at 0, 45, 90 and 108.
    for (uint32_t step = 0; float(step) * 45 < sweep + 45; ++step) {
        const float turned = std::min(float(step) * 45, sweep);
        // Origin 0 points down, at -90 degrees, and each further one turns 90 counterclockwise.
        // The mask wraps other values, so 4 acts as 0.
        const float angle = glm::radians(float(fillOrigin_ & 3) * 90 - 90 + (fillClockwise_ ? -turned : turned));
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger part pushes the point from the circle out to the square: 45
        // degrees gives (1, 1), the upper right corner.
        add(0.5f + direction / std::max(std::abs(direction.x), std::abs(direction.y)) / 2.f);
        // The centre is vertex 0 and the point of `step` is vertex `step + 1`, which holds only
        // because the list was empty before the fan.
        if (step > 0) mesh.AddTriangle(0, step, step + 1);
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture)("uvRect", uvRect_);
}

void RawImage::PopulateMesh(VertexList& mesh) {
    const Rect rect = GetUIRect().GetRect();
    // The mesh holds only coordinates, so `texture` can be swapped without a rebuild.
    mesh.AddQuad(rect.Min(), rect.Max(), GetColor(), uvRect_.Min(), uvRect_.Max());
}

}  // namespace engine
