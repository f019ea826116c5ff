#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/component.h"
#include "src/resources/version_data.h"

namespace GameHost {

using LoadAB_CallBack = engine::Callback<void(engine::AssetBundle*)>;

/// What the store knows of one bundle.
struct AB_Asset_Data {
    std::string name;
    int count = 0;                        ///< Deliveries not yet released.
    engine::Ref<engine::AssetBundle> ab;  ///< Null while a read is pending, and after one has failed.
    std::vector<LoadAB_CallBack> listCallBack;
};

/// One asynchronous read.
struct S_LoadAB {
    std::string abName;
    engine::Callback<void(float)> progress;
    int localData = 0;
};

/// Opens bundles with their dependencies, counts each delivery, and unloads a bundle when all are released.
class BundleStore {
public:
    /// Gets the bundle, or null, and the folder under which it names its assets.
    using Delivery = engine::Callback<void(engine::AssetBundle*, const std::string&)>;

    /// The cap on reads in flight; at 0 or less every read starts at once.
    static inline int ab_LoadABCountMax = 120;

    /// The reads are routines of `owner`.
    BundleStore(engine::Component& owner, const BundleCatalog& catalog) : owner_(owner), catalog_(catalog) {}

    /// Loads the dependency manifest, in the modes that have one.
    void Init_AB_Resource();

    /// Loads the bundle of an asset path. One that is in no group and fails gets no delivery at all; scripts rely on
    /// it.
    void Load_AB(const std::string& fileName, bool isAsync, Delivery callBack);

    /// Loads one bundle by name; from the package when `localData` is 1 or 2. Returns it if it was delivered at once.
    engine::AssetBundle* Load_LocalAB(const std::string& abName, int time, int localData, bool isAsync,
                                      LoadAB_CallBack callBack = {}, engine::Callback<void(float)> progress = {});

    /// Loads the asset `fileName` + `exName`. Returns it if it was delivered at once.
    template <class T>
    engine::Ref<T> LoadRes(const std::string& fileName, const std::string& exName, bool isAsync,
                           engine::Callback<void(T*)> callBack = {}) {
        auto loaded = std::make_shared<engine::Ref<T>>();
        Load_AB(fileName, isAsync, [=](engine::AssetBundle* bundle, const std::string& folder) {
            if (bundle) *loaded = bundle->Load<T>(folder + fileName + exName);
            callBack(loaded->Get());
        });
        return *loaded;
    }

    void SetLoadABCountMax(int count) { ab_LoadABCountMax = count; }

    /// Bundles whose name contains this fragment are never released.
    void AddAB_Always(const std::string& name) { listAB_Always.push_back(name); }
    /// Releases one delivery; with the last, the bundle and its assets go and each dependency is released once.
    void UnloadRes_Single(const std::string& fileName);
    /// Releases one delivery of every bundle.
    void UnloadRes();

    /// Null when nothing is known of it.
    const AB_Asset_Data* FindRecord(const std::string& abName) const;

protected:
    /// Once a frame.
    void StartQueuedLoads();

private:
    using Record = std::shared_ptr<AB_Asset_Data>;

    std::string PathOf(const std::string& name, int localData) const;
    Record RecordOf(const std::string& name);
    engine::AssetBundle* LoadAtOnce(const std::string& name, int localData, const LoadAB_CallBack& callBack);
    engine::Routine Load_LocalAB_IE(S_LoadAB job, bool counted);
    void LoadByGroup(const std::string& name, bool isAsync, LoadAB_CallBack callBack);
    void AddAllDependencies(const std::string& name, bool isAsync, const engine::Callback<void()>& done);
    std::vector<std::string> DependenciesOf(const std::string& name) const;
    void ReleaseWithDependencies(const std::string& name);
    bool Release(const std::string& name);

    engine::Component& owner_;
    const BundleCatalog& catalog_;
    std::map<std::string, Record> m_dicABData;
    std::vector<std::string> listAB_Always;
    std::deque<S_LoadAB> ab_QueueLoadAB;
    int ab_LoadABCount = 0;
    engine::Ref<engine::AssetBundle> m_AB_Resource;
    std::map<std::string, std::vector<std::string>> m_ABManifest_Resource;
};

}  // namespace GameHost
