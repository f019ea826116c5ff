/*
 * Loads asset bundles, shares them by name and unloads them when their use count runs out. A
 * request turns a path into a bundle name, picks the place to read from by the bundle's group,
 * loads the bundle and then, for some groups, its dependencies, and calls back last. Records in
 * one map hold the bundle, its count and the callbacks still waiting, and both the synchronous and
 * the asynchronous path work on them. The dependency manifest has to be loaded first, or bundles
 * appear to have no dependencies. Queued loads start from `StartQueuedLoads`, which has to be
 * called repeatedly.
 */
#include "src/resources/bundle_store.h"

#include <set>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "src/core/folder_roots.h"
#include "src/core/game_settings.h"

namespace GameHost {

using engine::AssetBundle;

namespace {

// Limits progress reports to 1 / 0.02 = 50 a second for each load.
constexpr double kPollSeconds = 0.02;

/// A bundle that is simply not there is no error: callers try, and fall back.
void ReportIfDamaged(const AssetBundle* bundle, const std::string& path, const std::string& failure) {
    if (!bundle && engine::FileExists(path)) engine::LogError("{} does not open as a bundle: {}", path, failure);
}

/// The package can be an archive, whose entries are no plain files, so what comes from it is simply tried.
bool IsWorthOpening(const std::string& path, int localData) {
    return localData != 0 || GameSettings::DebugMode == E_DebugMode::StreamingAssets_AB || engine::FileExists(path);
}

// The callback is taken by value, because running it can make the waiting list grow and move its
// elements.
void Deliver(AB_Asset_Data& record, LoadAB_CallBack callBack) {
    if (!callBack) return;
    ++record.count;
    callBack(record.ab.Get());
}

}  // namespace

void BundleStore::Init_AB_Resource() {
    if (m_AB_Resource || GameSettings::DebugMode == E_DebugMode::Local_Resouece) return;
    Load_AB(BundleNames::kManifestBundle, false, [this](AssetBundle* bundle, const std::string&) {
        if (!bundle) return;
        engine::Guarded(BundleNames::kManifestAsset, [&] {
            FromValue(engine::ParseJson(bundle->Read(BundleNames::kManifestAsset)), m_ABManifest_Resource);
            // Set last, so that a manifest that fails to parse leaves it null and the next call
            // tries again.
            m_AB_Resource = bundle;
        });
    });
}

void BundleStore::Load_AB(const std::string& fileName, bool isAsync, Delivery callBack) {
    const std::string name = BundleNames::BundleOf(fileName);
    const BundleGroup group = catalog_.GroupOf(name);
    LoadByGroup(name, isAsync, [=, this](engine::Ref<AssetBundle> bundle) {
        // These bundles call back at once, with null if the load failed. Below, a failed bundle of
        // no group ends without a callback, while a failed one of the general group still loads
        // its dependencies and then calls back with null.
        if (!BundleNames::LoadsDependencies(group)) return callBack(bundle.Get(), BundleNames::FolderOf(group));
        if (!bundle && group == BundleGroup::None) return;
        AddAllDependencies(name, isAsync, [=, this] {
            callBack(bundle.Get(),
                     group == BundleGroup::None ? BundleNames::kGeneralFolder : catalog_.AssetFolderOf(name));
        });
    });
}

void BundleStore::LoadByGroup(const std::string& name, bool isAsync, LoadAB_CallBack callBack) {
    // 2 reads from the package, where bundles that the catalog does not know are expected; 0
    // leaves the place to the debug mode.
    Load_LocalAB(name, 0, catalog_.GroupOf(name) == BundleGroup::None ? 2 : 0, isAsync, std::move(callBack));
}

void BundleStore::AddAllDependencies(const std::string& name, bool isAsync, const engine::Callback<void()>& done) {
    const std::vector<std::string> dependencies = DependenciesOf(name);
    // With nothing to load, no callback below would ever reach the count of 0.
    if (dependencies.empty()) return done();
    // Holds the full number before the first load starts, because synchronous loads call back
    // inside the loop. Three dependencies count 2, 1, 0, and `done` runs once, at 0. A dependency
    // that fails is logged and counted like the others.
    auto remaining = std::make_shared<size_t>(dependencies.size());
    for (const std::string& dependency : dependencies) {
        LoadByGroup(dependency, isAsync, [=](const AssetBundle* bundle) {
            if (!bundle) engine::LogError("加载依赖失败 {}   {}", name, dependency);
            if (--*remaining == 0) done();
        });
    }
}

// Each bundle once, however often and however circularly the manifest names it.
std::vector<std::string> BundleStore::DependenciesOf(const std::string& name) const {
    std::vector<std::string> found{name};
    std::set<std::string> seen{name};
    // The list is both the result and the queue of names still to look up, so it grows while the
    // loop runs. If a lists b and c, and b lists a and d, it becomes a, b, c, d, and a itself is
    // removed at the end.
    for (size_t i = 0; i < found.size(); ++i) {
        auto listed = m_ABManifest_Resource.find(found[i]);
        if (listed == m_ABManifest_Resource.end()) continue;
        // The starting bundle is expanded whatever its group; those found on the way only if their
        // group loads dependencies.
        if (i > 0 && !BundleNames::LoadsDependencies(catalog_.GroupOf(found[i]))) continue;
        for (const std::string& entry : listed->second) {
            std::string dependency = BundleNames::BundleOf(entry);
            if (seen.insert(dependency).second) found.push_back(std::move(dependency));
        }
    }
    found.erase(found.begin());
    return found;
}

AssetBundle* BundleStore::Load_LocalAB(const std::string& abName, int /*time*/, int localData, bool isAsync,
                                       LoadAB_CallBack callBack, engine::Callback<void(float)> progress) {
    const std::string name = engine::ToLower(abName);
    if (auto found = m_dicABData.find(name); found != m_dicABData.end() && found->second->ab) {
        const engine::Ref<AssetBundle> bundle = found->second->ab;
        // Counted before the callback runs, so that a release from inside it cannot bring the
        // count to 0 by taking away someone else's use. A loaded bundle is delivered within this
        // call even when `isAsync` is set.
        ++found->second->count;
        callBack(bundle.Get());
        return bundle.Get();
    }
    if (!isAsync) return LoadAtOnce(name, localData, callBack);

    std::vector<LoadAB_CallBack>& waiting = RecordOf(name)->listCallBack;
    waiting.push_back(std::move(callBack));
    // The first to wait starts the load and later ones just join its list. The result of an
    // asynchronous request therefore comes through the callback, and null here does not mean
    // failure.
    if (waiting.size() > 1) return nullptr;

    S_LoadAB job{name, std::move(progress), localData};
    // A limit of 0 or less means no limit, so the load skips the queue.
    if (ab_LoadABCountMax <= 0) {
        owner_.StartRoutine(Load_LocalAB_IE(std::move(job), false));
    } else {
        ab_QueueLoadAB.push_back(std::move(job));
    }
    return nullptr;
}

AssetBundle* BundleStore::LoadAtOnce(const std::string& name, int localData, const LoadAB_CallBack& callBack) {
    const std::string path = PathOf(name, localData);
    const bool known = m_dicABData.contains(name);
    if (known) engine::LogError("同一资源有异步加载 也有同步加载 {}", name);
    if (!IsWorthOpening(path, localData)) {
        callBack(nullptr);
        return nullptr;
    }

    std::string failure;
    const engine::Ref<AssetBundle> bundle = AssetBundle::Open(path, &failure);
    ReportIfDamaged(bundle.Get(), path, failure);
    // A failed first load leaves no record behind. A known name keeps its record, since an
    // asynchronous load may still have callbacks waiting in it.
    if (!bundle && !known) {
        callBack(nullptr);
        return nullptr;
    }

    const Record record = RecordOf(name);
    if (bundle) {
        record->ab = bundle;
        // The bundle serves those waiting for the asynchronous load as well. That load then finds
        // the list empty and does not take its own result.
        for (size_t i = 0; i < record->listCallBack.size(); ++i) Deliver(*record, record->listCallBack[i]);
        record->listCallBack.clear();
    }
    Deliver(*record, callBack);
    return bundle.Get();
}

engine::Routine BundleStore::Load_LocalAB_IE(S_LoadAB job, bool counted) {
    const std::string path = PathOf(job.abName, job.localData);
    // A synchronous load may have served everyone while the job was queued, and the bundle been released since.
    const auto found = m_dicABData.find(job.abName);
    const Record record = found == m_dicABData.end() ? std::make_shared<AB_Asset_Data>() : found->second;

    if (IsWorthOpening(path, job.localData)) {
        const engine::Ref<engine::BundleRequest> request = engine::BundleRequest::Start(path);
        while (true) {
            co_await engine::UnscaledSeconds(kPollSeconds);
            if (request->IsDone()) break;
            job.progress(request->Progress());
        }
        // Checked after the wait, because a synchronous load may have filled the record in the
        // meantime.
        if (!record->ab && !record->listCallBack.empty()) {
            std::string failure;
            record->ab = request->Take(&failure);
            ReportIfDamaged(record->ab.Get(), path, failure);
        }
    }

    // A callback that asks again for a failed bundle joins this very list, and one that always does must not hang us.
    constexpr size_t kJoinersPerFrame = 100;
    // The served entries stay in the list as empty ones until the end, so a callback that asks
    // again sees a list in use and starts no second load. With one waiting at the start the limit
    // is 1 + 100 = 101, so the loop pauses for a frame after serving index 101, then again after
    // index 201.
    for (size_t i = 0, limit = record->listCallBack.size() + kJoinersPerFrame; i < record->listCallBack.size(); ++i) {
        // Emptied as it is served, so that a synchronous load from a callback does not serve it again.
        Deliver(*record, std::exchange(record->listCallBack[i], nullptr));
        if (i < limit) continue;
        limit += kJoinersPerFrame;
        co_await engine::NextFrame();
    }
    record->listCallBack.clear();
    if (counted) --ab_LoadABCount;
}

void BundleStore::StartQueuedLoads() {
    const auto startNext = [this](const char* line, bool counted) {
        engine::Log(engine::LogLevel::Info, line);
        // Taken off the queue before it starts, because a load can run callbacks at once, and
        // these may add to the queue.
        S_LoadAB job = std::move(ab_QueueLoadAB.front());
        ab_QueueLoadAB.pop_front();
        owner_.StartRoutine(Load_LocalAB_IE(std::move(job), counted));
    };
    if (ab_LoadABCountMax <= 0) {
        // Clears what was queued before the limit was lifted, since new loads no longer pass
        // through the queue. These loads are not counted, so they must not lower the count when
        // they end.
        for (size_t count = ab_QueueLoadAB.size(); count > 0; --count) startNext("Update() 444444", false);
    } else if (ab_LoadABCount < ab_LoadABCountMax && !ab_QueueLoadAB.empty()) {
        // Raised before the start, because a load whose file is missing can finish, and lower the
        // count again, before `StartRoutine` returns. One call starts at most one load under a
        // limit.
        ++ab_LoadABCount;
        startNext("Update() 222222", true);
    }
}

std::string BundleStore::PathOf(const std::string& name, int localData) const {
    const E_DebugMode mode = GameSettings::DebugMode;
    // An explicit 1 or 2 goes before the debug mode, which decides only for other values.
    const bool packaged = localData == 1 || localData == 2 || mode == E_DebugMode::StreamingAssets_AB;
    const std::string root = packaged                        ? Util::AppContentPath()
                             : mode == E_DebugMode::Local_AB ? LocalBundleRoot()
                                                             : Util::DataPath();
    return root + catalog_.m_VersionData->version_type + name;
}

BundleStore::Record BundleStore::RecordOf(const std::string& name) {
    Record& record = m_dicABData[name];
    if (!record) record = std::make_shared<AB_Asset_Data>(AB_Asset_Data{name});
    return record;
}

const AB_Asset_Data* BundleStore::FindRecord(const std::string& abName) const {
    // The keys are in lower case, so a name with capitals finds nothing.
    auto found = m_dicABData.find(abName);
    return found == m_dicABData.end() ? nullptr : found->second.get();
}

void BundleStore::UnloadRes_Single(const std::string& fileName) {
    ReleaseWithDependencies(BundleNames::BundleOf(fileName));
}

void BundleStore::UnloadRes() {
    // Releasing erases from the map, so the names are copied first. Each bundle loses one use here
    // and is not forced out, so one with further uses stays loaded.
    std::vector<std::string> names;
    for (const auto& [name, record] : m_dicABData) names.push_back(name);
    for (const std::string& name : names) ReleaseWithDependencies(name);
}

void BundleStore::ReleaseWithDependencies(const std::string& name) {
    if (!Release(name)) return;
    for (const std::string& dependency : DependenciesOf(name)) Release(dependency);
}

bool BundleStore::Release(const std::string& name) {
    auto found = m_dicABData.find(name);
    if (found == m_dicABData.end()) return false;
    // Keeps the record alive after it is erased from the map, as its bundle is unloaded after
    // that.
    const Record record = found->second;
    const bool kept = std::any_of(listAB_Always.begin(), listAB_Always.end(), [&](const std::string& fragment) {
        // A fragment matches anywhere in the name: "ab_ui" keeps "ab_ui_icon" loaded.
        return name.find(fragment) != std::string::npos;
    });
    // The count is lowered last, so a bundle that is kept, not loaded or still awaited does not
    // lose a use. A count of 2 drops to 1 and the bundle stays; the next release brings it to 0
    // and unloads it.
    if (kept || !record->ab || !record->listCallBack.empty() || --record->count > 0) return false;
    m_dicABData.erase(found);
    record->ab->Unload();
    return true;
}

}  // namespace GameHost
