#pragma once

#include <unordered_map>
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

/// Tells from the touches of one step and the next which have begun, go on and have ended. Quiet touches, those of
/// bodies at rest, go on without a stay.
template <class C>
class Touches {
public:
    /// All that touch, the quiet ones last.
    std::vector<Touching<C>> Current() const {
        std::vector<Touching<C>> all = touches_;
        all.insert(all.end(), quiet_.begin(), quiet_.end());
        return all;
    }

    /// Calls `report(phase, touch)` once for each pair, the exits first, for as long as both colliders exist. Without
    /// `quiet`, the quiet pairs are those of the step before, less those that touch loudly now. The lists given are
    /// emptied, and keep their room.
    template <class Report>
    void Advance(std::vector<Touching<C>>& touches, Report report, std::vector<Touching<C>>* quiet = nullptr) {
        ++step_;
        told_.clear();
        size_t keptLoud = 0, keptQuiet = 0;  // Pairs that went on, by what they were.
        bool woke = false;
        const auto take = [&](std::vector<Touching<C>>& list, std::vector<Touching<C>>& into, bool silent) {
            into.clear();
            for (Touching<C>& touch : list) {
                Seen& seen = seen_[PairOf(touch)];
                if (seen.step == step_) continue;
                const bool before = seen.step == step_ - 1 || seen.quiet;
                woke = woke || (seen.quiet && !quiet);
                (seen.quiet ? keptQuiet : keptLoud) += before;
                seen = {step_, silent};
                if (!before || !silent) told_.push_back({&into, into.size(), before});
                into.push_back(std::move(touch));
            }
            list.clear();
        };
        std::swap(touches_, former_);
        take(touches, touches_, false);
        if (quiet) {
            std::swap(quiet_, formerQuiet_);
            take(*quiet, quiet_, true);
        } else if (woke) {
            std::erase_if(quiet_, [&](const Touching<C>& touch) { return !seen_[PairOf(touch)].quiet; });
        }

        // Most steps end no pair, and then the former ones need no look.
        const auto ended = [&](const std::vector<Touching<C>>& list) {
            for (const Touching<C>& touch : list) {
                const auto found = seen_.find(PairOf(touch));
                if (found == seen_.end() || found->second.step == step_) continue;
                seen_.erase(found);
                if (touch.a && touch.b) report(TouchingPhase::Exit, touch);
            }
        };
        if (keptLoud < former_.size()) ended(former_);
        if (quiet && keptQuiet < formerQuiet_.size()) ended(formerQuiet_);
        for (const Told& told : told_) {
            const Touching<C>& touch = (*told.list)[told.index];
            if (touch.a && touch.b) report(told.before ? TouchingPhase::Stay : TouchingPhase::Enter, touch);
        }
    }

private:
    using Pair = std::pair<const void*, const void*>;
    struct PairHash {
        size_t operator()(const Pair& pair) const {
            const auto mix = [](const void* p) { return uintptr_t(p) * 0x9E3779B97F4A7C15u; };
            return size_t(mix(pair.first) ^ (mix(pair.second) >> 17));
        }
    };
    struct Seen {
        uint64_t step = 0;  ///< The last in which the pair touched.
        bool quiet = false;
    };
    struct Told {
        const std::vector<Touching<C>>* list;
        size_t index;
        bool before;
    };

    static Pair PairOf(const Touching<C>& touch) {
        return std::minmax({touch.a.Identity(), touch.b.Identity()}, std::less<>());
    }

    std::vector<Touching<C>> touches_, quiet_, former_, formerQuiet_;
    std::vector<Told> told_;
    std::unordered_map<Pair, Seen, PairHash> seen_;
    uint64_t step_ = 1;
};

/// Whether a position or size is one that the solvers can reckon with. NaN is not.
inline bool IsWithinReach(Vec3 v) { return glm::all(glm::lessThan(glm::abs(v), Vec3(1e7f))); }

}  // namespace engine
