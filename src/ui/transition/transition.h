#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "src/ui/stored_listener.h"

namespace GameHost {

/// What every transition offers, records and components alike.
class ITransition {
public:
    /// Seconds that one play takes.
    virtual float Length() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool Finished() const = 0;
    /// Plays when the caller runs it, and ends with the play.
    virtual engine::Routine PlayUntilFinish() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// With `finish` the target is first brought to its end state.
    virtual void Stop(bool finish) = 0;
    /// Puts the target in its start state.
    virtual void ResetState() = 0;

protected:
    ~ITransition() = default;
};

/// Stores a record that scripts can replace as a part of its holder. Loading makes one that is missing.
template <class Record>
void DescribeRecord(engine::Fields& fields, const char* name, engine::Ref<Record>& record) {
    if (!record && fields.IsLoading()) record = engine::New<Record>();
    if (record) fields(name, *record);
}

/// A record that animates something: the states and events of a play, around a body that its heirs supply. One that a
/// script constructs has no events and no value records, and cannot be played until it has been given them.
class Transition : public engine::Object, public ITransition {
public:
    engine::Ref<engine::Event<>> onStart, onComplete;

    bool IsPlaying() const override { return isPlaying_; }
    bool Finished() const override { return finished_; }
    engine::Routine PlayUntilFinish() override;
    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop(bool finish) override;

    virtual void Describe(engine::Fields& fields);

protected:
    /// The body of a waiting play.
    virtual engine::Routine DoTransition() = 0;
    virtual void OnPlay(engine::Callback<void()> finishCallback) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnStop(bool finish) = 0;

private:
    /// Returns the number of the play that it began, which a listener may have replaced by then.
    uint64_t BeforePlayTransition();
    void AfterTransitionFinish();

    std::vector<StoredListener> startListeners_, completeListeners_;
    uint64_t play_ = 0;
    bool isPlaying_ = false, finished_ = false;
    bool stopped_ = false;  ///< Tells a stopped play from a paused one.
};

}  // namespace GameHost
