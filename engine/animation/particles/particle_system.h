#pragma once

#include <span>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/base/curve.h"

namespace engine {

/// In the `World`, particles stay behind when their object moves.
enum class ParticleSpace { Local, World };
ENGINE_ENUM(ParticleSpace, Local, World)
/// Which scale sizes the particles: that of the whole hierarchy, the object's own, or none, so that the hierarchy's
/// stretches only the shape they start from.
enum class ParticleScaling { Hierarchy, Local, Shape };
ENGINE_ENUM(ParticleScaling, Hierarchy, Local, Shape)
/// A `Cone` and a `Box` send particles along z; a `Sphere` and a `Circle` (in the x-y plane) send them outwards.
enum class EmitterShape { Cone, Sphere, Circle, Box };
ENGINE_ENUM(EmitterShape, Cone, Sphere, Circle, Box)
enum class SheetAnimation { WholeSheet, SingleRow };
ENGINE_ENUM(SheetAnimation, WholeSheet, SingleRow)

struct Particle {
    Vec3 position{0}, velocity{0};  ///< In the system's `simulationSpace`.
    float rotation = 0;             ///< Degrees, clockwise.
    float startLifetime = 1, remainingLifetime = 1;
    float startSize = 1, size = 1;
    Color startColor, color;

    /// From 0 at its birth to 1 at its end.
    float Progress() const { return 1 - remainingLifetime / startLifetime; }
};

/// Shows the cells of a texture one after another over a particle's life. The first row is the top one.
struct TextureSheet {
    bool enabled = false;
    int columns = 1, rows = 1;
    SheetAnimation animation = SheetAnimation::WholeSheet;
    int rowIndex = 0;
    int cycleCount = 1;

    /// The texture coordinates left, bottom, right and top; the whole texture when it is not enabled.
    Vec4 FrameAt(float progress) const;
    void Describe(Fields& fields);
};

/// Emits and moves particles; the `ParticleRenderer` that it adds to its object draws them. It is emptied and stopped
/// when it is switched off.
class ParticleSystem final : public Component, public Animated {
public:
    static constexpr int kMostParticles = 100'000;

    struct Burst {
        float time = 0;  ///< Within each round.
        int count = 0;

        void Describe(Fields& fields) { fields("time", time)("count", count); }
    };

    float duration = 5;  ///< Of one round of emission.
    bool loop = true;
    bool playOnAwake = true;  ///< Each time it is switched on.
    bool unscaledTime = false;
    float startDelay = 0;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleScaling scalingMode = ParticleScaling::Local;

    float rateOverTime = 10;  ///< Particles a second.
    std::vector<Burst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0, coneAngle = 25;
    Vec3 boxSize{1};

    float startLifetime = 5, startSpeed = 5, startSize = 1, startRotation = 0;
    Color startColor;
    /// How far a particle may differ from the start value, either way: as a fraction of it, but rotation in degrees.
    float lifetimeSpread = 0, speedSpread = 0, sizeSpread = 0, rotationSpread = 0;

    Vec3 gravity{0};  ///< In the world's axes.
    float rotationSpeed = 0;
    /// Factors over a particle's `Progress`; an empty curve is 1.
    Curve sizeOverLifetime, alphaOverLifetime;
    std::optional<Color> endColor;
    TextureSheet textureSheet;

    // `withChildren` takes in every system below its object.

    /// Starts a round of emission, unless it is emitting. Particles that are alive go on.
    void Play(bool withChildren = true);
    /// Ends the emission. Particles that are alive finish their lives.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// As many as there is room for.
    void Emit(int count);
    /// Advances this system alone, in place of its own step of this frame.
    void Simulate(float seconds);

    bool IsEmitting() const { return emitting_; }
    /// Until the emission has ended and the last particle with it.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    std::span<const Particle> Particles() const { return particles_; }
    int ParticleCount() const { return int(particles_.size()); }

    /// The scale that `scalingMode` gives to the particles' sizes and ways.
    Vec3 ParticleScale() const;
    /// From the particles' positions to the world.
    Mat4 SimulationMatrix() const;

    void Describe(Fields& fields) override;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsOnePerObject() const override { return true; }
    void Animate(float deltaTime) override;

    std::vector<ParticleSystem*> Reach(bool withChildren);
    Mat4 EmitterMatrix() const;
    Ray PickStart() const;
    void Advance(float seconds);
    void Age(Particle& particle, float seconds, Vec3 pull) const;
    Vec3 Pull() const;
    void EmitDue(float seconds);
    /// Their births are spread evenly over the last `seconds`, so that a low frame rate makes no clumps.
    void EmitOver(int count, float seconds);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    double time_ = 0;  ///< Since the first round began; negative during the delay.
    double owed_ = 0;  ///< The part of a particle that the rate has not emitted yet.
    int64_t simulatedFrame_ = -1;
};

}  // namespace engine
