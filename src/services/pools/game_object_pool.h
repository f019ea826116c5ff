#pragma once

#include <string>

#include "src/services/pools/idle_objects.h"

namespace GameHost {

/// A single pool of copies of a template, which lives for as long as a script holds it.
class GameObjectPool final : public engine::Object {
public:
    /// Idle objects wait under `pool`, which may be null. `largest` sets no bound.
    GameObjectPool(std::string name, engine::SceneObject& prefab, int initCount, int largest, engine::Transform* pool);

    /// Active, and not moved.
    engine::SceneObject& NextAvailableObject();
    /// Logs an error, and keeps nothing, unless `pool` is this pool's name.
    void ReturnObjectToPool(const std::string& pool, engine::SceneObject& po);
    /// Destroys the idle objects.
    void DestoryPool();

    const int maxSize, poolSize;

private:
    engine::SceneObject& NewObjectInstance() const;
    void AddObjectToPool(engine::SceneObject& go);

    std::string poolName;
    engine::Handle<engine::Transform> poolRoot;
    engine::Handle<engine::SceneObject> poolObjectPrefab;
    IdleObjects availableObjStack;
};

/// Describes a pool.
struct PoolInfo {
    std::string poolName;
    engine::Handle<engine::SceneObject> prefab;
    int poolSize = 0;
    bool fixedSize = false;
};

}  // namespace GameHost
