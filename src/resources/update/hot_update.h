#pragma once

#include <string>

#include "src/resources/bundle_store.h"

namespace GameHost {

/// Brings the bundles of the version manifest up to date in the writable root: the first-priority and second-priority
/// groups in a pass each, and single bundles on demand. A bundle's version is a stored setting under its name, which is
/// there only while the file is whole.
class HotUpdate {
public:
    /// Gets the folder under which the bundle names its assets, and the bundle or null.
    using Fetched = engine::Callback<void(const std::string&, engine::AssetBundle*)>;

    static constexpr int kSecondPassLevel = 1, kFirstPassLevel = 10, kOnDemandLevel = 20;

    /// The passes are routines of `owner`.
    HotUpdate(engine::Component& owner, const BundleCatalog& catalog, BundleStore& store)
        : owner_(owner), catalog_(catalog), store_(store) {}

    /// The second pass follows by itself. A pass of which a download fails never finishes; it can be started again.
    void StartLoadSelf_F();
    void StartLoadSelf_B();
    bool isDownAB_Slef_F_Over() const { return m_bDownAB_Slef_F; }
    bool isDownAB_Slef_B_Over() const { return m_bDownAB_Slef_B; }

    /// Fetches the bundle of an asset path unless it is current, and opens it if `load`. There is no call for a bundle
    /// outside the second-priority and on-demand groups, nor for one whose download fails.
    void LoadRes_NetAB(const std::string& fileName, bool load, int lv, Fetched callBack);

    /// Loads the asset `fileName` + `exName` asynchronously, and falls back on the on-demand fetch.
    template <class T>
    void LoadRes_Async(const std::string& fileName, const std::string& exName, engine::Callback<void(T*)> callBack) {
        store_.LoadRes<T>(fileName, exName, true, [=, this](T* asset) {
            if (asset) return callBack(asset);
            LoadRes_NetAB(fileName, true, kOnDemandLevel, [=](const std::string& folder, engine::AssetBundle* bundle) {
                const engine::Ref<T> fetched = bundle ? bundle->Load<T>(folder + fileName + exName) : nullptr;
                callBack(fetched.Get());
            });
        });
    }

    /// The address from which a bundle is fetched on demand.
    std::string ABPathName(const std::string& AbName) const;

private:
    engine::Routine Pass(std::vector<AssetData> files, int lv, engine::Callback<void()> finished);
    std::string SavePathOf(const std::string& name) const;
    bool IsCurrent(const AssetData& file) const;
    void Download(const AssetData& file, std::string address, int lv,
                  std::function<void(const std::string&, const std::string&)> saved);

    engine::Component& owner_;
    const BundleCatalog& catalog_;
    BundleStore& store_;
    bool m_bDownAB_Slef_F = true, m_bDownAB_Slef_B = true;
};

}  // namespace GameHost
