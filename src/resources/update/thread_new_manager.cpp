/*
 * Keeps one download job for each file name and takes it from request to finished file. AddEvent
 * files the name in the queue of its level, and Update starts at most one due name in a frame as
 * the routine Run. Run fetches into a partial file, checks it, and then saves, retries or drops
 * the job. The entry in dicDownFile stays until Complete or Drop takes it out, so the steps
 * between can look it up with at().
 */
#include "src/resources/update/thread_new_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/threads/worker_pool.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "src/core/folder_roots.h"
#include "src/core/game_settings.h"
#include "src/resources/resource_manager.h"
#include "src/resources/update/save_queue.h"
#include "src/resources/update/size_queries.h"

namespace GameHost {
namespace {

constexpr double kFirstRetryDelay = 1, kLongestRetryDelay = 30;
constexpr float kRetrySpread = 0.2f;

engine::Ref<Fetch> StartFetch(const std::string& address, std::shared_ptr<BodyFile> into) {
    // Both conditions count: in Local_AB mode an address outside the local bundle root still goes
    // to the server.
    const bool isLocal = GameSettings::DebugMode == E_DebugMode::Local_AB && address.starts_with(LocalBundleRoot());
    return isLocal ? Fetch::FromDisk(address, std::move(into)) : Fetch::FromServer({address}, std::move(into));
}

/// Hands on "" when the file cannot be read.
void DigestOnWorker(std::shared_ptr<engine::PartialFile> file, engine::Completion<std::string> done) {
    // The lambda holds its own copy of the pointer, so the partial file outlives the digest even
    // if the routine that asked for it ends.
    engine::WorkerPool::Get().Run([=] {
        std::string hex;
        try {
            hex = engine::Md5HexOfFile(file->TemporaryPath());
        } catch (const engine::Error&) {
        }
        done(std::move(hex));
    });
}

}  // namespace

ENGINE_COMPONENT(ThreadNewManager);

void DownData::AddEvent() { ThreadNewManager::Instance->AddEvent(*this); }

void ThreadNewManager::Awake() {
    Instance = this;
    GetObject().KeepAcrossScenes();
}

void ThreadNewManager::AddEvent(DownData& job) {
    // An entry that exists already is left as it is by try_emplace, so the second request's
    // address and save path are not used.
    const auto [found, isNew] = dicDownFile.try_emplace(job.fileName, Entry{&job});
    if (isNew) {
        if (const ResourceManager* resources = ResourceManager::Instance.Get()) {
            found->second.check = DownloadCheck::For(*resources, job.fileName, job.assetData_V);
        }
        return Enqueue(job.fileName);
    }

    const Entry& entry = found->second;
    entry.job->listCallBack.push_back(job.callBack);
    if (entry.job->lv >= job.lv) return;
    // Set for a running job as well: it does not move now, but Enqueue reads the level again if
    // the download has to be retried.
    entry.job->lv = job.lv;
    if (entry.stage != Entry::Stage::Waiting) return;
    // The name is looked for at queueLevel, because the job's own level has just changed and would
    // point to the wrong queue. A job raised from 1 to 3 goes to the end of queue 3.
    std::erase(dic_QueueData[entry.queueLevel], job.fileName);
    Enqueue(job.fileName);
}

void ThreadNewManager::AddEvent(const std::vector<engine::Ref<DownData>>& jobs) {
    for (const auto& job : jobs) AddEvent(*job);
}

void ThreadNewManager::RemoveEvent(int lv) {
    // Only waiting names stand in a queue, so a job of this level that is running or being saved
    // carries on.
    const auto queue = dic_QueueData.extract(lv);
    if (!queue) return;
    for (const std::string& fileName : queue.mapped()) Drop(fileName);
}

double ThreadNewManager::GetDownValue() const { return ToKibibytes(mFileByteValue + mValue); }

bool ThreadNewManager::IsSaving(const std::string& fileName) const {
    const auto found = dicDownFile.find(fileName);
    return found != dicDownFile.end() && found->second.stage == Entry::Stage::Saving;
}

void ThreadNewManager::EndWaits() {
    for (auto& [fileName, entry] : dicDownFile) entry.failures = 0, entry.notBefore = 0;
    // Without this, Update would go on sleeping until the old due time, although each job may now
    // run.
    nextDue_ = 0;
}

// A job that waits after a failure keeps its place, and those behind it may pass. While all wait, the queues are
// not looked at again before the first of them is due.
void ThreadNewManager::Update() {
    CountBytes();
    const double now = engine::Time::unscaledTime;
    // With nothing left to start, nextDue_ is infinity and this returns at once, until Enqueue or
    // EndWaits lowers it.
    if (m_downFileCount >= m_downFileMax || now < nextDue_) return;
    double earliest = std::numeric_limits<double>::infinity();
    for (auto& [level, queue] : dic_QueueData) {
        // Skipped before its due times are read, so a level that never runs cannot wake the scan.
        if (level <= 0) continue;
        const auto due = std::ranges::find_if(queue, [&](const std::string& name) {
            const double notBefore = dicDownFile.at(name).notBefore;
            earliest = std::min(earliest, notBefore);
            return notBefore <= now;
        });
        if (due == queue.end()) continue;
        // The name is moved out before the erase, which ends the life of the string that `due`
        // points to.
        std::string fileName = std::move(*due);
        queue.erase(due);
        StartRoutine(Run(std::move(fileName)));
        // nextDue_ keeps its old value, which has passed, so the next frame looks at the queues
        // again.
        return;
    }
    nextDue_ = earliest;
}

// A download's bytes pass from one sum to the other in one step, so that a loading bar never falls back.
void ThreadNewManager::CountBytes() {
    mValue = 0;
    // An ended fetch is counted into the lasting sum once and leaves the list in the same pass,
    // whether it succeeded or not. A retry is a new fetch and adds its own bytes.
    std::erase_if(listHostWebRequest, [this](const engine::Ref<Fetch>& fetch) {
        (fetch->IsDone() ? mFileByteValue : mValue) += fetch->ReceivedBytes();
        return fetch->IsDone();
    });
}

void ThreadNewManager::Enqueue(const std::string& fileName) {
    Entry& entry = dicDownFile.at(fileName);
    entry.stage = Entry::Stage::Waiting;
    entry.queueLevel = entry.job->lv;
    dic_QueueData[entry.queueLevel].push_back(fileName);
    nextDue_ = std::min(nextDue_, entry.notBefore);
}

engine::Routine ThreadNewManager::Run(std::string fileName) {
    const engine::Ref<DownData> job = dicDownFile.at(fileName).job;
    // The file may have appeared while the job waited. The callbacks then run without a fetch and
    // without taking a download slot.
    if (engine::FileExists(job->saveFile)) co_return Complete(fileName);

    std::shared_ptr<BodyFile> body;
    try {
        body = std::make_shared<BodyFile>(job->saveFile, dicDownFile.at(fileName).check.Largest());
    } catch (const engine::Error& error) {
        engine::LogError("下载失败 {}: {}", fileName, error.what());
        co_return Drop(fileName);
    }
    dicDownFile.at(fileName).stage = Entry::Stage::Running;
    // The routine holds its own reference, because CountBytes removes the fetch from the list once
    // it is done, while the response is still read below.
    const engine::Ref<Fetch> fetch = listHostWebRequest.emplace_back(StartFetch(job->urlFile, body));
    ++m_downFileCount;
    co_await fetch->UntilDone();

    const engine::HttpResponse& response = fetch->response;
    const DownloadCheck check = dicDownFile.at(fileName).check;
    std::string damage;
    // A body that was cut counts as damage only when the manifest lists a size. One cut at the
    // general limit goes on to the tests of the response.
    if (body->WasCut() && check.size > 0) {
        damage =
            fmt::format("the download of {} is damaged: it is longer than the {} bytes listed", fileName, check.size);
    } else if (response.Succeeded()) {
        std::string digest;
        if (!check.md5.empty()) {
            const auto hashed = std::make_shared<std::optional<std::string>>();
            DigestOnWorker(body->File(), [hashed](std::string hex) { *hashed = std::move(hex); });
            co_await engine::Until([&] { return hashed->has_value(); });
            digest = std::move(**hashed);
        }
        damage = check.Fault(fileName, body->Size(), digest);
    }
    // The order matters: a lost connection and damaged bytes are retried, while an error status or
    // an empty body ends the job. An empty file is therefore never saved.
    if (response.failure == engine::HttpFailure::Connection) {
        engine::LogError("网络出错,重新下载:{}", job->urlFile);
        Retry(fileName);
    } else if (!damage.empty()) {
        engine::LogError("{}", damage);
        Retry(fileName);
    } else if (response.Succeeded() && body->Size() > 0) {
        // Runs as soon as the body has proved good, before the save, so waiting jobs need not wait
        // for the disk.
        EndWaits();
        Save(fileName, *body);
    } else {
        engine::LogError("下载失败 {}{}", fileName, response.error.empty() ? "" : ": " + response.error);
        Drop(fileName);
    }
    // This frame's step is over, so the slot is next used in the frame after it.
    --m_downFileCount;
}

void ThreadNewManager::Retry(const std::string& fileName) {
    Entry& entry = dicDownFile.at(fileName);
    // The count is raised before it is used, so the first failure gives RetryDelay(1).
    entry.notBefore = engine::Time::unscaledTime + RetryDelay(++entry.failures);
    Enqueue(fileName);
}

void ThreadNewManager::Save(const std::string& fileName, const BodyFile& body) {
    Entry& entry = dicDownFile.at(fileName);
    entry.stage = Entry::Stage::Saving;
    const auto save = engine::New<SaveResData>();
    save->str_path = entry.job->saveFile;
    // With `partial` set, the save puts the finished file in place and does not write the bytes
    // again.
    save->partial = body.File();
    save->act_callBack = {this, [=, this] { Complete(fileName); }};
    save->onFailure = {this, [=, this] { Drop(fileName); }};
    SaveQueue::QueueSave(save);
}

// The name is freed first: a callback that asks for the file again makes a new job, and not an endless list.
void ThreadNewManager::Complete(const std::string& fileName) {
    const engine::Ref<DownData> job = dicDownFile.extract(fileName).mapped().job;
    std::vector<DownData::Done> callBacks = std::exchange(job->listCallBack, {});
    // The first request's callback goes to the front, so all are called in the order of the
    // requests. They are moved out of the job, which a script may still hold.
    callBacks.insert(callBacks.begin(), std::exchange(job->callBack, nullptr));
    // Copied, so that a callback that writes to the job's fields does not change what the later
    // ones receive.
    const std::string p = job->assetData_P, v = job->assetData_V;
    for (const DownData::Done& callBack : callBacks) callBack(p, v);
}

double ThreadNewManager::RetryDelay(int failures) {
    // The failures 1, 2, 3, 4 and 5 give 1, 2, 4, 8 and 16 s; the sixth would give 32 and is held
    // at 30. The inner limit of 16 keeps the exponent small however long a server is away.
    const double longest = std::min(std::ldexp(kFirstRetryDelay, std::min(failures, 16) - 1), kLongestRetryDelay);
    return longest * (1 - std::uniform_real_distribution<float>(0, kRetrySpread)(spread_));
}

void ThreadNewManager::Drop(const std::string& fileName) {
    // The list is emptied so that a job object that is added again does not bring along callbacks
    // from its dropped run.
    dicDownFile.extract(fileName).mapped().job->listCallBack.clear();
}

}  // namespace GameHost
