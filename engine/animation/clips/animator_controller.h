#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clips/animation_clip.h"

namespace engine {

/// A state machine whose states play clips: a `.controller` file. It has one layer, and is shared by its animators.
class AnimatorController final : public Asset {
public:
    /// Holds when all the tests that it has do. A flag that is set counts as 1.
    struct Condition {
        std::string parameter;
        std::optional<float> equals, above, below;

        void Describe(Fields& fields) {
            fields("parameter", parameter)("equals", equals)("above", above)("below", below);
        }
    };

    /// A way to another state, taken once all that it asks for holds.
    struct Exit {
        std::string to;
        std::string trigger;            ///< Is used up by taking it.
        std::optional<float> exitTime;  ///< The normalised time that the state must have reached.
        std::vector<Condition> conditions;
        float duration = 0;  ///< Seconds of blending.

        void Describe(Fields& fields) {
            fields("to", to)("trigger", trigger)("exitTime", exitTime)("conditions", conditions)("duration", duration);
        }
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::vector<Exit> transitions;

        void Describe(Fields& fields) {
            fields("name", name)("clip", clip)("speed", speed)("transitions", transitions);
        }
    };

    /// The first is where an animator begins.
    const std::vector<State>& States() const { return states_; }
    const State* FindState(std::string_view stateName) const;
    /// Open from every state, and tried before the state's own.
    const std::vector<Exit>& AnyStateExits() const { return anyState_; }
    /// With their first values. Triggers are among them.
    const std::map<std::string, float>& Parameters() const { return parameters_; }
    /// In the order of the states, each once.
    std::vector<Ref<AnimationClip>> Clips() const;

    /// For loading only.
    void Describe(Fields& fields);

private:
    void Check(const std::vector<Exit>& exits);

    std::vector<State> states_;
    std::vector<Exit> anyState_;
    std::map<std::string, float> parameters_;
};

}  // namespace engine
