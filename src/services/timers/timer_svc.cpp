#include "src/services/timers/timer_svc.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/script/script_value.h"

namespace GameHost {
namespace {

constexpr double kMillisecondsPer[] = {1, 1000, 60'000, 3'600'000, 86'400'000};

void CallQuietly(const engine::Callback<void(int)>& callback, int id) {
    const auto script = std::dynamic_pointer_cast<const engine::ScriptValue>(callback.Script());
    if (!script) return callback(id);
    const engine::Value argument = id;
    script->CallQuietly({&argument, 1});
}

}  // namespace

void TimerSvc::InitSvc() {
    Instance = this;
    pt.Clear();
    now_ = engine::UnixMilliseconds();
}

void TimerSvc::Update() {
    if (!now_) return;
    now_ = engine::UnixMilliseconds();
    pt.RunDue(*now_);
}

int TimerSvc::AddTimeTask(engine::Callback<void(int)> callback, double delay, TimeUnit timeUnit, int count) {
    if (!now_) throw engine::Error("InitSvc has not been called");
    if (std::isnan(delay)) throw engine::Error("the delay is not a number");
    now_ = engine::UnixMilliseconds();
    return pt.Add([callback = std::move(callback)](int id) { CallQuietly(callback, id); }, *now_,
                  delay * kMillisecondsPer[int(timeUnit)], count);
}

}  // namespace GameHost
