#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Five steps of 0.02 s must end a wait of 0.1f.
constexpr double kTimeTolerance = 1e-6;

RoutineRun* running = nullptr;

/// The waiters of routines that have ended, the next one last. Those of a routine that ends meanwhile go on top, so
/// that the order is the one of resuming each at once, and a chain of waits does not grow the C stack.
std::vector<Ref<RoutineRun>> ready;

}  // namespace

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) { return {.frame = Time::frameCount + std::max(count, 1)}; }

Wait Seconds(double seconds) { return {.frame = Time::frameCount + 1, .time = Time::time + seconds - kTimeTolerance}; }

Wait UnscaledSeconds(double seconds) {
    return {.frame = Time::frameCount + 1, .unscaledTime = Time::unscaledTime + seconds - kTimeTolerance};
}

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }

RoutineRun::~RoutineRun() {
    if (frame_) frame_.destroy();
}

void RoutineRun::Start() {
    if (!std::exchange(started_, true)) Resume();
}

void RoutineRun::Stop() {
    if (finished_) return;
    finished_ = true;
    if (!running_) Finish(true);
}

RoutineRun* RoutineRun::Running() { return running; }

void RoutineRun::CheckWaitFor(const RoutineRun& other) const {
    // Only a routine that others wait for can close a circle; the chain above `other` is walked only then.
    const bool awaited =
        std::ranges::any_of(waiters_, [](const Ref<RoutineRun>& waiter) { return waiter && !waiter->finished_; });
    for (const RoutineRun* each = &other; each; each = awaited ? each->awaited_.Get() : nullptr) {
        if (each == this) throw Error("a routine cannot wait for itself");
    }
}

void RoutineRun::Resume(bool queued) {
    if (subject_.Expired()) Stop();
    if (finished_ || running_) return;

    running_ = true;
    RoutineRun* const outer = std::exchange(running, this);
    frame_.resume();
    running = outer;
    running_ = false;
    if (finished_ || frame_.done()) Finish(finished_, queued);
}

void RoutineRun::Finish(bool stopped, bool queued) {
    finished_ = true;
    std::exchange(frame_, {}).destroy();
    subject_ = nullptr;
    wait_ = {};
    awaited_ = nullptr;
    if (const Ref<RoutineRun> callee = std::move(callee_)) callee->Stop();
    if (error_ && !called_) Guarded("routine", [&] { std::rethrow_exception(std::exchange(error_, {})); });

    std::vector<Ref<RoutineRun>> waiters = std::exchange(waiters_, {});
    if (stopped) {
        // Whoever calls `Stop` does not expect other routines to run meanwhile.
        Scheduler* scheduler = Scheduler::Find();
        for (const Ref<RoutineRun>& waiter : waiters) {
            if (scheduler && !waiter->finished_) scheduler->Add(*waiter, {});
        }
        return;
    }
    const size_t base = ready.size();
    ready.insert(ready.end(), std::make_move_iterator(waiters.rbegin()), std::make_move_iterator(waiters.rend()));
    if (queued) return;
    while (ready.size() > base) {
        const Ref<RoutineRun> next = std::move(ready.back());
        ready.pop_back();
        next->Resume(true);
    }
}

bool RoutineRun::IsDue() {
    if (subject_.Expired()) Stop();
    if (finished_ || Time::frameCount < wait_.frame) return false;
    if (Time::time < wait_.time || Time::unscaledTime < wait_.unscaledTime) return false;
    if (!wait_.condition) return true;

    bool due = false;
    running_ = true;
    if (!Guarded("routine", [&] { due = wait_.condition(); })) finished_ = true;
    running_ = false;
    if (finished_) Finish(true);
    return due;
}

Routine Routine::promise_type::get_return_object() {
    Ref<RoutineRun> run = New<RoutineRun>();
    run_ = run.Get();
    run->frame_ = std::coroutine_handle<promise_type>::from_promise(*this);
    run->subject_ = subject_;
    return Routine(std::move(run));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Wait& wait) {
    if (wait.condition && wait.condition()) return {run_, !run_->finished_};
    Scheduler::Get().Add(*run_, wait);
    return {run_, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Routine& callee) {
    return await_transform(callee.run_);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Ref<RoutineRun>& other) {
    if (run_->finished_) return {run_, false};
    RoutineRun* awaited = other.Get();
    if (awaited) run_->CheckWaitFor(*awaited);
    if (awaited && !awaited->started_) {
        awaited->called_ = true;
        run_->callee_ = awaited;
        awaited->Start();
    }
    if (!awaited || awaited->finished_) return {run_, !run_->finished_};
    awaited->waiters_.emplace_back(run_);
    run_->awaited_ = awaited;
    return {run_, false};
}

void Routine::LeaveCallee(RoutineRun& run) {
    run.awaited_ = nullptr;
    const Ref<RoutineRun> callee = std::move(run.callee_);
    if (callee && callee->error_) std::rethrow_exception(std::exchange(callee->error_, {}));
}

Scheduler::~Scheduler() {
    // Stopping a routine puts those that waited for it on the first list, so that one comes last.
    for (int phase = 2; phase >= 0; --phase) {
        while (!waiting_[phase].empty()) {
            for (const Ref<RoutineRun>& run : std::exchange(waiting_[phase], {})) run->Stop();
        }
    }
}

void Scheduler::Add(RoutineRun& run, const Wait& wait) {
    run.wait_ = wait;
    waiting_[int(wait.phase)].emplace_back(&run);
}

void Scheduler::Resume(Wait::Phase phase) {
    std::vector<Ref<RoutineRun>>& waiting = waiting_[int(phase)];
    // Waits that begin meanwhile are appended, and keep for the next time.
    for (size_t i = 0, count = waiting.size(); i < count; ++i) {
        RoutineRun& run = *waiting[i];
        if (!run.IsDue()) continue;
        const Ref<RoutineRun> keep = std::move(waiting[i]);
        run.Resume();
    }
    std::erase_if(waiting, [](const Ref<RoutineRun>& run) { return !run || run->IsFinished(); });
}

}  // namespace engine
