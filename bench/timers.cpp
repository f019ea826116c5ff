// The timers' step with very many tasks that are not due, against the same with few.

#include "bench/ratio.h"
#include "src/services/timers/timer_svc.h"

namespace {

std::function<void()> UpdatesWith(int tasks) {
    const auto timers = engine::New<GameHost::TimerSvc>();
    timers->InitSvc();
    for (int task = 0; task < tasks; ++task) timers->AddTimeTask([](int) {}, 1 + task, GameHost::TimeUnit::Hour, 1);
    return [timers] {
        for (int round = 0; round < 1'000'000; ++round) timers->Update();
    };
}

}  // namespace

int main() {
    bench::Compare("TimerSvc.Update with 100,000 tasks not yet due, to 10", UpdatesWith(100'000), UpdatesWith(10),
                   "at most 2");
}
