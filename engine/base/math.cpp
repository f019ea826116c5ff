/*
 * Implements colour parsing, box transforms, rotations and matrix composition on top of glm.
 * Rotations are built from AngleAxis turns or from a basis of three axes, and degenerate
 * directions fall back to no rotation or a substitute axis instead of dividing by zero. Matrices
 * are indexed by column first, which the formulas here rely on.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha stays 1 unless the text has eight digits.
    Vec4 channels(1);
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a pair like "1g" ends
        // early and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit runs to 15, two to 255: "#f80" gives 1, 0.533 and 0.
        channels[int(i)] = float(value) / (digits == 1 ? 15.f : 255.f);
    }
    return FromVec4(channels);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = TransformPoint(matrix, Center());
    Vec3 reach(0);
    // Each column is where one axis goes; the absolute values add up to the farthest corner. Half
    // sizes 1, 2, 3 turned by 90 degrees about z reach 2, 1, 3.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is (sin y cos x, -sin x, cos y cos x), so this is the size of cos x, and x
    // always lands within -90 to 90. The angles may thus differ from those given to FromEuler:
    // (100, 0, 0) comes back as (80, 180, 180), the same rotation.
    const double cosX = std::hypot(m[2][0], m[2][2]);
    glm::dvec3 radians(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-5) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }

    Vec3 degrees(glm::degrees(radians));
    // The arctangents run from -180 to 180, so -30 becomes 330.
    for (int i = 0; i < 3; ++i) {
        // Rounding noise just below zero must not read as 360.
        if (degrees[i] <= 0) degrees[i] = degrees[i] > -1e-4f ? 0 : degrees[i] + 360;
    }
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Reached when up is zero or parallel to forward. Takes the part of the x axis perpendicular
    // to z, or of -z when forward lies close to x and that part would be too short. Straight up
    // gives x = (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(std::abs(z.x) < 0.9f ? Vec3(1, 0, 0) - z * z.x : Vec3(0, 0, -1) + z * z.z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// glm mixes linearly when the two are almost alike, which shortens the result, so its length is
// restored.
Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Most objects are not turned. The bits are compared, since a turn of -0 gives zeros of the other sign.
    const bool turned = !SameBits(rotation, kNoRotation);
    Mat4 matrix = turned ? glm::mat4_cast(rotation) : Mat4(1);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

// NaN is tested first because clamp would let it through. Both limits are exact as doubles, so
// 1e12 gives 2147483647.
int ToInt(double value) { return std::isnan(value) ? 0 : int(std::clamp<double>(value, INT_MIN, INT_MAX)); }

}  // namespace engine
