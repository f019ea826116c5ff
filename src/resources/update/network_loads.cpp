#include "src/resources/update/network_loads.h"

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/threads/worker_pool.h"
#include "src/core/folder_roots.h"
#include "src/core/game_settings.h"
#include "src/core/script_route.h"
#include "src/resources/update/download_check.h"
#include "src/resources/update/save_queue.h"

namespace GameHost {
namespace {

constexpr double kSettleSeconds = 0.02;

ScriptRoute& Scripts() {
    ScriptRoute* route = ScriptRoute::Find();
    if (!route) throw engine::Error("there is no LuaManager");
    return *route;
}

engine::Routine AwaitAnswer(engine::Ref<Fetch> fetch, std::string path,
                            std::function<void(engine::HttpResponse&)> use) {
    co_await fetch->UntilDone();
    co_await engine::UnscaledSeconds(kSettleSeconds);
    if (fetch->response.Succeeded()) {
        use(fetch->response);
    } else {
        engine::LogInfo("网络加载文件失败  {}{}", path,
                        fetch->response.error.empty() ? "" : ": " + fetch->response.error);
    }
}

}  // namespace

void NetworkLoads::LoadRes_NetWork(const std::string& path, const std::string& savePath,
                                   engine::Callback<void(std::optional<std::string>)> callBack) {
    const AssetData* listed = catalog_.Listed(path);
    const DownloadCheck check = listed ? DownloadCheck::Of(*listed) : DownloadCheck{};
    // One byte over the listed size is enough to know the body is not the file, and the check below says so.
    const int64_t largest = check.size > 0 ? check.size + 1 : check.Largest();
    Load(FetchByMode(path, false, largest), path, [=](engine::HttpResponse& answer) {
        const auto body = std::make_shared<std::string>(std::move(answer.body));
        if (body->empty()) return callBack(std::nullopt);
        const auto keep = [=](const std::string& digest) {
            const std::string damage = check.Fault(path, int64_t(body->size()), digest);
            if (!damage.empty()) return engine::LogError("网络加载文件失败  {}: {}", path, damage);
            if (savePath.empty()) return callBack(std::move(*body));
            const auto save = engine::New<SaveResData>(savePath, std::move(*body), nullptr);
            save->act_callBack = [callBack, bytes = save->byte_Data] { callBack(*bytes); };
            SaveQueue::QueueSave(save);
        };
        if (check.md5.empty()) return keep("");
        // Off the main thread, as the body may be large.
        engine::WorkerPool::Get().Run(
            [body, done = engine::Completion<std::string>(keep)] { done(engine::Md5Hex(*body)); });
    });
}

void NetworkLoads::LoadLua_Local(const std::string& path, const engine::Callback<void()>& callBack) const {
    constexpr size_t kExtensionSize = 4;
    if (path.size() < kExtensionSize) throw engine::Error("\"{}\" has no extension", path);
    Scripts().LuaDoFile(path.substr(0, path.size() - kExtensionSize));
    callBack();
}

void NetworkLoads::LoadLua_NetWork(const std::string& path, engine::Callback<void()> callBack) {
    if (!engine::StaysInsideFolder(path)) throw engine::Error("the path \"{}\" leaves its folder", path);
    if (GameSettings::DebugMode == E_DebugMode::Local_Resouece) return LoadLua_Local(path, callBack);

    Load(FetchByMode(path, true, engine::HttpClient::kLargestBody), path, [=](const engine::HttpResponse& answer) {
        SaveQueue::SaveRes_AddSaveData(Util::DataPath() + path, answer.Text(), [=] {
            Scripts().LuaDoFile_NetWork(path);
            callBack();
        });
    });
}

void NetworkLoads::LoadNet_Text(const std::string& path, engine::Callback<void(const std::string&)> callBack) {
    Load(Fetch::FromServer({path}), path, [=](const engine::HttpResponse& answer) { callBack(answer.Text()); });
}

engine::Ref<Fetch> NetworkLoads::FetchByMode(const std::string& path, bool isCode, int64_t largest) const {
    const std::string file = catalog_.m_VersionData->version_type + path;
    if (GameSettings::DebugMode == E_DebugMode::Local_AB) return Fetch::FromDisk(LocalBundleRoot() + file);
    if (GameSettings::DebugMode == E_DebugMode::StreamingAssets_AB)
        return Fetch::FromDisk(Util::AppContentPath() + file);

    const std::string url = GameSettings::WebUrl + file;
    if (isCode && !engine::IsSecureUrl(url)) throw engine::Error("{} must come over https, or from loopback", path);
    return Fetch::FromServer({.url = url, .secureOnly = isCode, .largestBody = largest});
}

void NetworkLoads::Load(engine::Ref<Fetch> fetch, const std::string& path,
                        std::function<void(engine::HttpResponse&)> use) {
    owner_.StartRoutine(AwaitAnswer(std::move(fetch), path, std::move(use)));
}

}  // namespace GameHost
