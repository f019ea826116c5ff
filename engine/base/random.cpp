/*
 * Draws every value from one Mersenne Twister, seeded by the system until Seed restarts it.
 */
#include "engine/base/random.h"

#include <cmath>
#include <glm/ext/quaternion_geometric.hpp>
#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

// A new distribution for each draw carries nothing over, so Seed resets all the state there is.
float Gaussian() { return std::normal_distribution<float>()(Generator()); }

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

int Int(int min, int max) {
    if (max < min) std::swap(min, max);
    // The distribution includes its upper end, hence the - 1: Int(0, 3) gives 0, 1 or 2.
    return min == max ? min : std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Float(float min, float max) {
    return float(std::lerp(double(min), double(max), Generator()() / double(UINT32_MAX)));
}

Vec2 InsideUnitCircle() {
    const float angle = glm::radians(Float(0, 360));
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 lands at
    // radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float(0, 1));
}

Vec3 InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Float(0, 1)); }

Vec3 OnUnitSphere() {
    const Vec3 direction = Normalized(Vec3(Gaussian(), Gaussian(), Gaussian()));
    return direction == Vec3(0) ? Vec3(0, 1, 0) : direction;
}

Quat Rotation() { return glm::normalize(Quat(Gaussian(), Gaussian(), Gaussian(), Gaussian())); }

}  // namespace engine::Random
