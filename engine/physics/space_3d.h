#pragma once

#include <functional>
#include <memory>

#include "engine/physics/physics.h"
#include "engine/physics/touches.h"

namespace engine {

/// The enabled colliders and bodies, as the solver holds them. `Physics` owns it.
class Space3D {
public:
    Space3D();
    ~Space3D();

    /// Has the collider added, or brought up to date, before the next cast or step.
    void Queue(Collider& collider);
    void Remove(Collider& collider);
    void SetSimulated(RigidBody& body, bool simulated);

    /// `take` gets the first hit on each collider, and must not change the scene.
    void Cast(Ray ray, float maxDistance, int layers, const std::function<void(const RaycastHit&)>& take);
    void Step(float seconds, Vec3 gravity);

private:
    struct Solver;

    void Refresh();

    std::unique_ptr<Solver> solver_;
    std::vector<Handle<Collider>> queue_;
    Touches<Collider> collisions_, overlaps_;
    bool changed_ = false;  ///< Since the overlaps were last looked for.
};

}  // namespace engine
