#pragma once

#include "engine/base/math.h"
#include "engine/base/values/enum_names.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ENGINE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

/// How much of the free room lies to the left of what is aligned, and above it.
inline Vec2 AnchorFractions(TextAnchor anchor) { return Vec2(int(anchor) % 3, int(anchor) / 3) / 2.f; }

}  // namespace engine
