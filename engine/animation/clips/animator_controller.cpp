/*
 * Loads `.controller` data and checks its names, so that an animator can follow exits by name
 * without meeting an unknown state or parameter. The checks run after all the lists are read,
 * because an exit may lead to a state that is listed later.
 */
#include "engine/animation/clips/animator_controller.h"

#include <algorithm>

namespace engine {
namespace {

const AssetDecoder kDecoder = AssetDecoder::ForFields<AnimatorController>({".controller"});

}  // namespace

// The pointer leads into `states_`, so it holds only as long as that vector is unchanged.
const AnimatorController::State* AnimatorController::FindState(std::string_view stateName) const {
    const auto found =
        std::find_if(states_.begin(), states_.end(), [&](auto& state) { return state.name == stateName; });
    return found == states_.end() ? nullptr : &*found;
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const State& state : states_) {
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    }
    return clips;
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", parameters_)("states", states_)("anyState", anyState_);
    if (states_.empty()) throw Error("it has no states");
    for (const State& state : states_) {
        // The lookup gives the first state of a name, so with two called "Idle" the second one
        // gets the address of the first and fails.
        if (FindState(state.name) != &state) throw Error("two states are named \"{}\"", state.name);
        Check(state.transitions);
    }
    Check(anyState_);
}

void AnimatorController::Check(const std::vector<Exit>& exits) {
    for (const Exit& exit : exits) {
        if (!FindState(exit.to)) throw Error("there is no state \"{}\"", exit.to);
        // A trigger need not be listed as a parameter, and one that is keeps its listed value.
        // Added before the conditions are checked, so that they may test it too.
        if (!exit.trigger.empty()) parameters_.try_emplace(exit.trigger, 0);
        for (const Condition& condition : exit.conditions) {
            if (!parameters_.contains(condition.parameter))
                throw Error("there is no parameter \"{}\"", condition.parameter);
        }
    }
}

}  // namespace engine
