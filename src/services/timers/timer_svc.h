#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "src/services/timers/timer_queue.h"

namespace GameHost {

enum class TimeUnit { Millisecond, Second, Minute, Hour, Day };
ENGINE_ENUM(TimeUnit, Millisecond, Second, Minute, Hour, Day)

/// The scripts' timers. They follow the time of day, not the game's, and run only inside `Update`, which the scripts
/// call once a frame.
class TimerSvc final : public engine::Object {
public:
    static inline engine::Ref<TimerSvc> Instance;

    /// A second call drops all tasks.
    void InitSvc();
    void Update();

    /// A `count` of 0 repeats for ever. An error in the callback is discarded. Throws `Error` before `InitSvc`.
    int AddTimeTask(engine::Callback<void(int)> callback, double delay, TimeUnit timeUnit, int count);
    void DelTask(int tid) { pt.Remove(tid); }

    /// Milliseconds since 1970-01-01 UTC, as of the last `InitSvc`, `AddTimeTask` or `Update`.
    double GetNowTime() const { return now_.value_or(0); }

private:
    TimerQueue pt;
    std::optional<double> now_;  ///< Absent until `InitSvc`.
};

}  // namespace GameHost
