#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/animation/animated.h"
#include "engine/animation/skeleton/skeleton_data.h"
#include "engine/render/mesh.h"

namespace engine {

/// A 2D skeleton in motion: what `WorldSkeleton` and `SkeletonGraphic` have in common. Each track plays one animation
/// at a time, and a higher track overrides a lower one in what both have keys for.
class SkeletonPlayer : public Animated {
public:
    Ref<SkeletonData> skeletonData;  ///< A change shows after `Initialize(true)`.
    std::string animationName;       ///< Put on track 0 by `Initialize`, unless empty.
    bool loop = false;               ///< Whether that one loops.
    float timeScale = 1;
    bool unscaledTime = false;
    /// An animation has reached its end, or the end of a round: its name and track. At most once a frame for a track.
    Event<std::string, int> onComplete;

    /// Builds the skeleton from `skeletonData`, with empty tracks; without `overwrite`, only if there is none yet.
    void Initialize(bool overwrite);
    /// Whether it has a skeleton, whose data has not been released since.
    bool IsValid() const { return bool(data_); }
    /// Null when there is none.
    SkeletonClip* FindAnimation(const std::string& name) const { return data_ ? data_->FindAnimation(name) : nullptr; }

    // For an animation that it lacks, these two log a warning, change nothing and give null.

    /// Replaces what plays and waits on the track, and shows the first pose at once.
    SkeletonClip* SetAnimation(int track, const std::string& name, bool looping);
    /// Plays it `delay` seconds after the one before it has completed; at once on an empty track.
    SkeletonClip* AddAnimation(int track, const std::string& name, bool looping, float delay = 0);
    void ClearTrack(int track);
    /// Null for an empty track. An animation that has ended stays, and holds its last pose.
    SkeletonClip* CurrentAnimation(int track) const;

    /// Until an animation next sets them.
    void SetSlotsToSetupPose();
    /// Null when there is none; good until the next `Initialize`.
    const Bone* FindBone(std::string_view name) const;

    /// Of the whole skeleton: -1 in x turns it to face the other way.
    Vec2 SkeletonScale() const { return scale_; }
    void SetSkeletonScale(Vec2 scale);

    /// The length in its object's space of one unit of the skeleton.
    virtual float UnitLength() const { return 1; }

protected:
    virtual ~SkeletonPlayer() = default;

    void DescribePlayer(Fields& fields);
    /// Null without a skeleton.
    const SkeletonData* Data() const { return data_.Get(); }
    /// Four for each image shown, clockwise, in its object's space. Empty without a skeleton.
    std::vector<Vertex> Quads(Color tint) const;

    /// `Quads` would give something else now.
    virtual void OnPosed() = 0;

private:
    struct Entry {
        Ref<SkeletonClip> clip;
        bool looping = false;
        float delay = 0;
    };
    struct Track {
        std::deque<Entry> entries;  ///< The first one plays; never empty.
        double time = 0;
        bool ended = false;
        double handOver = 0;  ///< The `time` at which the first entry has completed for the second.
    };

    void Animate(float deltaTime) final;
    SkeletonClip* ClipToPlay(int track, const std::string& name);
    void ApplyTracks();
    void PlaceBones();

    Ref<SkeletonData> data_;
    SkeletonPose pose_;
    std::map<int, Track> tracks_;
    Vec2 scale_{1};
};

}  // namespace engine
