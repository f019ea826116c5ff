#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
// Give every glm variable a value: `Vec3 v;` leaves it undefined, `Vec3 v{0}` does not.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;  ///< Constructed in the order w, x, y, z.
using Mat4 = glm::mat4;

inline const Quat kNoRotation{1, 0, 0, 0};

/// Whether two values of floats hold the same bits: -0 is not 0, and a NaN equals itself.
template <class T>
requires(sizeof(T) % sizeof(uint32_t) == 0) bool SameBits(const T& a, const T& b) {
    using Words = std::array<uint32_t, sizeof(T) / sizeof(uint32_t)>;
    return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend Color operator*(Color x, Color y) { return FromVec4(x.ToVec4() * y.ToVec4()); }
    friend bool operator==(const Color&, const Color&) = default;
};

/// `x` and `y` are the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The smallest such box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
/// No rotation for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z onto `forward`, with y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
/// The shortest way; `t` is not clamped.
Quat Slerp(Quat from, Quat to, float t);
/// Scale, then rotation, then translation.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The same bits as `Vec3(matrix * Vec4(point, 1))`, which adds its columns in this order, without the fourth row.
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return (Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y) + (Vec3(matrix[2]) * point.z + Vec3(matrix[3]));
}

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vector(0);
}

/// Truncates, giving the nearest int for what is out of range and 0 for NaN, where a cast would be undefined.
int ToInt(double value);

}  // namespace engine
