#pragma once

#include <memory>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace engine {

/// Null for a mesh without triangles, and for sizes that are out of reach.
std::shared_ptr<btCollisionShape> MakeShape(const ColliderShape& shape);

/// Passes over the rounding errors in the scale of an object that turns.
bool IsSameShape(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine
