#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/values/convert.h"

namespace engine {

template <class Signature>
class Callback;

/// A function of the host or of a script, to be called later, on the main thread.
///
/// Calling an absent one does nothing and gives a default result. One counts as absent when it is unset, when the
/// object it is bound to has ended, or when the VM has closed. A call never throws: what goes wrong is logged. It may
/// replace or destroy the callback that is running.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function)
        : Callback(nullptr, std::move(function)) {}
    /// Absent once `owner` has ended, so `function` may capture it as a raw pointer.
    Callback(Object* owner, std::function<Result(Args...)> function)
        : host_(std::make_shared<const std::function<Result(Args...)>>(std::move(function))), owner_(owner) {}
    explicit Callback(ScriptRef function) : script_(std::move(function)) {}

    explicit operator bool() const { return script_ ? script_->IsAlive() : host_ && *host_ && !owner_.Expired(); }

    Result operator()(Args... arguments) const {
        if (!*this) return Result();
        try {
            if (const auto host = host_) return (*host)(std::forward<Args>(arguments)...);
            const std::array<Value, sizeof...(Args)> values{ToValue(arguments)...};
            [[maybe_unused]] const std::optional<Values> results = ScriptRef(script_)->Call(values);
            if constexpr (!std::is_void_v<Result>) {
                if (results && !results->empty() && !results->front().IsNil()) return results->front().As<Result>();
            }
        } catch (const std::exception& error) {
            const std::string where = script_ ? script_->Where() : "";
            where.empty() ? LogError("callback: {}", error.what())
                          : LogError("the function at {}: {}", where, error.what());
        }
        return Result();
    }

    /// Null for a function of the host.
    ScriptRef Script() const { return script_; }

    /// Copies of one callback are equal, and so are callbacks made from one script function.
    bool operator==(const Callback& other) const {
        return script_ && other.script_ ? script_->Identity() == other.script_->Identity()
                                        : host_ == other.host_ && script_ == other.script_;
    }

private:
    std::shared_ptr<const std::function<Result(Args...)>> host_;
    Handle<Object> owner_;
    ScriptRef script_;
};

/// What scripts see of an `Event`.
class EventBase : public Object {
public:
    virtual void AddScript(ScriptRef function) = 0;
    virtual void RemoveScript(ScriptRef function) = 0;
    virtual void Clear() = 0;
};

/// Listeners, called in the order they were added. A listener may add and remove listeners: a removed one is not called
/// any more, and an added one from the next raise on.
template <class... Args>
class Event final : public EventBase {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        if (listener) listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    /// Listens until `owner` ends.
    void Add(Object* owner, std::function<void(Args...)> function) { Add(Listener(owner, std::move(function))); }

    /// Removes the first listener that is equal to this one.
    void Remove(const Listener& listener) {
        auto found = std::find_if(listeners_.begin(), listeners_.end(), [&](auto& held) { return *held == listener; });
        if (found == listeners_.end()) return;
        **found = nullptr;
        listeners_.erase(found);
    }

    void Clear() override {
        for (const auto& listener : std::exchange(listeners_, {})) *listener = nullptr;
    }

    bool IsEmpty() const { return listeners_.empty(); }

    void operator()(Args... arguments) {
        std::erase_if(listeners_, [](const auto& listener) { return !*listener; });
        for (const auto& listener : std::vector(listeners_)) (*listener)(arguments...);
    }

private:
    void AddScript(ScriptRef function) override { Add(Listener(std::move(function))); }
    void RemoveScript(ScriptRef function) override { Remove(Listener(std::move(function))); }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
