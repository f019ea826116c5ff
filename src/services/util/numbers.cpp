/*
 * Turns loosely typed script values into C++ numbers through one shared template, and reads the
 * wall clock.
 */
#include "src/services/util/numbers.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/values/convert.h"

namespace GameHost::Util {
namespace {

template <class Number>
Number Convert(const engine::Value& value) {
    if (value.IsNil()) return 0;
    if (const auto* flag = value.If<bool>()) return *flag;
    if (const auto* text = value.If<std::string>()) {
        // Text is parsed directly as the target type and never reaches the rounding below.
        const auto parsed = engine::ParseNumber<Number>(*text);
        if (!parsed) throw engine::Error("\"{}\" is not a decimal number of this kind", *text);
        return *parsed;
    }
    // Only a real bound for an integer type is rounded here: 2.5 gives 2 and 3.5 gives 4.
    if (const auto* real = value.If<double>(); real && std::is_integral_v<Number>) {
        return engine::Value(std::nearbyint(*real)).As<Number>();
    }
    return value.As<Number>();
}

}  // namespace

int Int(const engine::Value& o) { return Convert<int>(o); }

// Scaled in double, rounded, then scaled back: 1.237 becomes 123.7, then 124, then 1.24.
float Float(const engine::Value& o) { return float(std::nearbyint(double(Convert<float>(o)) * 100) / 100); }

int64_t Long(const engine::Value& o) {
    const auto value = Convert<int64_t>(o);
    engine::LogInfo("这里收到的这个INt64未的值未{}", value);
    return value;
}

int64_t GetTime() { return int64_t(engine::UnixMilliseconds()); }

}  // namespace GameHost::Util
