/*
 * Gives scripts two ways to reuse copies of a template: a shared manager that finds pools by name,
 * and single pools that a script makes and holds itself. With the manager, a pool is set up with
 * `SetPool`, copies go out through `GetObj` and come back through `RecoverObj`. A pool of its own
 * is built by its constructor and used through `NextAvailableObject` and `ReturnObjectToPool`. The
 * two differ on activation: the manager hands out inactive copies, the single pool active ones.
 */
#include "bindings/bindings.h"
#include "src/services/pools/game_object_pool.h"
#include "src/services/pools/pool_mgr.h"

using namespace engine;
using namespace GameHost;

// The aliases keep the two `RecoverObj` lambdas short. `Objects` is a vector of handles by const
// reference, so the lambda only reads the list it is given.
BINDINGS(lua) {
    using Name = const std::string&;
    using Objects = const std::vector<Handle<SceneObject>>&;
    // `SetPool` goes through a lambda so that a nil name can arrive as an empty optional;
    // `value_or("")` turns it into the empty text that stands for the template's name.
    // `RecoverObj` has two C++ forms, and the parameter types of each lambda pick one. They are
    // not interchangeable: the form for one object leaves it active, so the caller hides it first,
    // while the list form deactivates each object itself.
    lua.Class<PoolMgr, Component>(
           "KZ_Project.PoolMgr",
           "Named pools of inactive copies of a template, each kept under a holder object named after the pool, "
           "below the manager's object (made again if a script destroyed it). Idle copies come out last in, first "
           "out; one destroyed while it waited is passed over. Copies get the language's font on their texts "
           "(`Util.RefreshTextFont`) when made and when "
           "taken out.")
        .Function("Instance", &PoolMgr::Instance, {},
                  "The manager, made on first use on a new object \"PoolMgr\" that stays across scene changes.")
        .Method(
            "SetPool",
            [](PoolMgr& self, SceneObject& objSrc, bool isPrefab, int minSize, std::optional<std::string> name,
               float waitTime) { self.SetPool(objSrc, isPrefab, minSize, name.value_or(""), waitTime); },
            {"objSrc", "isPrefab", "minSize", "name", "waitTime"},
            "Makes the pool `name` (nil or \"\" for the template's name), or updates it keeping its idle copies, and "
            "fills it up to `minSize` copies of `objSrc`: at once, or, for any `waitTime` above 0, one copy every 0.1 "
            "s. A template that is not a prefab (`isPrefab` false) is hidden and moved under the holder, and goes "
            "with the pool. A `minSize` above 100,000 is an error.")
        .Method("GetObj", &PoolMgr::GetObj, {"poolName"},
                "An idle copy, still inactive and under the holder, for the caller to activate and place; from an "
                "empty pool a new inactive copy at the top of the scene. Nil when there is no such pool; an error when "
                "its template has been destroyed.")
        .Method(
            "RecoverObj", [](PoolMgr& self, Name pool, SceneObject& obj) { return self.RecoverObj(pool, obj); },
            {"poolName", "obj"},
            "Puts `obj` back under the pool's holder, keeping its local placement, without deactivating it; false "
            "when there is no such pool. Nothing stops an object from being put back twice.")
        .Method(
            "RecoverObj", [](PoolMgr& self, Name pool, Objects list) { return self.RecoverObj(pool, list); },
            {"poolName", "listObj"},
            "Deactivates each object of the list (a host list or a Lua array), in order, and puts it back as above; "
            "false when there is no such pool.")
        .Method("DestroyPool", &PoolMgr::DestroyPool, {"poolName"},
                "Destroys the holder with the idle copies (and a template from the scene) and forgets the pool; "
                "copies taken out stay. An unknown name is ignored.");

    // No base is named here, unlike `PoolMgr`, which is a `Component`. The types in `Constructor`
    // must match the names beneath them in number and order. With `initCount` 3, a fourth
    // `NextAvailableObject` before any return makes a new copy; once all four are returned, four
    // lie idle, even with a `maxSize` of 3.
    lua.Class<GameObjectPool>("GameHost.GameObjectPool",
                              "A single pool of copies of a template, which lives as long as a script holds it.")
        .Constructor<std::string, SceneObject&, int, int, Transform*>(
            {"poolName", "poolObjectPrefab", "initCount", Unlimited("maxSize"), "pool"},
            "A pool named `poolName` with `initCount` inactive copies of `poolObjectPrefab` (at most 100,000) under "
            "the transform `pool` (nil for the top of the scene). `maxSize` sets no bound.")
        .Method("NextAvailableObject", &GameObjectPool::NextAvailableObject, {},
                "The idle object returned last, or a new copy when there is none, activated and not moved.")
        .Method("ReturnObjectToPool", &GameObjectPool::ReturnObjectToPool, {"pool", "po"},
                "Deactivates `po` and keeps it under the pool's transform, keeping its local placement, if `pool` is "
                "this pool's name (exactly); otherwise logs an error and leaves `po` alone.")
        .Method("DestoryPool", &GameObjectPool::DestoryPool, {},
                "Destroys the idle objects; those taken out, and the pool's transform, stay.");
}
