#pragma once

#include "engine/script/signature.h"

namespace engine {

/// As a bound function's parameter: a number that may also be NaN or infinite, which a `double` may not.
struct AnyNumber {
    double value;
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
struct detail::TypeOfHolder<AnyNumber> : TypeOfHolder<double> {};

}  // namespace engine
