/*
 * Starts tweens that move, scale, rotate or shake a transform, or send it along a path. Moves and
 * scales hand a getter and a setter to shared helpers. The others give Tween::Start a function
 * that returns a second one, which shows the tween at a given t. Path keeps a table of distances,
 * so that equal steps of t cover about equal lengths.
 */
#include "engine/tween/motions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

constexpr int kMaxResolution = 100;
constexpr int kMaxVibrations = 10000;

auto PositionGetter(Space space) { return space == Space::Local ? &Transform::LocalPosition : &Transform::Position; }
auto PositionSetter(Space space) {
    return space == Space::Local ? &Transform::SetLocalPosition : &Transform::SetPosition;
}
auto RotationSetter(Space space) {
    return space == Space::Local ? &Transform::SetLocalRotation : &Transform::SetRotation;
}

/// A line through points, walked by distance.
class Path {
public:
    // Needs at least one point. distances_ already holds 0 and gets one entry per piece: three
    // points on a curve with a resolution of 10 give 20 pieces and 21 entries.
    Path(std::vector<Vec3> points, const PathOptions& options)
        : points_(std::move(points)),
          curved_(options.type == PathType::CatmullRom),
          pieces_(curved_ ? size_t(std::clamp(options.resolution, 1, kMaxResolution)) : 1) {
        Vec3 previous = points_.front();
        for (size_t piece = 1; piece <= (points_.size() - 1) * pieces_; ++piece) {
            const Vec3 point = AtParameter(float(piece) / float(pieces_));
            distances_.push_back(distances_.back() + glm::distance(std::exchange(previous, point), point));
        }
    }

    Vec3 Span() const { return points_.back() - points_.front(); }

    /// The point after the part `t` of the length.
    Vec3 At(float t) const {
        const float distance = std::max(t, 0.f) * distances_.back();
        // Finds the first entry beyond the distance, so pieces of no length are passed over and
        // the division below is not by 0. On straight lines with entries 0, 3 and 7, a distance of
        // 5 gives a within of 0.5 and a parameter of 1.5.
        const auto next = std::upper_bound(distances_.begin() + 1, distances_.end(), distance);
        if (next == distances_.end()) return points_.back();
        const float within = (distance - next[-1]) / (*next - next[-1]);
        return AtParameter((float(next - distances_.begin() - 1) + within) / float(pieces_));
    }

private:
    /// Whole numbers are the points themselves.
    Vec3 AtParameter(float parameter) const {
        // The largest parameter counts as the end of the final segment, since no segment starts
        // there.
        const size_t last = points_.size() - 1, i = std::min(size_t(ToInt(parameter)), last - 1);
        const float t = parameter - float(i);
        const Vec3 b = points_[i], c = points_[i + 1];
        if (!curved_) return detail::Mix(b, c, t);
        // The first and last segments lack a neighbour, so one is mirrored: for b = 0 and c = 2, a
        // is -2.
        const Vec3 a = i > 0 ? points_[i - 1] : 2.f * b - c, d = i + 1 < last ? points_[i + 2] : 2.f * c - b;
        return b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    std::vector<Vec3> points_;
    bool curved_;
    size_t pieces_;
    std::vector<float> distances_{0};
};

// Outside Full3D, z is ignored and the turn is about the z axis. A heading of (0, 1) gives 90
// degrees, which points the x axis along it, or 0 for TopDown2D, where the y axis leads.
Quat Facing(Vec3 heading, PathMode mode) {
    if (mode == PathMode::Full3D) return LookRotation(heading);
    const float degrees = glm::degrees(std::atan2(heading.y, heading.x));
    return AngleAxis(mode == PathMode::TopDown2D ? degrees - 90 : degrees, {0, 0, 1});
}

}  // namespace

Tween& TweenMove(Transform& target, Space space, Vec3 end, float duration) {
    return TweenProperty(target, PositionGetter(space), PositionSetter(space), end, duration);
}

Tween& TweenMoveAxis(Transform& target, Space space, int axis, float end, float duration) {
    return TweenAxis(target, PositionGetter(space), PositionSetter(space), axis, end, duration);
}

