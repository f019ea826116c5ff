#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// There is no sky box to take light from: `Skybox` lights like `Gradient`, and `Custom` like `Flat`.
enum class AmbientMode { Skybox = 0, Gradient = 1, Flat = 3, Custom = 4 };
ENGINE_ENUM(AmbientMode, Skybox, Gradient, Flat, Custom)

struct LightmapSlot {
    Ref<Texture> color, direction;
};

/// Shines along its object's z axis.
class Light final : public Component {
public:
    Color color;
    float intensity = 1;

    void Describe(Fields& fields) override { fields("color", color)("intensity", intensity); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The light of the scene, and the quality settings.
class Lighting : public Service<Lighting> {
public:
    static constexpr int kMaxLights = 4;

    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};  ///< The flat colour.
    Color ambientSkyColor{0.21f, 0.23f, 0.26f, 1};
    Color ambientEquatorColor{0.11f, 0.13f, 0.13f, 1};
    Color ambientGroundColor{0.05f, 0.04f, 0.04f, 1};
    /// By `Renderer::lightmapIndex`. A renderer whose slot is missing or empty is lit by the lights.
    std::vector<LightmapSlot> lightmaps;

    int pixelLightCount = kMaxLights;  ///< So many of the brightest lights shine.
    int skinWeights = 4;               ///< Bones to a vertex, from 1 to 4.

    /// Those that shine, the brightest first.
    std::vector<const Light*> ShiningLights() const;

private:
    friend class Light;

    std::vector<const Light*> lights_;
};

}  // namespace engine
