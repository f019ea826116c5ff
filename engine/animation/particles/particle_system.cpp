/*
 * Emits particles, moves them and lets them die, in steps of limited length. `Advance` ages the
 * living, removes the dead and then has `EmitDue` work out from the clock how many are born, from
 * bursts and from the steady rate. All births end in `EmitOver`, which also ages newcomers by the
 * part of the step they have already lived. Positions are kept in the simulation space, and
 * `SimulationMatrix` takes them to the world for drawing.
 */
#include "engine/animation/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/particles/particle_renderer.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// A frame of 0.25 seconds is run as three steps of about 0.083. Past 10 seconds the number of
// steps stays at 100 and each grows longer instead.
constexpr float kLongestStep = 0.1f;
constexpr int kMostSteps = 100;
// `EmitDue` divides by the length of a round, so a duration of 0 must not get there.
constexpr double kShortestRound = 0.01;

// A value of 5 with a fraction of 0.2 gives something from 4 to 6.
float Spread(float value, float fraction) { return value * (1 + fraction * Random::Float(-1, 1)); }

float Factor(const Curve& curve, float progress) { return curve.IsEmpty() ? 1 : curve.Evaluate(progress); }

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

// On a sheet of 4 by 2 cells, a progress of 0.25 over one cycle is frame 2: the third cell of the
// top row, with coordinates from (0.5, 0.5) to (0.75, 1). More cycles run through the frames
// faster, as only the fraction of the product counts. For a single row, a `rowIndex` beyond the
// sheet wraps round.
Vec4 TextureSheet::FrameAt(float progress) const {
    if (!enabled) return {0, 0, 1, 1};
    const int frames = columns * rows;
    const float part = glm::fract(progress * float(cycleCount));
    const int frame = animation == SheetAnimation::WholeSheet
                          ? ToInt(part * float(frames))
                          : ToInt(part * float(columns)) + rowIndex % rows * columns;
    // Rows count from the top but texture coordinates from the bottom, hence the reversal.
    const Vec2 cell(frame % columns, rows - 1 - frame % frames / columns), count(columns, rows);
    return {cell / count, (cell + 1.f) / count};
}