Tween& TweenScale(Transform& target, Vec3 end, float duration) {
    return TweenProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween& TweenScaleAxis(Transform& target, int axis, float end, float duration) {
    return TweenAxis(target, &Transform::LocalScale, &Transform::SetLocalScale, axis, end, duration);
}

Tween& TweenRotate(Transform& target, Space space, Vec3 degrees, float duration, RotateMode mode) {
    return Tween::Start(&target, duration, [=, &target]() -> Tween::Show {
        const Quat start = space == Space::Local ? target.LocalRotation() : target.Rotation();
        const auto rotationAt = [=](float t) {
            if (mode == RotateMode::Shortest) return Slerp(start, FromEuler(degrees), t);
            // Mixing the angles themselves keeps the long way round: from 0 to 350 about one axis,
            // halfway is 175.
            if (mode == RotateMode::Full) return FromEuler(detail::Mix(ToEuler(start), degrees, t));
            return mode == RotateMode::AddWorld ? FromEuler(degrees * t) * start : start * FromEuler(degrees * t);
        };
        return [=, &target](float t, float laps) { (target.*RotationSetter(space))(rotationAt(t + laps)); };
    });
}

Tween& TweenPath(Transform& target, Space space, std::vector<Vec3> points, float duration, PathOptions options) {
    return Tween::Start(&target, duration, [=, &target, points = std::move(points)]() mutable -> Tween::Show {
        const Vec3 start = (target.*PositionGetter(space))();
        // The path starts where the target is, without doubling a first point that is already
        // there. This also gives Path the one point it needs.
        if (points.empty() || points.front() != start) points.insert(points.begin(), start);
        return [space, options, &target, path = Path(std::move(points), options)](float t, float laps) {
            (target.*PositionSetter(space))(path.At(t) + path.Span() * laps);
            if (!options.faceAhead || options.mode == PathMode::None) return;
            // At clamps at both ends, so there the heading comes from one side. Without a heading,
            // as on a path of a single point, the rotation is left alone.
            const Vec3 heading = Normalized(path.At(t + 0.001f) - path.At(t - 0.001f));
            if (heading != Vec3(0)) (target.*RotationSetter(space))(Facing(heading, options.mode));
        };
    });
}

Tween& TweenShake(Transform& target, float duration, Vec3 strength, int vibrations, float randomness, bool fadeOut) {
    const int count = std::clamp(vibrations, 1, kMaxVibrations);
    // A zero at both ends lets the shake start and finish without a jump; count swings make count
    // + 2 entries.
    std::vector<Vec3> offsets{Vec3(0)};
    float heading = Random::Float(0, 360);
    for (int swing = 0; swing < count; ++swing) {
        // Half a turn sends the swing to the other side, give or take randomness in degrees.
        heading = std::fmod(heading + 180 + Random::Float(-1, 1) * randomness, 360.f);
        const float angle = glm::radians(heading);
        const Vec3 direction(std::cos(angle), std::sin(angle), Random::Float(-1, 1));
        // With four swings the fading factors are 1, 0.75, 0.5 and 0.25.
        offsets.push_back(direction * strength * (fadeOut ? 1 - float(swing) / float(count) : 1));
    }
    offsets.emplace_back(0);

    const auto begin = [&target, offsets = std::move(offsets)]() -> Tween::Show {
        // Only the change of offset is applied, so that shakes overlap and the target can move meanwhile.
        return [&target, offsets, applied = Vec3(0)](float t, float) mutable {
            const float at = std::clamp(t, 0.f, 1.f) * float(offsets.size() - 1);
            // At t = 1 this stays on the last pair, whose second entry is 0, so the whole offset
            // is taken back.
            const size_t i = std::min(size_t(ToInt(at)), offsets.size() - 2);
            const Vec3 offset = detail::Mix(offsets[i], offsets[i + 1], at - float(i));
            target.SetLocalPosition(target.LocalPosition() - std::exchange(applied, offset) + offset);
        };
    };
    return Tween::Start(&target, duration, begin).SetEase(Ease::Linear);
}

}  // namespace engine
