#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws the particles of its object's `ParticleSystem` as squares that face the camera, the oldest first.
class ParticleRenderer final : public Renderer {
public:
    Bounds LocalBounds() override;
    Bounds WorldBounds() override;

private:
    void AddBatches(DrawList& list) override;
    bool IsOnePerObject() const override { return true; }

    Ref<Mesh> mesh_;
};

}  // namespace engine
