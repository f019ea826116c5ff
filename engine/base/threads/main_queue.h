#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

/// The one way back to the main thread. Nothing else may touch the VM, the scene or a handle from another thread.
namespace MainQueue {

/// From any thread: runs `task` at the top of the next frame, in the order of posting. What it captures crosses
/// threads, so it must hold no handle and no callback; a `Completion` keeps those on the main thread.
void Post(std::function<void()> task);

/// Runs what was posted before the call.
void Drain();

/// Drops all that waits, completions included.
void Clear();

}  // namespace MainQueue

namespace detail {

/// Names a function that stays on the main thread; that is dropped, there, when the ticket goes.
class Ticket {
public:
    explicit Ticket(std::shared_ptr<void> function);
    ~Ticket();
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    void Post(std::function<void(void* function)> call) const;

private:
    uint64_t id_;
};

}  // namespace detail

/// Made on the main thread from a function that may capture handles and callbacks. Any thread may then copy, call and
/// drop it. Each call runs the function on the main thread, at the top of the next frame, with the arguments moved.
template <class... Args>
class Completion {
public:
    Completion() = default;
    template <class Function>
    requires(!std::is_same_v<Function, Completion> && std::is_invocable_v<Function&, Args...>)
        Completion(Function function)
        : ticket_(std::make_shared<const detail::Ticket>(std::make_shared<Stored>(std::move(function)))) {}

    void operator()(Args... arguments) const {
        if (!ticket_) return;
        ticket_->Post([... held = std::move(arguments)](void* function) mutable {
            (*static_cast<Stored*>(function))(std::move(held)...);
        });
    }

private:
    using Stored = std::function<void(Args...)>;
    std::shared_ptr<const detail::Ticket> ticket_;
};

}  // namespace engine
