#pragma once

#include "engine/animation/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace GameHost {

/// Draws the particles of its object's system as UI quads, so that they sort and are masked with the rest, and steps
/// that system in unscaled time. Without one it disables itself.
class UIParticleSystem final : public engine::Graphic {
public:
    engine::Ref<engine::Texture> particleTexture;
    engine::Ref<engine::Sprite> particleSprite;  ///< Counts only without a texture.

    /// Takes the drawing over from the system's renderer. Returns whether there is a system.
    bool Initialize();

    const engine::Texture* MainTexture() const override;
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void PopulateMesh(engine::VertexList& mesh) override;

    engine::Handle<engine::ParticleSystem> _particleSystem;
};

}  // namespace GameHost
