#include "bindings/bindings.h"
#include "engine/animation/particles/particle_renderer.h"
#include "engine/animation/particles/particle_system.h"

using namespace engine;

BINDINGS(lua) {
    using P = ParticleSystem;
    lua.Class<P, Component>("ParticleSystem")
        .Field("duration", &P::duration)
        .Field("loop", &P::loop)
        .Field("playOnAwake", &P::playOnAwake)
        .Field("unscaledTime", &P::unscaledTime)
        .Field("maxParticles", &P::maxParticles)
        .Field("rateOverTime", &P::rateOverTime)
        .Field("startLifetime", &P::startLifetime)
        .Field("startSpeed", &P::startSpeed)
        .Field("startSize", &P::startSize)
        .Field("startRotation", &P::startRotation)
        .Field("startColor", &P::startColor)
        .Property("isPlaying", &P::IsPlaying)
        .Property("isEmitting", &P::IsEmitting)
        .Property("particleCount", &P::ParticleCount)
        .Method("Play", &P::Play, {{"withChildren", true}})
        .Method("Stop", &P::Stop, {{"withChildren", true}})
        .Method("Clear", &P::Clear, {{"withChildren", true}})
        .Method("Emit", &P::Emit, {"count"})
        .Method("Simulate", &P::Simulate, {"seconds"});

    lua.Class<ParticleRenderer, Renderer>("ParticleRenderer");
}
