/*
 * Builds a mesh of quads for a text in the world and hands it to the draw list. A change of text,
 * colour or size marks the mesh as stale, and CurrentMesh rebuilds it when bounds or batches are
 * next asked for. Mesh and texture are replaced together, because the uv values fit the atlas they
 * were built with.
 */
#include "engine/text/world_label.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPointsPerUnit = 10;
// A camera can come near, so small plain text is rendered larger than its size says.
constexpr float kSmallestRaster = 48;

}  // namespace

ENGINE_COMPONENT(WorldLabel);
ENGINE_COMPONENT(TextMesh);
ENGINE_COMPONENT(RichText3D);

// The |= keeps an earlier change pending when an equal value is set.
void WorldLabel::SetColor(Color color) { stale_ |= std::exchange(color_, color) != color; }
void WorldLabel::SetSize(Vec2 size) { stale_ |= std::exchange(size_, size) != size; }

Bounds WorldLabel::LocalBounds() { return CurrentMesh().GetBounds(); }

void WorldLabel::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeText(fields);
    fields("color", color_)("size", size_);
}

void WorldLabel::AddBatches(DrawList& list) {
    const Mesh& mesh = CurrentMesh();
    if (mesh.Indices().empty()) return;
    Batch batch = MakeBatch(mesh);
    if (!SharedMaterial() && IsRich()) batch.material = FontMaterial();
    batch.texture = texture_.Get();
    batch.mergeable = true;
    Add(list, batch);
}

const Mesh& WorldLabel::CurrentMesh() {
    if (!std::exchange(stale_, false)) return *mesh_;

    Vec2 size = size_ * kPointsPerUnit;
    Vec2 corner = -size / 2.f;
    // The box becomes as wide as the text and shifts until the aligned point is at x = 0: with a
    // fraction of 0.5, a width of 40 starts at -20.
    if (size.x <= 0) {
        size.x = MeasureWidth(GetText());
        corner.x = -size.x * AnchorFractions(Style().alignment).x;
    }
    // Size 12 gives 4 and size 96 gives 1; the inner maximum keeps a size of 0 from dividing.
    const float pixelsPerPoint = std::max(kSmallestRaster / std::max(FontSize(), 1.f), 1.f);
    TextQuads quads = LayOut(GetText(), Rect::FromCorners(corner, corner + size)).BuildQuads(color_, pixelsPerPoint);

    for (Vertex& vertex : quads.vertices) vertex.position /= kPointsPerUnit;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < quads.vertices.size(); first += 4) {
        for (uint32_t step : {0, 1, 2, 2, 3, 0}) indices.push_back(first + step);
    }
    mesh_->SetGeometry(std::move(quads.vertices), std::move(indices));
    texture_ = quads.texture;
    return *mesh_;
}

}  // namespace engine
