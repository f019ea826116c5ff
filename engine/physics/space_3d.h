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
    /// For a change that a script made.
    void Wake(RigidBody& body);

    /// `take` gets the first hit on each collider, and must not change the scene.
    void Cast(Ray ray, float maxDistance, int layers, const std::function<void(const RaycastHit&)>& take);
    void Step(float seconds, Vec3 gravity);

private:
    struct Solver;

    /// Brings what scripts changed up to date, waking the bodies it concerns.
    void Refresh();
    /// Brings the colliders of the bodies that the last steps moved up to date, for casts and triggers.
    void Follow();

    std::unique_ptr<Solver> solver_;
    std::vector<Handle<Collider>> queue_, moved_;
    Touches<Collider> collisions_, overlaps_;
    std::vector<Touching<Collider>> touching_, resting_;  ///< Kept for their room.
    Vec3 gravity_{0};
    bool changed_ = false;  ///< Since the overlaps were last looked for.
    bool syncing_ = false;  ///< While the bodies' moves are handed to their objects.
};

}  // namespace engine
