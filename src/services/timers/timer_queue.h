#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

namespace GameHost {

/// Tasks in the order of their due times, so that those not yet due cost nothing. It has no clock: times are the
/// caller's, all in one unit. A task may add and remove tasks, itself included, but must not throw.
class TimerQueue {
public:
    using Action = std::function<void(int id)>;

    /// Runs `count` times, or for ever if that is not positive, each time one `delay` after it was last due. Ids count
    /// up from 1, and come round again only after the largest.
    int Add(Action action, double now, double delay, int count);
    void Remove(int id);
    void Clear();

    /// Runs each task that is due once, the earliest first. What a task adds waits for the next call, and a call from
    /// inside a task does nothing.
    void RunDue(double now);

private:
    /// The due time, and a serial number that keeps equal ones in the order of adding.
    using Place = std::pair<double, uint64_t>;

    struct Task {
        Action action;
        int id;
        Place place;
        double delay;
        int runsLeft;
        bool removed = false;
    };

    std::map<Place, std::shared_ptr<Task>> schedule_;
    std::unordered_map<int, std::shared_ptr<Task>> live_;
    int lastId_ = 0;
    uint64_t lastSerial_ = 0;
    bool running_ = false;
};

}  // namespace GameHost
