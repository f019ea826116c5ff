#pragma once

#include "engine/physics/touches.h"

namespace engine {

/// The enabled 2D colliders, and their overlaps. `Physics` owns it.
class Space2D {
public:
    void Add(Collider2D& collider) { colliders_.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(colliders_, &collider); }
    void Step();

private:
    std::vector<Touching<Collider2D>> FindOverlaps() const;

    std::vector<Collider2D*> colliders_;
    Touches<Collider2D> overlaps_;
};

}  // namespace engine
