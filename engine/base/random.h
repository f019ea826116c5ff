#pragma once

#include <cstdint>

#include "engine/base/math.h"

/// The engine's one random generator; main thread only, and not for secrets.
namespace engine::Random {

void Seed(uint32_t seed);
/// From the lower bound up to but not including the higher; equal bounds give that number.
int Int(int min, int max);
/// From one bound to the other, both included.
float Float(float min, float max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Quat Rotation();

}  // namespace engine::Random
