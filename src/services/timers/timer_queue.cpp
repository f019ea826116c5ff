#include "src/services/timers/timer_queue.h"

#include <limits>
#include <vector>

namespace GameHost {

int TimerQueue::Add(Action action, double now, double delay, int count) {
    do {
        lastId_ = lastId_ % std::numeric_limits<int>::max() + 1;
    } while (live_.contains(lastId_));

    const auto task =
        std::make_shared<Task>(Task{std::move(action), lastId_, {now + delay, ++lastSerial_}, delay, count});
    schedule_.emplace(task->place, task);
    live_.emplace(task->id, task);
    return task->id;
}

void TimerQueue::Remove(int id) {
    const auto node = live_.extract(id);
    if (!node) return;
    node.mapped()->removed = true;
    schedule_.erase(node.mapped()->place);
}

void TimerQueue::Clear() {
    while (!live_.empty()) Remove(live_.begin()->first);
}

void TimerQueue::RunDue(double now) {
    if (running_) return;
    std::vector<std::shared_ptr<Task>> due;
    for (auto first = schedule_.begin(); first != schedule_.end() && first->first.first <= now;) {
        due.push_back(std::move(first->second));
        first = schedule_.erase(first);
    }

    running_ = true;
    for (const auto& task : due) {
        if (!task->removed) task->action(task->id);
        if (task->removed) continue;
        if (task->runsLeft > 0 && --task->runsLeft == 0) {
            Remove(task->id);
        } else {
            task->place.first += task->delay;
            schedule_.emplace(task->place, task);
        }
    }
    running_ = false;
}

}  // namespace GameHost
