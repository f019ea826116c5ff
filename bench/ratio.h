#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string_view>

namespace bench {

inline double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline void Report(std::string_view what, double subject, double baseline, std::string_view goal) {
    fmt::print("{}: {:.3g} ({:.3g} s to {:.3g} s; goal {})\n", what, subject / baseline, subject, baseline, goal);
}

/// Runs the two in turn, so that both meet the same machine, and reports the ratio of their best times.
inline void Compare(std::string_view what, const std::function<void()>& subject, const std::function<void()>& baseline,
                    std::string_view goal, int rounds = 15) {
    double bestSubject = 1e300, bestBaseline = 1e300;
    for (int round = 0; round < rounds; ++round) {
        bestBaseline = std::min(bestBaseline, Seconds(baseline));
        bestSubject = std::min(bestSubject, Seconds(subject));
    }
    Report(what, bestSubject, bestBaseline, goal);
}

}  // namespace bench
