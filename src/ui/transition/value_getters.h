#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace GameHost {

template <class T>
class ICustomValueGetter {
public:
    virtual T GetValue() = 0;

protected:
    ~ICustomValueGetter() = default;
};

/// The base of a component that works out a transition's start or destination at the moment of play.
template <class T>
class CustomValueGetter : public engine::Component, public ICustomValueGetter<T> {};

using CustomFloatGetter = CustomValueGetter<float>;
using CustomIntGetter = CustomValueGetter<int>;
using CustomVector2Getter = CustomValueGetter<engine::Vec2>;
using CustomVector3Getter = CustomValueGetter<engine::Vec3>;
using CustomPathGetter = CustomValueGetter<std::vector<engine::Vec3>>;

/// A start or destination: a fixed value, unless a custom getter is set and still exists. Scripts can only pass one on.
template <class T>
class ValueGetter final : public engine::Object {
public:
    T value{};
    engine::Handle<CustomValueGetter<T>> _getter;

    T GetValue() const { return _getter ? _getter->GetValue() : value; }

    void Describe(engine::Fields& fields) { fields("value", value)("_getter", _getter); }
};

using FloatGetter = ValueGetter<float>;
using Vector2Getter = ValueGetter<engine::Vec2>;
using Vector3Getter = ValueGetter<engine::Vec3>;
using PathGetter = ValueGetter<std::vector<engine::Vec3>>;

}  // namespace GameHost
