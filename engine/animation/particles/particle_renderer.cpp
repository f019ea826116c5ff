/*
 * Builds one mesh of camera-facing squares from the particles of the system on the same object.
 * `AddBatches` fills it anew each time, with vertices already in world space. The bounds come from
 * the same particles, matrix and scale, so they follow what is drawn. Without particles nothing is
 * drawn, and the bounds shrink to the object's position.
 */
#include "engine/animation/particles/particle_renderer.h"

#include <cmath>

#include "engine/animation/particles/particle_system.h"
#include "engine/animation/quads.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

ENGINE_COMPONENT(ParticleRenderer);

Bounds ParticleRenderer::LocalBounds() { return WorldBounds().Transformed(GetTransform().InverseWorldMatrix()); }

Bounds ParticleRenderer::WorldBounds() {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return {GetTransform().Position(), GetTransform().Position()};
    Bounds centres{system->Particles().front().position, system->Particles().front().position};
    float largest = 0;
    for (const Particle& particle : system->Particles()) {
        centres.Include(particle.position);
        largest = std::max(largest, std::abs(particle.size));
    }
    // Only the centres go through the matrix. The reach is added afterwards, because it already
    // contains the particle scale and would otherwise be scaled twice.
    centres = centres.Transformed(system->SimulationMatrix());
    // Half the diagonal of the largest square, which covers it at any rotation: size 2 at scale 1
    // gives about 1.41.
    const float reach = largest * glm::length(Vec2(system->ParticleScale())) / 2;
    return {centres.min - reach, centres.max + reach};
}

void ParticleRenderer::AddBatches(DrawList& list) {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return;

    const Transform& eye = list.GetCamera()->GetTransform();
    // The scale works along the camera's axes, so a particle keeps facing the camera whatever the
    // object's rotation.
    const Vec3 scale = system->ParticleScale(), right = eye.Right() * scale.x, up = eye.Up() * scale.y;
    const Vec3 normal = -eye.Forward();
    const Mat4 toWorld = system->SimulationMatrix();
    std::vector<Vertex> vertices;
    vertices.reserve(4 * system->Particles().size());
    for (const Particle& particle : system->Particles()) {
        const Vec3 centre = TransformPoint(toWorld, particle.position);
        // Negated because the sine and cosine turn counterclockwise while rotation is clockwise:
        // at 90 degrees, `across` points down the screen.
        const float angle = -glm::radians(particle.rotation);
        const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * (particle.size / 2);
        const Vec3 across = right * turn.x + up * turn.y, along = up * turn.x - right * turn.y;
        const Vec4 uv = system->textureSheet.FrameAt(particle.Progress());
        const auto add = [&](Vec3 offset, Vec2 at) {
            vertices.push_back({centre + offset, particle.color, at, at, normal});
        };
        // The corners go round from bottom left by way of top left and top right to bottom right,
        // each with the matching edges of the frame.
        add(-across - along, {uv.x, uv.y});
        add(-across + along, {uv.x, uv.w});
        add(across + along, {uv.z, uv.w});
        add(across - along, {uv.z, uv.y});
    }
    if (!mesh_) mesh_ = New<Mesh>();
    SetQuads(*mesh_, std::move(vertices));

    Batch batch = MakeBatch(*mesh_);
    // The vertices are in world space, so the object's own matrix would move them a second time.
    batch.matrix = Mat4(1);
    Add(list, batch);
}

}  // namespace engine