void TextureSheet::Describe(Fields& fields) {
    fields("enabled", enabled)("columns", columns)("rows", rows)("animation", animation);
    fields("rowIndex", rowIndex)("cycleCount", cycleCount);
    if (std::min(columns, rows) >= 1 && std::max(columns, rows) <= Texture::kMaxSize && rowIndex >= 0) return;
    // Back to the defaults before throwing, so that a sheet with 0 columns or rows is not left
    // behind for `FrameAt` to divide by.
    const TextureSheet bad = std::exchange(*this, {});
    throw Error("a texture sheet of {} by {} cells has no row {}", bad.columns, bad.rows, bad.rowIndex);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", duration)("loop", loop)("playOnAwake", playOnAwake)("unscaledTime", unscaledTime);
    fields("startDelay", startDelay)("maxParticles", maxParticles);
    fields("simulationSpace", simulationSpace)("scalingMode", scalingMode);
    fields("rateOverTime", rateOverTime)("bursts", bursts);
    fields("shape", shape)("radius", radius)("coneAngle", coneAngle)("boxSize", boxSize);
    fields("startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize);
    fields("startRotation", startRotation)("startColor", startColor);
    fields("lifetimeSpread", lifetimeSpread)("speedSpread", speedSpread)("sizeSpread", sizeSpread);
    fields("rotationSpread", rotationSpread)("gravity", gravity)("rotationSpeed", rotationSpeed);
    fields("sizeOverLifetime", sizeOverLifetime)("alphaOverLifetime", alphaOverLifetime)("endColor", endColor);
    fields("textureSheet", textureSheet);
}

void ParticleSystem::OnAttached() { GetObject().GetOrAddComponent<ParticleRenderer>(); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
    Animations::Get().Add(*this);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

std::vector<ParticleSystem*> ParticleSystem::Reach(bool withChildren) {
    return withChildren ? GetObject().GetComponentsInChildren<ParticleSystem>(true) : std::vector{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Reach(withChildren)) {
        // A system that is already emitting keeps its clock and what it owes.
        if (std::exchange(system->emitting_, true)) continue;
        // A delay is time below 0, which `EmitDue` counts up before anything is born.
        system->time_ = system->startDelay > 0 ? -system->startDelay : 0;
        system->owed_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Reach(withChildren)) system->emitting_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Reach(withChildren)) system->particles_.clear();
}

void ParticleSystem::Emit(int count) { EmitOver(count, 0); }

void ParticleSystem::Simulate(float seconds) {
    // `Animate` passes over the frame that is marked here. The mark covers this frame only, so
    // driving a system by hand takes a call in each one.
    simulatedFrame_ = Time::frameCount;
    Advance(seconds);
}

void ParticleSystem::Animate(float deltaTime) {
    if (simulatedFrame_ != Time::frameCount) Advance(unscaledTime ? Time::unscaledDeltaTime : deltaTime);
}

Vec3 ParticleSystem::ParticleScale() const {
    if (scalingMode == ParticleScaling::Shape) return Vec3(1);
    return scalingMode == ParticleScaling::Local ? GetTransform().LocalScale() : GetTransform().LossyScale();
}

Mat4 ParticleSystem::EmitterMatrix() const {
    return Compose(GetTransform().Position(), GetTransform().Rotation(), ParticleScale());
}

Mat4 ParticleSystem::SimulationMatrix() const {
    return simulationSpace == ParticleSpace::World ? Mat4(1) : EmitterMatrix();
}

// Gravity keeps to the world's axes in both spaces. Local particles get it turned back by the
// object's rotation, and `SimulationMatrix` scales their fall later; world particles have no such
// matrix, so the scale goes in here. Its absolute value keeps a mirrored object from making things
// fall upwards.
Vec3 ParticleSystem::Pull() const {
    if (simulationSpace == ParticleSpace::World) return gravity * glm::abs(ParticleScale());
    return glm::conjugate(GetTransform().Rotation()) * gravity;
}

Ray ParticleSystem::PickStart() const {
    if (shape == EmitterShape::Box) {
        return {boxSize * Vec3(Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f))};
    }
    const Vec3 point = shape == EmitterShape::Sphere ? Random::InsideUnitSphere() : Vec3(Random::InsideUnitCircle(), 0);
    if (shape != EmitterShape::Cone) return {point * radius, Normalized(point)};
    // The tilt grows with the distance from the middle: straight ahead at the centre, 12.5 degrees
    // halfway out for a cone of 25. It uses the point before `radius` is applied, so a radius of 0
    // still gives a full cone.
    const float tilt = glm::radians(coneAngle) * glm::length(point);
    return {point * radius, Normalized(point) * std::sin(tilt) + Vec3(0, 0, std::cos(tilt))};
}

void ParticleSystem::Advance(float seconds) {
    // Written as a negation so that NaN is turned away as well.
    if (!(seconds > 0) || !std::isfinite(seconds) || !IsPlaying()) return;
    const int steps = std::clamp(ToInt(std::ceil(seconds / kLongestStep)), 1, kMostSteps);
    const float step = seconds / float(steps);
    const Vec3 pull = Pull();
    for (int i = 0; i < steps; ++i) {
        // The living are aged before new ones are born, because `EmitOver` ages its own and they
        // would otherwise move twice in this step.
        for (Particle& particle : particles_) Age(particle, step, pull);
        std::erase_if(particles_, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });
        if (emitting_) EmitDue(step);
    }
}

