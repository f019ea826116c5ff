#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/service.h"

namespace engine {

class Routine;

/// When a waiting routine goes on. Made by the functions below and given to `co_await`.
struct Wait {
    enum class Phase { AfterUpdate, EndOfFrame };

    Phase phase = Phase::AfterUpdate;
    int64_t frame = 0;
    double time = 0;
    double unscaledTime = 0;
    std::function<bool()> condition;
};

/// These go on after `Update`, never in the frame in which the wait began.
Wait NextFrame();
Wait Frames(int count);
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
/// Tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);
/// After drawing; in the next frame for a routine that is already there.
Wait EndOfFrame();

/// One run of a routine: what is kept to stop it or to wait for it. Dropping it does not stop the routine.
class RoutineRun final : public Object {
public:
    ~RoutineRun() override;

    /// True after its end, an error or `Stop`.
    bool IsFinished() const { return finished_; }
    /// Runs the first step, unless it has run.
    void Start();
    /// Ends it where it waits, with the routines it has called. From inside, it ends at its next `co_await`.
    void Stop();

    /// The routine whose step is running, or null.
    static RoutineRun* Running();
    /// Throws `Error` if this one waiting for `other` would never end: `other` is this one, or waits for it.
    void CheckWaitFor(const RoutineRun& other) const;

private:
    friend class Routine;
    friend class Scheduler;

    /// `queued`: by the loop that resumes the waiters of ended routines, which then resumes this one's too.
    void Resume(bool queued = false);
    void Finish(bool stopped, bool queued = false);
    bool IsDue();

    std::coroutine_handle<> frame_;
    Ref<Object> subject_;
    Wait wait_;
    Ref<RoutineRun> callee_;
    Handle<RoutineRun> awaited_;  ///< The run it waits for to finish.
    std::vector<Ref<RoutineRun>> waiters_;
    std::exception_ptr error_;  ///< Kept for the caller of a routine that another has called.
    bool called_ = false, started_ = false, running_ = false, finished_ = false;
};

/// The result of a coroutine that is stepped by the frame. It has not run yet: give it to `Component::StartRoutine`, to
/// `co_await` in another routine, or to a script, which waits for it with `Routine.Wait`.
///
/// A routine that is a member of an `Object` never outlives it: it is stopped when a component is destroyed, and keeps
/// a record alive. Take every parameter by value, and keep objects across a wait in handles. Do not write a routine as
/// a lambda with captures, nor `co_await` inside a larger expression: the captures and temporaries would dangle.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            // GCC 12 deduces a reference for the object of a member.
            using Class = std::remove_cvref_t<First>;
            if constexpr (std::is_base_of_v<Object, Class>) subject_ = const_cast<Class*>(&first);
        }

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { run_->error_ = std::current_exception(); }

        struct Awaiter {
            RoutineRun* run;
            bool ready;

            bool await_ready() const { return ready; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const { Routine::LeaveCallee(*run); }
        };

        Awaiter await_transform(const Wait& wait);
        /// Calls another routine. What that throws is thrown here.
        Awaiter await_transform(const Routine& callee);
        /// Waits for a run to finish in any way; one that has not started is called.
        Awaiter await_transform(const Ref<RoutineRun>& other);

    private:
        Object* subject_ = nullptr;
        RoutineRun* run_ = nullptr;
    };

    const Ref<RoutineRun>& Run() const { return run_; }

private:
    explicit Routine(Ref<RoutineRun> run) : run_(std::move(run)) {}
    static void LeaveCallee(RoutineRun& run);

    Ref<RoutineRun> run_;
};

/// Keeps the routines that wait, of the host and of scripts, and resumes them in the order their waits began.
class Scheduler : public Service<Scheduler> {
public:
    Scheduler() = default;
    ~Scheduler();

    void Resume(Wait::Phase phase);

private:
    friend class Routine;
    friend class RoutineRun;

    void Add(RoutineRun& run, const Wait& wait);

    std::vector<Ref<RoutineRun>> waiting_[3];
};

}  // namespace engine
