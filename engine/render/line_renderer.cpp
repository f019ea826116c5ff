/*
 * Turns a list of points into a flat ribbon of triangles, built anew for the camera each time the
 * line is drawn. The points are first brought to world space, and the bounds and the geometry both
 * start from that list, so the batch has an identity matrix. Width and colour blend by the
 * distance covered along the line, not by the number of the point.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > kMaxPositions) throw Error("a line cannot have {} points", count);
    positions.resize(size_t(count), Vec3(0));
}

void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= PositionCount()) throw Error("no point {} in a line of {}", index, PositionCount());
}

Vec3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions[size_t(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    CheckIndex(index);
    positions[size_t(index)] = position;
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> points = positions;
    if (!useWorldSpace) {
        for (Vec3& point : points) point = GetTransform().TransformPoint(point);
    }
    return points;
}

Bounds LineRenderer::LocalBounds() { return WorldBounds().Transformed(GetTransform().InverseWorldMatrix()); }

Bounds LineRenderer::WorldBounds() {
    const std::vector<Vec3> points = WorldPoints();
    if (points.empty()) return {GetTransform().Position(), GetTransform().Position()};
    Bounds bounds{points[0], points[0]};
    for (Vec3 point : points) bounds.Include(point);
    // Half the wider end is added on every axis, since the ribbon turns with the camera and its
    // sides may point anywhere.
    const float reach = std::max(std::abs(startWidth), std::abs(endWidth)) / 2;
    return {bounds.min - reach, bounds.max + reach};
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("positions", positions)("useWorldSpace", useWorldSpace);
    fields("startWidth", startWidth)("endWidth", endWidth)("startColor", startColor)("endColor", endColor);
}

void LineRenderer::AddBatches(DrawList& list) {
    std::vector<Vec3> points = WorldPoints();
    // Equal neighbours would make a segment without direction, and a line whose points all
    // coincide would divide by a length of 0 below.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return;
    std::vector<float> along{0};
    for (size_t i = 1; i < points.size(); ++i) along.push_back(along.back() + glm::distance(points[i - 1], points[i]));

    const Camera& camera = *list.GetCamera();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i];
        // At either end of the line one of the two differences is zero, so the sum below is the
        // direction of the one segment there, as long as `Normalized` keeps zero as zero.
        // Elsewhere it halves the bend.
        const Vec3 in = Normalized(point - points[i == 0 ? i : i - 1]);
        const Vec3 out = Normalized(points[i + 1 == points.size() ? i : i + 1] - point);
        const Vec3 sight =
            camera.orthographic ? camera.GetTransform().Forward() : point - camera.GetTransform().Position();
        const float t = along[i] / along.back();
        // Across both the line and the sight, half the width long: with widths 1 and 3, halfway
        // along has `t` 0.5 and width 2, so 1 to each side.
        const Vec3 side = Normalized(glm::cross(sight, in + out)) * glm::mix(startWidth, endWidth, t) / 2.f;
        const Color color = Color::FromVec4(glm::mix(startColor.ToVec4(), endColor.ToVec4(), t));
        vertices.push_back({point - side, color, {t, 0}, {t, 0}, -Normalized(sight)});
        vertices.push_back({point + side, color, {t, 1}, {t, 1}, -Normalized(sight)});
        // Each point adds two vertices, and each after the first adds two triangles back to the
        // one before: for `i` = 1 they are 0, 1, 3 and 3, 2, 0.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i + 1, 2 * i, 2 * i - 2});
    }
    if (!mesh_) mesh_ = New<Mesh>();
    mesh_->SetGeometry(std::move(vertices), std::move(indices));

    Batch batch = MakeBatch(*mesh_);
    batch.matrix = Mat4(1);
    Add(list, batch);
}

}  // namespace engine
