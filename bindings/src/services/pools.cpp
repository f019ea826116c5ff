#include "bindings/bindings.h"
#include "src/services/pools/game_object_pool.h"
#include "src/services/pools/pool_mgr.h"

using namespace engine;
using namespace GameHost;

BINDINGS(lua) {
    using Name = const std::string&;
    using Objects = const std::vector<Handle<SceneObject>>&;
    lua.Class<PoolMgr, Component>("KZ_Project.PoolMgr")
        .Function("Instance", &PoolMgr::Instance)
        .Method("SetPool",
                [](PoolMgr& self, SceneObject& objSrc, bool isPrefab, int minSize, std::optional<std::string> name,
                   float waitTime) { self.SetPool(objSrc, isPrefab, minSize, name.value_or(""), waitTime); },
                {"objSrc", "isPrefab", "minSize", "name", "waitTime"})
        .Method("GetObj", &PoolMgr::GetObj, {"poolName"})
        .Method("RecoverObj", [](PoolMgr& self, Name pool, SceneObject& obj) { return self.RecoverObj(pool, obj); },
                {"poolName", "obj"})
        .Method("RecoverObj", [](PoolMgr& self, Name pool, Objects list) { return self.RecoverObj(pool, list); },
                {"poolName", "listObj"})
        .Method("DestroyPool", &PoolMgr::DestroyPool, {"poolName"});

    lua.Class<GameObjectPool>("GameHost.GameObjectPool")
        .Constructor<std::string, SceneObject&, int, int, Transform*>(
            {"poolName", "poolObjectPrefab", "initCount", Unlimited("maxSize"), "pool"})
        .Method("NextAvailableObject", &GameObjectPool::NextAvailableObject)
        .Method("ReturnObjectToPool", &GameObjectPool::ReturnObjectToPool, {"pool", "po"})
        .Method("DestoryPool", &GameObjectPool::DestoryPool);
}
