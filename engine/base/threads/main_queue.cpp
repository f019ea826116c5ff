/*
 * Carries work from any thread to the main thread as a locked list of tasks. Functions that must
 * stay on the main thread wait in a map, and other threads hold just their ticket number.
 */
#include "engine/base/threads/main_queue.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;

    // Main thread only.
    std::unordered_map<uint64_t, std::shared_ptr<void>> functions;
    uint64_t lastTicket = 0;
};

// Never destroyed: a thread may post while the process ends.
QueueState& State() {
    static auto* state = new QueueState;
    return *state;
}

std::vector<std::function<void()>> TakeTasks() {
    const std::lock_guard lock(State().mutex);
    // The tasks leave under the lock but run without it, so a task may itself post; that one waits
    // for the next Drain.
    return std::exchange(State().tasks, {});
}

}  // namespace

void MainQueue::Post(std::function<void()> task) {
    const std::lock_guard lock(State().mutex);
    State().tasks.push_back(std::move(task));
}

void MainQueue::Drain() {
    for (auto& task : TakeTasks()) Guarded("completion", task);
}

void MainQueue::Clear() {
    std::exchange(State().functions, {}).clear();
    TakeTasks();
}

detail::Ticket::Ticket(std::shared_ptr<void> function) : id_(++State().lastTicket) {
    State().functions.emplace(id_, std::move(function));
}

detail::Ticket::~Ticket() {
    // A ticket can go on any thread, so the removal is posted too. It queues behind the ticket's
    // earlier calls, which still find their function.
    MainQueue::Post([id = id_] { const auto dropped = State().functions.extract(id); });
}

void detail::Ticket::Post(std::function<void(void*)> call) const {
    MainQueue::Post([id = id_, call = std::move(call)] {
        if (auto found = State().functions.find(id); found != State().functions.end()) {
            // The copied pointer keeps the function alive if the call clears the map.
            call(std::shared_ptr<void>(found->second).get());
        }
    });
}

}  // namespace engine
