#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<LogListener*> listeners;
    bool notifying = false;
};

// Never destroyed: threads and static destructors may log while the process ends.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    const std::string line = fmt::format("{}{}\n", prefix, text);
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;

    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);

    if (std::exchange(state.notifying, true)) return;
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        Guarded("log listener", [&] { state.listeners[i]->hear_(level, text); });
    }
    state.notifying = false;
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back(this);
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().listeners, this);
}

}  // namespace engine
