#include "src/services/pools/game_object_pool.h"

namespace GameHost {

using namespace engine;

GameObjectPool::GameObjectPool(std::string name, SceneObject& prefab, int initCount, int largest, Transform* pool)
    : maxSize(largest), poolSize(initCount), poolName(std::move(name)), poolRoot(pool), poolObjectPrefab(&prefab) {
    IdleObjects::CheckSize(initCount);
    for (int i = 0; i < initCount; ++i) AddObjectToPool(NewObjectInstance());
}

SceneObject& GameObjectPool::NextAvailableObject() {
    SceneObject* object = availableObjStack.Pop();
    if (!object) {
        object = &NewObjectInstance();
        object->SetActive(false);
    }
    object->SetActive(true);
    return *object;
}

void GameObjectPool::ReturnObjectToPool(const std::string& pool, SceneObject& po) {
    if (pool != poolName) return LogError("Trying to add object to incorrect pool {} ", poolName);
    AddObjectToPool(po);
}

void GameObjectPool::DestoryPool() {
    while (SceneObject* object = availableObjStack.Pop()) object->Destroy();
}

SceneObject& GameObjectPool::NewObjectInstance() const {
    if (!poolObjectPrefab) throw Error("the template of the pool \"{}\" has been destroyed", poolName);
    return SceneObject::Instantiate(*poolObjectPrefab);
}

void GameObjectPool::AddObjectToPool(SceneObject& go) {
    go.SetActive(false);
    availableObjStack.Push(go);
    go.GetTransform().SetParent(poolRoot.Get(), false);
}

}  // namespace GameHost
