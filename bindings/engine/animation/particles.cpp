/*
 * Gives scripts the particle system and the renderer that draws it. The settings are fields that
 * scripts write directly, the playing state can only be read, and the methods start, stop, empty
 * or advance the system. The two classes work as a pair on one object: scripts deal with the
 * system, which adds the renderer by itself.
 */
#include "bindings/bindings.h"
#include "engine/animation/particles/particle_renderer.h"
#include "engine/animation/particles/particle_system.h"

using namespace engine;

BINDINGS(lua) {
    using P = ParticleSystem;
    // A setting bound as a field is stored as given, with no setter to check it or react to it, so
    // limits such as the one on maxParticles have to be applied where the system uses the value.
    // The three properties have getters only, because they follow from the emission and the living
    // particles. Play, Stop and Clear share the default of true for withChildren, so a bare call
    // reaches the systems below as well; Emit and Simulate have no such argument.
    lua.Class<P, Component>(
           "ParticleSystem",
           "Emits and moves particles in the frame's animation step; the `ParticleRenderer` that it adds to its object "
           "draws them. One to an object. Switching it off stops it and empties it. Lengths are in world units, "
           "angles in degrees.")
        .Field("duration", &P::duration, "The seconds of one round of emission; 5 by default.")
        .Field("loop", &P::loop,
               "Whether one round of emission follows another; otherwise it stops emitting after one. True by "
               "default.")
        .Field("playOnAwake", &P::playOnAwake, "Whether it starts each time it is switched on; true by default.")
        .Field("unscaledTime", &P::unscaledTime,
               "Whether it runs on real time rather than the game's scaled time; false by default.")
        .Field("maxParticles", &P::maxParticles,
               "The most particles alive at once, 1000 by default and never more than 100,000; what would go beyond "
               "it is not emitted.")
        .Field("rateOverTime", &P::rateOverTime, "Particles emitted a second while it emits; 10 by default.")
        .Field("startLifetime", &P::startLifetime, "A new particle's life, in seconds; 5 by default.")
        .Field("startSpeed", &P::startSpeed,
               "A new particle's speed, in units a second, the way its emitter's shape sends it; 5 by default.")
        .Field("startSize", &P::startSize, "A new particle's side, in units; 1 by default.")
        .Field("startRotation", &P::startRotation, "A new particle's rotation in degrees, clockwise; 0 by default.")
        .Field("startColor", &P::startColor, "A new particle's colour; white by default.")
        .Property("isPlaying", &P::IsPlaying, "Whether it is emitting or still has particles alive.")
        .Property("isEmitting", &P::IsEmitting,
                  "Whether it is emitting, or waiting out its start delay before it does.")
        .Property("particleCount", &P::ParticleCount, "How many particles are alive.")
        .Method("Play", &P::Play, {{"withChildren", true}},
                "Starts a round of emission (after its start delay), unless it is emitting; the particles alive go "
                "on. With `withChildren` (the default) every system below its object does the same, inactive ones "
                "too.")
        .Method("Stop", &P::Stop, {{"withChildren", true}},
                "Ends the emission; the particles alive finish their lives. `withChildren` as for `Play`.")
        .Method("Clear", &P::Clear, {{"withChildren", true}},
                "Removes the particles alive, and leaves the emission as it is. `withChildren` as for `Play`.")
        .Method("Emit", &P::Emit, {"count"},
                "Emits `count` particles at once, playing or not, as many as `maxParticles` leaves room for.")
        .Method("Simulate", &P::Simulate, {"seconds"},
                "Advances this system alone by `seconds` now, in place of its own step in this frame. Does nothing "
                "while it neither emits nor has particles.");

    // Adds no members of its own to those of Renderer. Scripts need the type to find the component
    // or to use what it inherits, and leave the particles themselves to the system.
    lua.Class<ParticleRenderer, Renderer>(
        "ParticleRenderer",
        "Draws the particles of its object's `ParticleSystem`, which adds it, as squares that face the camera, the "
        "oldest first.");
}
