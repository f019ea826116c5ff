#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

struct LogState;

enum class LogLevel { Info, Warning, Error };

/// Writes one line of the host's log to standard error, behind its level ("info: ", "warning: ", "error: "), unless
/// `SetLogLevel` hides it; every listener hears it all the same. Any thread may call it.
void Log(LogLevel level, std::string_view text);

/// A script's `print`: one line on standard output, which is the game's own, and heard as information.
void Print(std::string_view text);

/// Writes only lines of `least` or above to standard error from now on; `std::nullopt` writes none.
void SetLogLevel(std::optional<LogLevel> least);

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
    friend struct LogState;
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
