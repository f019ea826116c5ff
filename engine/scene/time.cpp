/*
 * Keeps the game clock: Advance moves scaled and unscaled time once a frame and turns scaled time
 * into due fixed steps.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace engine {

void Time::SetScale(float scale) {
    // Written as a negation so that NaN is rejected too.
    if (!(scale >= 0 && scale <= kMaxScale)) throw Error("the time scale must be between 0 and {}", kMaxScale);
    scale_ = scale;
}

void Time::Reset() {
    time = unscaledTime = fixedBacklog_ = 0;
    deltaTime = unscaledDeltaTime = 0;
    frameCount = captureFrameRate = 0;
    scale_ = 1;
}

int Time::Advance(double seconds) {
    if (captureFrameRate > 0) seconds = 1.0 / captureFrameRate;
    const double scaled = seconds * scale_;
    ++frameCount;
    time += scaled;
    unscaledTime += seconds;
    deltaTime = float(scaled);
    unscaledDeltaTime = float(seconds);

    // Steps beyond the limit are dropped, or one slow frame would make the next slower still.
    constexpr double kMaxSteps = 1000;
    fixedBacklog_ += scaled;
    // The 1e-6 counts a step that rounding left just short. From an empty backlog, 0.05 s gives 2
    // steps and leaves 0.01 s.
    const double steps = std::floor(fixedBacklog_ / kFixedStep + 1e-6);
    fixedBacklog_ -= steps * kFixedStep;
    return int(std::min(steps, kMaxSteps));
}

}  // namespace engine
