#pragma once

#include <set>
#include <vector>

#include "engine/physics/contacts.h"

namespace engine {

/// Two colliders that touch in one step. The vectors are as `a` sees them, and only set for solid ones.
template <class C>
struct Touching {
    Handle<C> a, b;
    Vec3 point{0}, normal{0}, relativeVelocity{0};
};

enum class TouchingPhase { Enter, Stay, Exit };

/// Tells from the touches of one step and the next which have begun, go on and have ended.
template <class C>
class Touches {
public:
    const std::vector<Touching<C>>& Current() const { return touches_; }

    /// Calls `report(phase, touch)` once for each pair, the exits first, for as long as both colliders exist.
    template <class Report>
    void Advance(std::vector<Touching<C>> touches, Report report) {
        const Pairs before = std::exchange(pairs_, {});
        const std::vector<Touching<C>> former = std::exchange(touches_, {});
        for (Touching<C>& touch : touches) {
            if (pairs_.insert(PairOf(touch)).second) touches_.push_back(std::move(touch));
        }
        for (const Touching<C>& touch : former) {
            if (touch.a && touch.b && !pairs_.contains(PairOf(touch))) report(TouchingPhase::Exit, touch);
        }
        for (const Touching<C>& touch : touches_) {
            if (touch.a && touch.b)
                report(before.contains(PairOf(touch)) ? TouchingPhase::Stay : TouchingPhase::Enter, touch);
        }
    }

private:
    using Pair = std::pair<const void*, const void*>;
    using Pairs = std::set<Pair>;

    static Pair PairOf(const Touching<C>& touch) {
        return std::minmax({touch.a.Identity(), touch.b.Identity()}, std::less<>());
    }

    std::vector<Touching<C>> touches_;
    Pairs pairs_;
};

/// Whether a position or size is one that the solvers can reckon with. NaN is not.
inline bool IsWithinReach(Vec3 v) { return glm::all(glm::lessThan(glm::abs(v), Vec3(1e7f))); }

}  // namespace engine
