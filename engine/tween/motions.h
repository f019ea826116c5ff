#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

// The usual kinds of tween. Each starts from the value that its property has when the delay is over.

namespace engine {

namespace detail {

/// Exact at both ends, so that a finished tween leaves its end value and not one near it.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
inline Color Mix(Color from, Color to, float t) { return Color::FromVec4(Mix(from.ToVec4(), to.ToVec4(), t)); }

}  // namespace detail

/// A property of `target` that is a float, a vector or a colour. `get` and `set` are its methods, or functions that
/// take it first: `TweenProperty(rect, &UIRect::SizeDelta, &UIRect::SetSizeDelta, size, 0.3f)`.
template <class Target, class Get, class Set, class T>
Tween& TweenProperty(Target& target, Get get, Set set, T end, float duration) {
    return Tween::Start(&target, duration, [=, &target]() -> Tween::Show {
        const T start = std::invoke(get, target);
        return [=, &target](float t, float laps) { std::invoke(set, target, detail::Mix(start, end, t + laps)); };
    });
}

/// One axis (0 is x) of a vector property; the others stay free to change meanwhile.
template <class Target, class Get, class Set>
Tween& TweenAxis(Target& target, Get get, Set set, int axis, float end, float duration) {
    const auto setAxis = [=](Target& self, float value) {
        auto whole = std::invoke(get, self);
        whole[axis] = value;
        std::invoke(set, self, whole);
    };
    return TweenProperty(
        target, [=](Target& self) { return std::invoke(get, self)[axis]; }, setAxis, end, duration);
}

/// The alpha of a colour property.
template <class Target, class Get, class Set>
Tween& TweenAlpha(Target& target, Get get, Set set, float end, float duration) {
    return TweenProperty(
        target, [=](Target& self) { return std::invoke(get, self).a; },
        [=](Target& self, float alpha) { std::invoke(set, self, std::invoke(get, self).WithAlpha(alpha)); }, end,
        duration);
}

/// A free float, vector or colour, handed to `set` at every step. `target` may be null.
template <class T, class Set>
Tween& TweenValue(Object* target, T start, T end, float duration, Set set) {
    return Tween::Start(target, duration, [=]() -> Tween::Show {
        return [=](float t, float laps) { set(detail::Mix(start, end, t + laps)); };
    });
}

enum class Space { World, Local };
ENGINE_ENUM(Space, World, Local)

Tween& TweenMove(Transform& target, Space space, Vec3 end, float duration);
Tween& TweenMoveAxis(Transform& target, Space space, int axis, float end, float duration);
Tween& TweenScale(Transform& target, Vec3 end, float duration);
Tween& TweenScaleAxis(Transform& target, int axis, float end, float duration);

enum class RotateMode {
    Shortest,  ///< To the angles, the shortest way.
    Full,      ///< Each angle from its present value, in [0, 360), to the given one, which may be many turns away.
    AddWorld,  ///< By the angles, about the axes of the space.
    AddLocal,  ///< By the angles, about the target's own axes.
};
ENGINE_ENUM(RotateMode, Shortest, Full, AddWorld, AddLocal)

Tween& TweenRotate(Transform& target, Space space, Vec3 degrees, float duration,
                   RotateMode mode = RotateMode::Shortest);

enum class PathType { Linear, CatmullRom };
ENGINE_ENUM(PathType, Linear, CatmullRom)

/// How a target that faces ahead is turned: not at all, its z axis along the path, or about z, its y or x axis leading.
enum class PathMode { None, Full3D, TopDown2D, SideOn2D };
ENGINE_ENUM(PathMode, None, Full3D, TopDown2D, SideOn2D)

struct PathOptions {
    PathType type = PathType::Linear;
    int resolution = 10;  ///< In how many pieces a curved segment is measured, to keep the speed even.
    PathMode mode = PathMode::Full3D;
    bool faceAhead = false;  ///< Without it, the target keeps its rotation.

    void Describe(Fields& fields) {
        fields("type", type)("resolution", resolution)("mode", mode)("faceAhead", faceAhead);
    }
};

/// From the present position through the points. The ease applies to the distance along the whole path.
Tween& TweenPath(Transform& target, Space space, std::vector<Vec3> points, float duration, PathOptions options = {});

/// Swings the local position `vibrations` times, by up to `strength`, and back to rest. Each swing heads away from the
/// last, give or take `randomness` degrees.
Tween& TweenShake(Transform& target, float duration, Vec3 strength, int vibrations = 10, float randomness = 90,
                  bool fadeOut = true);

/// What stands in for the characters that are still to come. With `None` it is the rest of the old text.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };
ENGINE_ENUM(ScrambleMode, None, All, Uppercase, Lowercase, Numerals, Custom)

struct TypingOptions {
    bool richText = true;  ///< Tags take no time, are never cut, and are closed at every step.
    ScrambleMode scramble = ScrambleMode::None;
    std::string scrambleCharacters = {};  ///< For `Custom`.

    void Describe(Fields& fields) {
        fields("richText", richText)("scramble", scramble)("scrambleCharacters", scrambleCharacters);
    }
};

/// Types `end` over the text that `get` gives, character by character.
Tween& TweenText(Object* target, std::function<std::string()> get, std::function<void(const std::string&)> set,
                 std::string end, float duration, TypingOptions options = {});

}  // namespace engine
