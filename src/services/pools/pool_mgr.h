#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/services/pools/idle_objects.h"

namespace GameHost {

/// Named pools of copies of a template. Made on first use, and kept across scenes.
class PoolMgr final : public engine::Component {
public:
    static PoolMgr& Instance();

    /// Makes or updates a pool, and fills it to `minSize`: at once, or for any `waitTime` above 0 by one copy every
    /// 0.1 s. An empty name stands for the template's. A template that is no prefab is hidden and goes with the pool.
    void SetPool(engine::SceneObject& objSrc, bool isPrefab, int minSize, std::string name, float waitTime);
    /// The caller activates and places it. Null when there is no such pool.
    engine::SceneObject* GetObj(const std::string& poolName);
    /// False when there is no such pool. Only the form for a list deactivates.
    bool RecoverObj(const std::string& poolName, engine::SceneObject& obj);
    bool RecoverObj(const std::string& poolName, const std::vector<engine::Handle<engine::SceneObject>>& listObj);
    void DestroyPool(const std::string& poolName);

private:
    struct PoolData final : engine::Object {
        int minSize = 0;
        std::string objName;
        float waitTime = 0.1f;
        engine::Handle<engine::Transform> transParent;
        engine::Handle<engine::SceneObject> objSrc;
        IdleObjects stack_poolObj;
    };

    PoolData* Find(const std::string& poolName) const;
    /// Makes it when the pool has none, or a script has destroyed it.
    engine::Transform& HolderOf(PoolData& pool);
    static engine::SceneObject& NewObj(const PoolData& pool, engine::Transform* parent);
    void Store(PoolData& pool, engine::SceneObject& obj);
    engine::Routine AddPoolObj(engine::Handle<PoolData> pool);

    static inline engine::Handle<PoolMgr> s_Instance;
    std::map<std::string, engine::Ref<PoolData>> m_dic;
};

}  // namespace GameHost