void ParticleSystem::Age(Particle& particle, float seconds, Vec3 pull) const {
    particle.remainingLifetime -= seconds;
    // Half the pull is added to the old velocity, which is exact for a constant pull however the
    // time is cut: from rest, a pull of -10 over 0.1 seconds moves a particle by -0.05. The
    // velocity must therefore change only afterwards.
    particle.position += (particle.velocity + pull * (seconds / 2)) * seconds;
    particle.velocity += pull * seconds;
    particle.rotation += rotationSpeed * seconds;
    const float progress = particle.Progress();
    // Worked out from the start values each time, so that the factors do not pile up from step to
    // step.
    particle.size = particle.startSize * Factor(sizeOverLifetime, progress);
    particle.color = particle.startColor;
    if (endColor) particle.color = Color::FromVec4(glm::mix(particle.color.ToVec4(), endColor->ToVec4(), progress));
    particle.color.a *= Factor(alphaOverLifetime, progress);
}

void ParticleSystem::EmitDue(float seconds) {
    const double round = duration > kShortestRound ? duration : kShortestRound;
    // Time spent in the delay does not count: a step from -0.05 to 0.05 emits for its last 0.05
    // seconds only.
    const double from = std::max(time_, 0.0);
    time_ += seconds;
    // Without looping, the last step is cut off at the end of the round, so that it emits no more
    // than its share.
    const double to = loop ? time_ : std::min(time_, round);
    emitting_ = loop || time_ < round;
    if (to <= from) return;

    for (const Burst& burst : bursts) {
        // Counts the firings strictly before a time, so the difference covers each moment once,
        // however many rounds a step spans. For a burst at 1 in rounds of 5, there is 1 before 5.9
        // and there are 2 before 6.5, so a step between those fires once. A burst exactly at the
        // end of a step waits for the next.
        const auto firedBefore = [&](double time) { return std::max(0.0, std::ceil((time - burst.time) / round)); };
        Emit(ToInt((firedBefore(to) - firedBefore(from)) * burst.count));
    }
    if (!(rateOverTime > 0)) return;
    double whole = 0;
    // At 10 a second, a step of 0.05 owes half a particle, so one is born every second step.
    // Without this remainder, short steps would never emit.
    owed_ = std::modf(owed_ + rateOverTime * (to - from), &whole);
    EmitOver(ToInt(whole), float(to - from));
}

void ParticleSystem::EmitOver(int count, float seconds) {
    // A negative `maxParticles` counts as 0, and `kMostParticles` holds whatever the setting. When
    // the system is full the room is 0 or less, and nothing is born.
    count = std::min(count, std::clamp(maxParticles, 0, kMostParticles) - ParticleCount());
    if (count <= 0) return;
    // World particles take the emitter's place and rotation once, at birth. Local ones stay in its
    // axes and are transformed when drawn.
    const Mat4 toSpace = simulationSpace == ParticleSpace::World ? EmitterMatrix() : Mat4(1);
    // For `Shape` the hierarchy's scale stretches only the starting points; speeds and sizes stay
    // as they are.
    const Vec3 stretch = scalingMode == ParticleScaling::Shape ? GetTransform().LossyScale() : Vec3(1), pull = Pull();
    // Counts down so that the oldest is added first, which keeps `particles_` in order of birth
    // for drawing. Four births over 0.1 seconds get the ages 0.075, 0.05, 0.025 and 0.
    for (int i = count - 1; i >= 0; --i) {
        const Ray start = PickStart();
        Particle particle;
        particle.position = TransformPoint(toSpace, start.origin * stretch);
        // The 0 as fourth component keeps the emitter's position out of the velocity.
        particle.velocity = Vec3(toSpace * Vec4(start.direction * Spread(startSpeed, speedSpread), 0));
        particle.rotation = startRotation + rotationSpread * Random::Float(-1, 1);
        particle.startLifetime = particle.remainingLifetime = Spread(startLifetime, lifetimeSpread);
        particle.startSize = Spread(startSize, sizeSpread);
        particle.startColor = startColor;
        const float age = seconds * float(i) / float(count);
        // Passes over those that would have died within the step. It also keeps out lifetimes of 0
        // or less, by which `Progress` would divide.
        if (!(particle.startLifetime > age)) continue;
        // Needed even at age 0, since this is what sets the size and colour that are drawn.
        Age(particle, age, pull);
        particles_.push_back(particle);
    }
}

}  // namespace engine
