/*
 * Hands queued jobs to at most eight threads, which share the queue, the idle count and the stop
 * flag under one mutex.
 */
#include "engine/base/threads/worker_pool.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

WorkerPool::~WorkerPool() {
    {
        // Without the lock, a worker between its test and its sleep could miss the wake-up, and
        // join would hang.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Run(std::function<void()> job) {
    // Some jobs wait for the disk, so even a small machine gets a few threads.
    static const size_t maxThreads = std::clamp(std::thread::hardware_concurrency(), 4u, 8u);

    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // A woken thread counts as idle until it takes its job, so the queue's length is compared: two
    // jobs for one idle thread start another.
    if (jobs_.size() > idle_ && threads_.size() < maxThreads) threads_.emplace_back([this] { Work(); });
    wake_.notify_one();
}

void WorkerPool::Work() {
    while (true) {
        std::unique_lock lock(mutex_);
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (stopping_) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Guarded("worker", job);
    }
}

}  // namespace engine
