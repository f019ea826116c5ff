#pragma once

#include <chrono>

namespace engine {

/// The time of day, not of the game: milliseconds since 1970-01-01 UTC, with their fraction.
inline double UnixMilliseconds() {
    const auto passed = std::chrono::system_clock::now().time_since_epoch();
    return double(std::chrono::floor<std::chrono::microseconds>(passed).count()) / 1000;
}

}  // namespace engine
