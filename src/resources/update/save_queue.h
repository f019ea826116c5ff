#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/files.h"
#include "engine/scene/routine.h"

namespace GameHost {

/// One file to write.
struct SaveResData : engine::Object {
    SaveResData() : SaveResData("", "", {}) {}
    SaveResData(std::string path, std::string data, engine::Callback<void()> callBack)
        : str_path(std::move(path)), act_callBack(std::move(callBack)) {
        SetData(std::move(data));
    }

    void SetData(std::string data) { byte_Data = std::make_shared<const std::string>(std::move(data)); }

    std::string str_path;
    std::shared_ptr<const std::string> byte_Data;  ///< Shared with the thread that writes it; never null.
    /// When set, a file written beside `str_path` already, which the save puts in place of `byte_Data`.
    std::shared_ptr<engine::PartialFile> partial;
    engine::Callback<void()> act_callBack;  ///< Once the file is on disk.
    engine::Callback<void()> onFailure;     ///< In its place, when an asynchronous save fails.
};

/// Writes files whole or not at all. Saves to one path finish in the order they were started. The folder must exist.
class SaveQueue {
public:
    /// Above 0 one save starts in each frame; otherwise none does.
    static inline int SaveRes_CountMax = 50;

    static void SaveRes_SetMax(int v) { SaveRes_CountMax = v; }

    static void SaveRes_AddSaveData(std::string path, std::string data, engine::Callback<void()> callBack);
    static void QueueSave(engine::Ref<SaveResData> job) { SaveRes_Queue.push_back(std::move(job)); }

    /// These write at once, and throw `Error` when they cannot.
    static void SaveRes_LocalDownload(const SaveResData& job);
    static void SaveRes_String(const std::string& filepath, std::string_view content);

    /// Writes on a worker, and throws `Error` when that fails.
    static engine::Routine SaveRes_LocalDownload_Task(engine::Ref<SaveResData> job);

protected:
    static bool CanStartSave() { return SaveRes_CountMax > 0 && !SaveRes_Queue.empty(); }
    static engine::Ref<SaveResData> TakeSave();

private:
    static inline std::deque<engine::Ref<SaveResData>> SaveRes_Queue;
};

}  // namespace GameHost
