#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws a ribbon through points, facing the camera.
class LineRenderer final : public Renderer {
public:
    static constexpr int kMaxPositions = 1 << 20;

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 1, endWidth = 1;
    Color startColor, endColor;

    int PositionCount() const { return int(positions.size()); }
    // These throw `Error` out of range. Indices count from 0.
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);

    Bounds LocalBounds() override;
    Bounds WorldBounds() override;
    void Describe(Fields& fields) override;

private:
    void AddBatches(DrawList& list) override;
    std::vector<Vec3> WorldPoints() const;
    void CheckIndex(int index) const;

    Ref<Mesh> mesh_;
};

}  // namespace engine
