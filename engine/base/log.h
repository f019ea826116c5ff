#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line: information to standard output, the rest to standard error. Any thread may call it.
void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives. Its function runs on the thread that logs, one line at a time, and does
/// not hear what it logs itself.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log(LogLevel, std::string_view);
    std::function<void(LogLevel, std::string_view)> hear_;
};

/// Runs `step`, and logs what it throws behind `what`. Returns whether it ran to its end.
template <class Step>
bool Guarded(std::string_view what, Step&& step) {
    // Never `catch (...)`: script errors unwind as foreign exceptions, which must reach the VM.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        LogError("{}: {}", what, error.what());
        return false;
    }
}

}  // namespace engine
