/*
 * Plays a list of transitions on one timeline. `CombineTransition` turns the editable list into
 * sorted start and end times, and `Play` resets the entries and starts a routine that sets off
 * those that are due, frame by frame. The other controls reach the entries through `ForEach`.
 * Entries can call back into the combiner, so routines and walks carry the number of their play
 * and give up once it is outdated.
 */
#include "src/ui/transition/transition_combiner.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/time.h"

namespace GameHost {

ENGINE_COMPONENT(TransitionCombiner);

namespace {

// Five frames of 0.02f must reach a position of 0.1f.
constexpr double kTolerance = 1e-6;

/// Bounds the recursion through combiners inside combiners.
class Nesting {
public:
    Nesting() {
        // Thrown before the count goes up: a constructor that throws gets no destructor call, so
        // the count stays balanced.
        if (depth_ == kLimit) throw engine::Error("combiners cannot be nested more than {} deep", kLimit);
        ++depth_;
    }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    static constexpr int kLimit = 64;
    // One count for all combiners, as the recursion passes from one to the next.
    static inline int depth_ = 0;
};

}  // namespace

void TransitionCombiner::CombineTransition() {
    const Nesting nesting;
    if (ContainsItself()) throw engine::Error("the combiner of \"{}\" contains itself", GetObject().Path());

    // Built aside, so that an exception from an entry's `Length` leaves the old timeline whole.
    std::vector<SequencialTransition> timeline;
    float length = 0;
    for (const TransitionEntity& entity : transitionList) {
        if (!entity.transition) continue;
        const bool appended = entity.combineType == ECombineType::Append;
        // An appended entry starts at the furthest end so far. Append 2 s, insert 1 s at 0.5,
        // append 1 s: they run 0 to 2, 0.5 to 1.5 and 2 to 3, and the length is 3.
        const float position = appended ? length : entity.insertPosition;
        const SequencialTransition entry{entity.transition, position, position + entity.transition->Length()};
        length = appended ? entry.endPosition : std::max(length, entry.endPosition);
        // Strictly later, so an inserted entry goes behind those with the same position.
        const auto startsLater = [&](const SequencialTransition& other) { return other.position > position; };
        timeline.insert(appended ? timeline.end() : std::find_if(timeline.begin(), timeline.end(), startsLater), entry);
    }
    sortedTransitionList_ = std::move(timeline);
    combinedCount_ = transitionList.size();
    length_ = length;
}

float TransitionCombiner::Length() {
    CombineIfChanged();
    return length_;
}

void TransitionCombiner::Play() {
    // Comes before combining, while the timeline still holds the entries that are playing; a new
    // one may lack some of them.
    Stop(false);
    CombineIfChanged();
    curTransitionIndex_ = 0;
    started_ = isPlaying_ = true;
    finished_ = false;
    const uint64_t play = ++play_;
    ResetState();
    // If the reset led to another play, this number is outdated and the routine ends at its first
    // test.
    StartRoutine(IE_Step(play));
}

void TransitionCombiner::Pause() {
    if (!std::exchange(isPlaying_, false)) return;
    // Only entries before the index have been started; the rest have nothing to pause.
    ForEach(curTransitionIndex_, [](MonoTransition& entry) {
        if (entry.IsPlaying()) entry.Pause();
    });
}

void TransitionCombiner::Resume() {
    if (!started_ || isPlaying_) return;
    isPlaying_ = true;
    ForEach(curTransitionIndex_, [](MonoTransition& entry) {
        if (!entry.Finished() && !entry.IsPlaying()) entry.Resume();
    });
}

void TransitionCombiner::Stop(bool finish) {
    // A paused play is still started and can be stopped. One that has ended, or never began, is
    // left as it is.
    if (!started_) return;
    isPlaying_ = started_ = false;
    finished_ = true;
    // Goes through the whole timeline, so entries that have not had their turn are stopped with
    // the same `finish`.
    ForEach(sortedTransitionList_.size(), [finish](MonoTransition& entry) { entry.Stop(finish); });
}

void TransitionCombiner::ResetState() { ForEach(sortedTransitionList_.size(), &MonoTransition::ResetState); }

void TransitionCombiner::Describe(engine::Fields& fields) {
    MonoTransition::Describe(fields);
    fields("transitionList", transitionList);
}

engine::Routine TransitionCombiner::IE_Step(uint64_t play) {
    // An entry's listeners can pause, stop, replay or rebuild the combiner, so this is asked anew after each.
    const auto running = [this, play] { return play == play_ && isPlaying_; };
    const auto isOver = [](const SequencialTransition& entry) {
        return !entry.transition || entry.transition->Finished();
    };

    // A paused play stays in this loop but adds no time, so it goes on from the same point.
    for (double timer = 0; play == play_ && started_;) {
        if (running()) timer += engine::Time::deltaTime;
        // Five frames of 0.02f add up to about 0.099999998, just short of 0.1f at about
        // 0.100000001. The factor lifts the sum to about 0.1000001, and the entry starts on the
        // fifth frame.
        while (running() && curTransitionIndex_ < sortedTransitionList_.size() &&
               sortedTransitionList_[curTransitionIndex_].position <= timer * (1 + kTolerance)) {
            // The index moves on before the call: `Play` may replay the combiner and set the index
            // to 0, which a later increment would spoil.
            if (MonoTransition* next = sortedTransitionList_[curTransitionIndex_++].transition.Get()) next->Play();
        }
        // An empty timeline passes this test too and finishes in its first step.
        if (running() && curTransitionIndex_ >= sortedTransitionList_.size() &&
            std::all_of(sortedTransitionList_.begin(), sortedTransitionList_.end(), isOver)) {
            isPlaying_ = started_ = false;
            finished_ = true;
        }
        co_await engine::NextFrame();
    }
}

void TransitionCombiner::CombineIfChanged() {
    // Compares sizes only. Swapping one of three entries for another needs a call to
    // `CombineTransition`, and an emptied list keeps the last timeline.
    if (!transitionList.empty() && transitionList.size() != combinedCount_) CombineTransition();
}

bool TransitionCombiner::ContainsItself() const {
    // Starts without `this`, so finding it in the set at the end means that some path led back
    // here. Each combiner is followed only once after it is reached, which ends the search even
    // when others form a ring.
    std::unordered_set<const TransitionCombiner*> reached;
    std::vector<const TransitionCombiner*> pending{this};
    const auto follow = [&](const auto& entries) {
        for (const auto& entry : entries) {
            const auto* inner = dynamic_cast<const TransitionCombiner*>(entry.transition.Get());
            if (inner && reached.insert(inner).second) pending.push_back(inner);
        }
    };
    while (!pending.empty()) {
        const TransitionCombiner* combiner = pending.back();
        pending.pop_back();
        follow(combiner->transitionList);
        // Another's timeline may be older than its list, and is what it plays.
        if (combiner != this) follow(combiner->sortedTransitionList_);
    }
    return reached.contains(this);
}

void TransitionCombiner::ForEach(size_t count, const std::function<void(MonoTransition&)>& visit) {
    const Nesting nesting;
    const uint64_t play = play_;
    // The size is read anew each turn, because a visit may rebuild the timeline with fewer
    // entries.
    for (size_t i = 0; i < std::min(count, sortedTransitionList_.size()) && play == play_; ++i) {
        if (MonoTransition* entry = sortedTransitionList_[i].transition.Get()) visit(*entry);
    }
}

}  // namespace GameHost
