#pragma once

#include <cstdint>

namespace engine {

/// The game's clock, in seconds. It stands still within a frame.
struct Time {
    static constexpr double kFixedStep = 0.02;
    static constexpr float kMaxScale = 100;

    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline float deltaTime = 0;  ///< `kFixedStep` inside a fixed step.
    static inline float unscaledDeltaTime = 0;
    static inline int64_t frameCount = 0;  ///< 1 in the first frame.
    /// When above 0, each frame counts as one such part of a second, however long it took.
    static inline int captureFrameRate = 0;

    static float Scale() { return scale_; }
    /// Throws `Error` outside 0 to `kMaxScale`.
    static void SetScale(float scale);

    static void Reset();
    /// Begins a frame, and returns how many fixed steps fall due in it.
    static int Advance(double seconds);

private:
    static inline float scale_ = 1;
    static inline double fixedBacklog_ = 0;
};

}  // namespace engine
