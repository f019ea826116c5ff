#include "src/resources/update/hot_update.h"

#include <cstring>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/device/settings.h"
#include "src/core/folder_roots.h"
#include "src/core/game_settings.h"
#include "src/resources/update/thread_new_manager.h"

namespace GameHost {

using engine::Settings;

void HotUpdate::StartLoadSelf_F() {
    m_bDownAB_Slef_F = false;
    owner_.StartRoutine(Pass(catalog_.m_VersionData->listAsset_Self_F, kFirstPassLevel, [this] {
        m_bDownAB_Slef_F = true;
        StartLoadSelf_B();
    }));
}

void HotUpdate::StartLoadSelf_B() {
    m_bDownAB_Slef_B = false;
    owner_.StartRoutine(Pass(catalog_.m_VersionData->listAsset_Self_B, kSecondPassLevel, [this] {
        m_bDownAB_Slef_B = true;
        engine::LogInfo("Slef_B 加载完毕 ");
    }));
}

engine::Routine HotUpdate::Pass(std::vector<AssetData> files, int lv, engine::Callback<void()> finished) {
    const auto pending = std::make_shared<int>(0);
    for (const AssetData& file : files) {
        if (IsCurrent(file)) continue;
        ++*pending;
        Download(file, GameSettings::WebUrl + catalog_.m_VersionData->version_type + file.p, lv,
                 [pending](const std::string& p, const std::string& v) {
                     Settings::Get().SetString(p, v);
                     --*pending;
                 });
    }
    while (*pending > 0) {
        // No job holds the counter any more: those that are missing have failed.
        if (pending.use_count() == 1) co_return;
        co_await engine::EndOfFrame();
    }
    finished();
}

void HotUpdate::LoadRes_NetAB(const std::string& fileName, bool load, int lv, Fetched callBack) {
    // Unlike the bundle store, this puts the prefix before a name that has it too.
    const std::string name = engine::ToLower(BundleNames::s_AB_Res + engine::ReplaceAll(fileName, "/", "_"));
    const bool isSecond = catalog_.m_dicSelfBABPath.contains(name);
    const BundleCatalog::Group& group = isSecond ? catalog_.m_dicSelfBABPath : catalog_.m_dicNetABPath;
    const auto listed = group.find(name);
    if (listed == group.end()) return;

    const std::string folder = isSecond ? BundleNames::s_ResABPathSelf_B : BundleNames::s_ResABPathNet;
    const auto deliver = [=, this] {
        if (!load) return callBack(folder, nullptr);
        store_.Load_LocalAB(name, 0, 0, true, [=](engine::AssetBundle* bundle) {
            // A file that does not open, as one that a server sent damaged, is no longer taken as current, so that
            // the next request fetches it again.
            if (!bundle) Settings::Get().DeleteKey(name);
            callBack(folder, bundle);
        });
    };
    const AssetData file{listed->second.substr(std::strlen(BundleNames::kVersionPrefix)), name};
    if (IsCurrent(file)) return deliver();

    Download(file, ABPathName(name), lv, [=](const std::string& p, const std::string& v) {
        // The job that this request has joined may be fetching the version of an earlier manifest.
        Settings::Get().SetString(name, BundleNames::kVersionPrefix + (p == name ? v : file.v));
        if (callBack) deliver();
    });
}

std::string HotUpdate::ABPathName(const std::string& AbName) const {
    const std::string root =
        GameSettings::DebugMode == E_DebugMode::Local_AB ? LocalBundleRoot() : GameSettings::WebUrl;
    return root + catalog_.m_VersionData->version_type + AbName;
}

std::string HotUpdate::SavePathOf(const std::string& name) const {
    return Util::DataPath() + catalog_.m_VersionData->version_type + name;
}

bool HotUpdate::IsCurrent(const AssetData& file) const {
    const std::string stored = Settings::Get().GetString(file.p);
    return (stored == file.v || stored == BundleNames::kVersionPrefix + file.v) &&
           engine::FileExists(SavePathOf(file.p));
}

void HotUpdate::Download(const AssetData& file, std::string address, int lv,
                         std::function<void(const std::string&, const std::string&)> saved) {
    const auto job = engine::New<DownData>();
    job->fileName = job->assetData_P = file.p;
    job->assetData_V = file.v;
    job->urlFile = std::move(address);
    job->saveFile = SavePathOf(file.p);
    job->lv = lv;
    job->callBack = {&owner_, std::move(saved)};

    // While a job saves, the file may be the new one already, whose version is about to be stored.
    if (!ThreadNewManager::Instance->IsSaving(file.p)) {
        // Left in place, the old version would vouch for the new file if the process died just after saving it.
        Settings::Get().DeleteKey(file.p);
        if (engine::FileExists(job->saveFile)) engine::RemoveFile(job->saveFile);
    }
    engine::MakeFolders(std::string(engine::ParentFolder(job->saveFile)));
    job->AddEvent();
}

}  // namespace GameHost
