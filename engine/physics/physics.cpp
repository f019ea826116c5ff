/*
 * Passes casts and steps on to a 3D and a 2D space, each made when a component first asks for it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/space_2d.h"
#include "engine/physics/space_3d.h"
#include "engine/scene/time.h"

namespace engine {

// Defined here, where the spaces are complete types, as `unique_ptr` needs to delete them.
Physics::Physics() = default;
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layers) {
    std::optional<RaycastHit> nearest;
    const auto take = [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    };
    // No space means no colliders, so a cast does not make one. `std::ref` keeps the
    // `std::function` from copying the lambda, which could allocate.
    if (solids_) solids_->Cast(ray, maxDistance, layers, std::ref(take));
    return nearest;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layers) {
    size_t count = 0;
    const auto take = [&](const RaycastHit& hit) {
        if (count < hits.size()) hits[count++] = hit;
    };
    if (solids_) solids_->Cast(ray, maxDistance, layers, std::ref(take));
    return int(count);
}

void Physics::Step() {
    if (solids_) solids_->Step(float(Time::kFixedStep), gravity);
    if (areas_) areas_->Step();
}

Space3D& Physics::Solids() {
    if (!solids_) solids_ = std::make_unique<Space3D>();
    return *solids_;
}

Space2D& Physics::Areas() {
    if (!areas_) areas_ = std::make_unique<Space2D>();
    return *areas_;
}

}  // namespace engine
