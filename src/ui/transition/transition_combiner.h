#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/ui/transition/mono_transition.h"

namespace GameHost {

enum class ECombineType { Append, Insert };
ENGINE_ENUM(ECombineType, Append, Insert)

/// An entry of a combiner. Scripts read and write it as a table.
struct TransitionEntity {
    std::string name;
    ECombineType combineType = ECombineType::Append;
    engine::Handle<MonoTransition> transition;
    float insertPosition = 0;  ///< Seconds, for `Insert`.

    void Describe(engine::Fields& fields) {
        fields("name", name)("combineType", combineType)("transition", transition)("insertPosition", insertPosition);
    }
};

/// A transition's place on a timeline, in seconds.
struct SequencialTransition {
    engine::Handle<MonoTransition> transition;
    float position = 0, endPosition = 0;
};

/// Plays other transition components on one timeline, and finishes when all of them have. An entry whose transition is
/// missing or destroyed is passed over.
class TransitionCombiner final : public MonoTransition {
public:
    std::vector<TransitionEntity> transitionList;

    /// Builds the timeline. `Length` and `Play` do so only when the number of entries has changed. Throws `Error`, and
    /// keeps the old one, if the combiner contains itself.
    void CombineTransition();

    float Length() override;
    bool IsPlaying() const override { return isPlaying_; }
    bool Finished() const override { return finished_; }
    engine::Routine PlayUntilFinish() override { return IE_PlayAndWait(); }
    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop(bool finish) override;
    void ResetState() override;

    void Describe(engine::Fields& fields) override;

private:
    engine::Routine IE_Step(uint64_t play);
    void CombineIfChanged();
    bool ContainsItself() const;
    /// Visits the first `count` of the timeline, until a listener of one of them begins another play.
    void ForEach(size_t count, const std::function<void(MonoTransition&)>& visit);

    std::vector<SequencialTransition> sortedTransitionList_;
    size_t combinedCount_ = 0;  ///< Of the entries that the timeline was built from, empty ones too.
    size_t curTransitionIndex_ = 0;
    float length_ = 0;
    uint64_t play_ = 0;
    bool isPlaying_ = false, finished_ = false, started_ = false;
};

}  // namespace GameHost
