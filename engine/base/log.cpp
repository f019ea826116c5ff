/*
 * Writes log lines and passes them to the listeners. Log and Print both end in Write, which holds
 * one lock while it writes and notifies, so lines and listener calls never interleave between
 * threads. Listeners add and remove themselves under the same lock.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct LogState {
    // Recursive, because a listener may log, which enters Write again on the same thread.
    std::recursive_mutex mutex;
    std::vector<LogListener*> listeners;
    bool notifying = false;
    std::atomic<int> least = int(LogLevel::Info);  ///< Lines below it are not written; past Error, none are.

    void Notify(LogLevel level, std::string_view text) {
        // A line logged by a listener is still written, but stops here, or it would call the
        // listeners without end.
        if (std::exchange(notifying, true)) return;
        // By index, since a listener may register another one and so make the vector reallocate.
        for (size_t i = 0; i < listeners.size(); ++i) {
            Guarded("log listener", [&] { listeners[i]->hear_(level, text); });
        }
        notifying = false;
    }
};

namespace {

// Never destroyed: threads and static destructors may log while the process ends.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

void Write(std::FILE* stream, LogLevel level, std::string_view text, std::string_view prefix) {
    const std::string line = fmt::format("{}{}\n", prefix, text);
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (stream) {
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fflush(stream);
    }

    state.Notify(level, text);
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "info: ";
    // A null stream hides the line, yet the listeners hear it.
    Write(int(level) >= State().least ? stderr : nullptr, level, text, prefix);
}

void Print(std::string_view text) { Write(stdout, LogLevel::Info, text, ""); }

void SetLogLevel(std::optional<LogLevel> least) { State().least = least ? int(*least) : int(LogLevel::Error) + 1; }

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back(this);
}

LogListener::~LogListener() {
    // Waits until no other thread is inside hear_ before it is destroyed.
    const std::lock_guard lock(State().mutex);
    std::erase(State().listeners, this);
}

}  // namespace engine
