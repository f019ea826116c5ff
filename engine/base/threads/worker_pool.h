#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/service.h"

namespace engine {

/// Threads for work that would hold up a frame; each is started when first needed. Destruction waits for the jobs that
/// are running, and drops the rest.
class WorkerPool : public Service<WorkerPool> {
public:
    WorkerPool() = default;
    ~WorkerPool();

    /// `job` must hold no handle and no callback: it reports through a `Completion`. What it throws is logged.
    void Run(std::function<void()> job);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
