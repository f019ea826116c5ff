#include "src/resources/update/save_queue.h"

#include <future>
#include <map>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/threads/main_queue.h"
#include "engine/base/threads/worker_pool.h"

namespace GameHost {
namespace {

/// By path, the end of the last write that was handed to a worker. Main thread only.
std::map<std::string, std::shared_future<void>> lastWrites;

void WriteNow(const std::string& path, std::string_view content) {
    if (auto last = lastWrites.find(path); last != lastWrites.end()) last->second.wait();
    engine::WriteFile(path, content);
}

/// What a worker needs of a save job, which itself stays on the main thread.
struct Content {
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<engine::PartialFile> partial;

    explicit Content(const SaveResData& job) : bytes(job.byte_Data), partial(job.partial) {}

    void WriteTo(const std::string& path) const {
        if (partial) return partial->Commit();
        engine::WriteFile(path, *bytes);
    }
};

/// `done` gets the reason of a failure, or "".
void WriteOnWorker(const std::string& path, Content content, engine::Completion<std::string> done) {
    std::erase_if(lastWrites, [](const auto& entry) {
        return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const auto end = std::make_shared<std::promise<void>>();
    const std::shared_future<void> previous = std::exchange(lastWrites[path], end->get_future());
    // Workers take jobs in order, so the write that this one waits for is always under way.
    engine::WorkerPool::Get().Run([=] {
        if (previous.valid()) previous.wait();
        std::string failure;
        try {
            content.WriteTo(path);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        done(std::move(failure));
        end->set_value();
    });
}

}  // namespace

void SaveQueue::SaveRes_AddSaveData(std::string path, std::string data, engine::Callback<void()> callBack) {
    QueueSave(engine::New<SaveResData>(std::move(path), std::move(data), std::move(callBack)));
}

void SaveQueue::SaveRes_LocalDownload(const SaveResData& job) {
    if (auto last = lastWrites.find(job.str_path); last != lastWrites.end()) last->second.wait();
    Content(job).WriteTo(job.str_path);
    job.act_callBack();
}

void SaveQueue::SaveRes_String(const std::string& filepath, std::string_view content) {
    WriteNow(filepath, engine::ValidUtf8(content));
}

engine::Routine SaveQueue::SaveRes_LocalDownload_Task(engine::Ref<SaveResData> job) {
    const auto failure = std::make_shared<std::optional<std::string>>();
    WriteOnWorker(job->str_path, Content(*job), [failure](std::string reason) { *failure = std::move(reason); });
    co_await engine::Until([&] { return failure->has_value(); });

    if (!failure->value().empty()) {
        job->onFailure();
        throw engine::Error("{}", failure->value());
    }
    job->act_callBack();
}

engine::Ref<SaveResData> SaveQueue::TakeSave() {
    engine::Ref<SaveResData> job = std::move(SaveRes_Queue.front());
    SaveRes_Queue.pop_front();
    return job;
}

}  // namespace GameHost
