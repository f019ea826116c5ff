/*
 * Draws a particle system as canvas geometry, one quad per particle, rebuilt after each simulation
 * step. Awake binds the system through Initialize, which also puts the material named here on its
 * renderer; Update then steps the simulation and marks the vertices dirty, and PopulateMesh turns
 * the resulting particles into quads. The texture takes precedence over the sprite both in
 * MainTexture and in the choice of default UVs, and these two must agree or the quads would sample
 * the wrong area.
 */
#include "src/ui/graphics/ui_particle_system.h"

#include "engine/animation/particles/particle_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace GameHost {

using engine::Vec2;
using engine::Vec4;

namespace {

constexpr const char* kHidden = "UI/Particles/Hidden";
const engine::BuiltInShader kShader(kHidden, "src/ui/shaders/hidden.shader");

}  // namespace

ENGINE_COMPONENT(UIParticleSystem);

void UIParticleSystem::Describe(engine::Fields& fields) {
    Graphic::Describe(fields);
    fields("particleTexture", particleTexture)("particleSprite", particleSprite);
}

const engine::Texture* UIParticleSystem::MainTexture() const {
    return particleTexture ? particleTexture.Get() : particleSprite ? particleSprite->GetTexture() : nullptr;
}

void UIParticleSystem::Awake() {
    raycastTarget = false;
    if (!Initialize()) SetEnabled(false);
}

bool UIParticleSystem::Initialize() {
    // The handle stays empty until a system is found, so a failed call leaves the next one to do
    // the first-time setup.
    const bool isFirst = !_particleSystem;
    if (isFirst) _particleSystem = GetComponent<engine::ParticleSystem>();
    if (!_particleSystem) return false;

    auto& renderer = GetObject().GetOrAddComponent<engine::ParticleRenderer>();
    const engine::Material* shared = renderer.SharedMaterial();
    // This has to precede SetSharedMaterial below, since the texture is read from the material
    // which that call replaces. Later calls skip it and so keep a texture that was assigned in the
    // meantime.
    if (isFirst && shared && shared->HasProperty("_MainTex")) particleTexture = shared->MainTexture();
    if (isFirst) _particleSystem->scalingMode = engine::ParticleScaling::Local;
    if (isFirst || !shared) renderer.SetSharedMaterial(&engine::Material::BuiltIn(kHidden));
    return true;
}

void UIParticleSystem::Update() {
    if (_particleSystem) _particleSystem->Simulate(engine::Time::unscaledDeltaTime);
    SetVerticesDirty();
}

void UIParticleSystem::PopulateMesh(engine::VertexList& mesh) {
    if (!_particleSystem || !GetObject().IsActiveInHierarchy()) return;
    const engine::ParticleSystem& system = *_particleSystem;
    const bool inWorld = system.simulationSpace == engine::ParticleSpace::World;
    const engine::Mat4 toLocal = inWorld ? GetTransform().InverseWorldMatrix() : engine::Mat4(1);
    const engine::Canvas* canvas = system.scalingMode == engine::ParticleScaling::Shape ? GetCanvas() : nullptr;
    // Initialize selects Local scaling, for which the divisor is 1. Under Shape scaling with a
    // root scale factor of 2, a particle at x 100 gets its quad centred at x 50.
    const float scale = canvas ? canvas->Root().scaleFactor : 1;
    const Vec4 _uv = !particleTexture && particleSprite ? particleSprite->OuterUv() : Vec4(0, 0, 1, 1);

    for (const engine::Particle& particle : system.Particles()) {
        const Vec2 center = Vec2(engine::TransformPoint(toLocal, particle.position)) / scale;
        const float angle = -glm::radians(particle.rotation);
        // Half the quad's extents, with `up` being `right` turned by 90 degrees. Size 10 at angle
        // 0 gives right (5, 0) and up (0, 5), so the corners lie 5 units from the centre along
        // both axes.
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (particle.size / 2), up(-right.y, right.x);
        const Vec4 uv = system.textureSheet.enabled ? system.textureSheet.FrameAt(particle.Progress()) : _uv;
        mesh.AddVertex(center - right - up, particle.color, {uv.x, uv.y});
        mesh.AddVertex(center - right + up, particle.color, {uv.x, uv.w});
        mesh.AddVertex(center + right + up, particle.color, {uv.z, uv.w});
        mesh.AddVertex(center + right - up, particle.color, {uv.z, uv.y});
        mesh.CloseQuad();
    }
}

}  // namespace GameHost
