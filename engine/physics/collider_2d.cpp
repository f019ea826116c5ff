/*
 * Keeps enabled 2D colliders listed in the 2D space, which asks each for its area in the world.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/physics.h"
#include "engine/physics/space_2d.h"
#include "engine/scene/transform.h"

namespace engine {

ENGINE_COMPONENT(Collider2D);
ENGINE_COMPONENT(BoxCollider2D);

void Collider2D::OnEnable() { Physics::Get().Areas().Add(*this); }

void Collider2D::OnDisable() { Physics::Get().Areas().Remove(*this); }

Collider2D::Area BoxCollider2D::WorldArea() const {
    const Mat4& matrix = GetTransform().WorldMatrix();
    // The matrix columns are the object's axes: a right of (0, 3) gives scale 3 and a quarter
    // turn.
    const Vec2 right(matrix[0]), up(matrix[1]);
    return {Vec2(TransformPoint(matrix, Vec3(offset, 0))),
            glm::abs(size) * Vec2(glm::length(right), glm::length(up)) / 2.f, std::atan2(right.y, right.x)};
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("size", size);
}

}  // namespace engine
