#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace engine {

class Space2D;
class Space3D;

/// Where a ray met a collider. An empty one has no collider and a distance of 0.
class RaycastHit final : public Object {
public:
    Handle<Collider> collider;
    Vec3 point{0}, normal{0};
    float distance = 0;

    /// The collider's, or null.
    SceneObject* GetObject() const { return collider ? &collider->GetObject() : nullptr; }
    Transform* GetTransform() const { return collider ? &collider->GetTransform() : nullptr; }
};

/// Ray casts, rigid bodies and contacts. A cast sees the colliders where they are now, triggers too, except a convex
/// one that it starts inside. In a mask of layers, bit n stands for layer n.
class Physics : public Service<Physics> {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics();

    Vec3 gravity{0, -9.81f, 0};

    /// The nearest hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, int layers = kDefaultLayers);
    /// Fills `hits` from its start with one hit for each collider, in no order, and returns how many those are. What
    /// does not fit is lost. Allocates nothing, once the colliders have their shapes.
    int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kUnlimited,
                   int layers = kDefaultLayers);

    /// One fixed step: moves the bodies, and then reports the contacts.
    void Step();

    // For this folder's components. Each is made when it is first asked for.
    Space3D& Solids();
    Space2D& Areas();

private:
    std::unique_ptr<Space3D> solids_;
    std::unique_ptr<Space2D> areas_;
};

}  // namespace engine
