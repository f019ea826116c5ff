#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace GameHost {

/// What a pool has in stock, last in first out. Objects that were destroyed while they waited are passed over.
class IdleObjects {
public:
    /// Throws `Error` for a stock so large that making it would stall the game.
    static void CheckSize(int size) {
        constexpr int kMost = 100'000;
        if (size > kMost) throw engine::Error("a pool is filled with at most {} objects, not {}", kMost, size);
    }

    void Push(engine::SceneObject& object) { objects_.emplace_back(&object); }

    /// Null when there is none.
    engine::SceneObject* Pop() {
        engine::SceneObject* object = nullptr;
        for (; !object && !objects_.empty(); objects_.pop_back()) object = objects_.back().Get();
        return object;
    }

    int Count() {
        std::erase_if(objects_, [](const auto& object) { return !object; });
        return int(objects_.size());
    }

private:
    std::vector<engine::Handle<engine::SceneObject>> objects_;
};

}  // namespace GameHost
