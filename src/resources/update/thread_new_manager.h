#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "src/resources/update/download_check.h"
#include "src/resources/update/fetch.h"

namespace GameHost {

/// One download job.
struct DownData : engine::Object {
    using Done = engine::Callback<void(const std::string&, const std::string&)>;

    std::string fileName;  ///< Jobs with the same one are one job.
    std::string urlFile;
    std::string saveFile;      ///< A file that is there already is not fetched.
    int lv = 1;                ///< Higher runs first; 0 and below never run.
    bool showLoading = false;  ///< Only scripts read it.
    std::string assetData_P;   ///< The two arguments of every callback.
    std::string assetData_V;
    Done callBack;
    std::vector<Done> listCallBack;  ///< Those of later requests for the same file.

    void AddEvent();
};

/// Runs download jobs, by level and then in order, starting at most one in a frame.
///
/// A job calls back once its file is whole on disk. The body goes straight to a partial file beside it, and is cut at
/// the size that the version manifest gives, else at the setting "largestDownload". A job for a file of the manifest,
/// at the version listed there, takes only the bytes that the manifest describes (`DownloadCheck`).
///
/// One that fails for want of a connection, or gets damaged bytes, waits its turn again, without limit, but no sooner
/// than a while after: 1 s, doubling with each failure up to 30 s, less up to a fifth at random so that clients that
/// lost one server do not all come back at once. One that fails otherwise, or is dropped, calls nothing and leaves its
/// file name free for a new request.
class ThreadNewManager final : public engine::Component, public engine::SingleInstance<ThreadNewManager> {
public:
    /// A job for a file that has one already only adds its callback to that, and may raise its level.
    void AddEvent(DownData& job);
    void AddEvent(const std::vector<engine::Ref<DownData>>& jobs);
    /// Drops the jobs that wait at this level.
    void RemoveEvent(int lv);

    void SetDownFileMax(int v) { m_downFileMax = v; }

    /// Kibibytes received since the last reset, those of running downloads included.
    double GetDownValue() const;
    void ResetDownValue() { mFileByteValue = 0; }
    int GetDownCount() const { return int(listHostWebRequest.size()); }

    /// Whether the job of that name has its body, so that its file may appear before it calls back.
    bool IsSaving(const std::string& fileName) const;
    /// Lets the jobs that wait after a failed connection run at once, and counts their failures from 0 again. A
    /// download that succeeds does this, and so does a new manifest: either says that the server may be back.
    void EndWaits();

private:
    /// Scripts can write a job's fields at any time, so the scheduler keeps its own note of where the job stands.
    struct Entry {
        enum class Stage { Waiting, Running, Saving };

        engine::Ref<DownData> job;
        Stage stage = Stage::Waiting;
        int queueLevel = 0;
        DownloadCheck check;
        int failures = 0;      ///< Connections that failed in a row.
        double notBefore = 0;  ///< In unscaled game time: a paused game still downloads.
    };

    void Awake() override;
    void Update() override;

    void CountBytes();
    void Enqueue(const std::string& fileName);
    engine::Routine Run(std::string fileName);
    void Retry(const std::string& fileName);
    void Save(const std::string& fileName, const BodyFile& body);
    void Complete(const std::string& fileName);
    void Drop(const std::string& fileName);
    double RetryDelay(int failures);

    int64_t mFileByteValue = 0;  ///< Of the downloads that have ended.
    int64_t mValue = 0;          ///< Of those that run.
    std::map<std::string, Entry> dicDownFile;
    std::vector<engine::Ref<Fetch>> listHostWebRequest;
    /// The file names that wait at each level, the highest level first. Each waiting job stands in exactly one.
    std::map<int, std::deque<std::string>, std::greater<>> dic_QueueData;
    int m_downFileCount = 0;
    int m_downFileMax = 5;
    /// No waiting job is due before this, in unscaled game time.
    double nextDue_ = 0;
    /// Apart from the engine's generator, which scripts may seed for a game they want to repeat.
    std::minstd_rand spread_{std::random_device()()};
};

}  // namespace GameHost
