#include "src/services/pools/pool_mgr.h"

#include "src/services/util/ui_layout.h"

namespace GameHost {

using namespace engine;

ENGINE_COMPONENT(PoolMgr);

PoolMgr& PoolMgr::Instance() {
    if (!s_Instance) {
        SceneObject& object = SceneObject::Create("PoolMgr");
        s_Instance = &object.AddComponent<PoolMgr>();
        object.KeepAcrossScenes();
    }
    return *s_Instance;
}

void PoolMgr::SetPool(SceneObject& objSrc, bool isPrefab, int minSize, std::string name, float waitTime) {
    IdleObjects::CheckSize(minSize);
    if (name.empty()) name = objSrc.name;
    if (!Find(name)) m_dic[name] = New<PoolData>();
    const Handle<PoolData> pool = Find(name);
    pool->objName = name;
    pool->minSize = minSize;
    pool->waitTime = waitTime;
    Transform& holder = HolderOf(*pool);
    pool->objSrc = &objSrc;
    if (!isPrefab) {
        objSrc.SetActive(false);
        objSrc.GetTransform().SetParent(&holder, false);
    }

    if (waitTime > 0) {
        StartRoutine(AddPoolObj(pool));
        return;
    }
    for (int count = pool->stack_poolObj.Count(); pool && count < minSize; ++count) {
        PoolData& data = *pool;
        data.stack_poolObj.Push(NewObj(data, &holder));
    }
}

SceneObject* PoolMgr::GetObj(const std::string& poolName) {
    PoolData* pool = Find(poolName);
    if (!pool) return nullptr;
    SceneObject* idle = pool->stack_poolObj.Pop();
    if (!idle) return &NewObj(*pool, nullptr);
    Util::RefreshTextFont(idle->GetTransform());
    return idle;
}

bool PoolMgr::RecoverObj(const std::string& poolName, SceneObject& obj) {
    PoolData* pool = Find(poolName);
    if (pool) Store(*pool, obj);
    return pool != nullptr;
}

bool PoolMgr::RecoverObj(const std::string& poolName, const std::vector<Handle<SceneObject>>& listObj) {
    const Handle<PoolData> pool = Find(poolName);
    if (!pool) return false;
    for (const auto& obj : listObj) {
        if (obj) obj->SetActive(false);
        if (obj && pool) Store(*pool, *obj);
    }
    return true;
}

void PoolMgr::DestroyPool(const std::string& poolName) {
    const PoolData* pool = Find(poolName);
    if (!pool) return;
    if (pool->transParent) pool->transParent->GetObject().Destroy();
    m_dic.erase(poolName);
}

PoolMgr::PoolData* PoolMgr::Find(const std::string& poolName) const {
    const auto found = m_dic.find(poolName);
    return found == m_dic.end() ? nullptr : found->second.Get();
}

Transform& PoolMgr::HolderOf(PoolData& pool) {
    if (!pool.transParent) pool.transParent = &SceneObject::Create(pool.objName, &GetTransform()).GetTransform();
    return *pool.transParent;
}

SceneObject& PoolMgr::NewObj(const PoolData& pool, Transform* parent) {
    if (!pool.objSrc) throw Error("the template of the pool \"{}\" has been destroyed", pool.objName);
    SceneObject& copy = SceneObject::Instantiate(*pool.objSrc);
    copy.SetActive(false);
    if (parent) copy.GetTransform().SetParent(parent, false);
    Util::RefreshTextFont(copy.GetTransform());
    return copy;
}

void PoolMgr::Store(PoolData& pool, SceneObject& obj) {
    obj.GetTransform().SetParent(&HolderOf(pool), false);
    pool.stack_poolObj.Push(obj);
}

Routine PoolMgr::AddPoolObj(Handle<PoolData> pool) {
    while (pool && pool->objSrc && pool->stack_poolObj.Count() < pool->minSize) {
        PoolData& data = *pool;
        data.stack_poolObj.Push(NewObj(data, &HolderOf(data)));
        co_await Seconds(0.1);
    }
}

}  // namespace GameHost
