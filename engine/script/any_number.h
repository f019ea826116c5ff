#pragma once

#include <cfloat>
#include <cmath>

#include "engine/script/signature.h"

namespace engine {

/// As a bound function's parameter: a number that may also be NaN or infinite, which a `double` may not.
struct AnyNumber {
    double value;
};

/// The same for a `float`. A finite number beyond a float's range is still refused.
struct AnyFloat {
    float value;
};

template <>
struct Parameter<AnyNumber> : Parameter<double> {
    static AnyNumber Get(Stack& stack, int index) {
        stack.reading = index;
        const Value value = stack.GetValue(index);
        return {value.If<double>() ? *value.If<double>() : value.As<double>()};
    }
};

template <>
struct Parameter<AnyFloat> : Parameter<double> {
    static AnyFloat Get(Stack& stack, int index) {
        const double number = Parameter<AnyNumber>::Get(stack, index).value;
        if (std::isfinite(number) && std::abs(number) > FLT_MAX) throw Error("{} is too large", number);
        return {float(number)};
    }
};

template <>
struct detail::TypeOfHolder<AnyNumber> : TypeOfHolder<double> {};
template <>
struct detail::TypeOfHolder<AnyFloat> : TypeOfHolder<float> {};

}  // namespace engine
