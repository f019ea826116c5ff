#pragma once

#include "engine/base/values/enum_names.h"

namespace engine {

// clang-format off
/// How a tween's pace changes. `Default` is `QuadOut`.
enum class Ease {
    Default, Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on
ENGINE_ENUM(Ease, Default, Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut,
            CubicInOut, QuartIn, QuartOut, QuartInOut, QuintIn, QuintOut, QuintInOut, ExpoIn, ExpoOut, ExpoInOut,
            CircIn, CircOut, CircInOut, ElasticIn, ElasticOut, ElasticInOut, BackIn, BackOut, BackInOut, BounceIn,
            BounceOut, BounceInOut)

/// The part of the way that is done after the part `t` of the time. Exactly 0 and 1 at the ends; between them the
/// elastic and back eases overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
