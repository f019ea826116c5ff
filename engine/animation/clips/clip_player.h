#pragma once

#include <vector>

#include "engine/animation/clips/animation_clip.h"
#include "engine/scene/transform.h"

namespace engine {

/// One play of a clip on the objects below a root, which it looks up once. A track whose object or component is missing
/// is passed over, and a clip that is missing counts as one second of nothing.
class ClipPlayer final : public Object {
public:
    ClipPlayer(Ref<AnimationClip> clip, Transform& root);

    /// The time in lengths of the clip. It goes on past 1, where the clip loops or keeps its last pose.
    double normalizedTime = 0;

    void Advance(float seconds);
    /// Puts the objects in the pose of the present time; with a weight below 1, only that part of the way.
    void Pose(float weight = 1);

private:
    struct Target {
        Handle<Component> holder;
        Vec4 rest{0};  ///< The value before the play.
    };

    float ClipTime() const;

    Ref<AnimationClip> clip_;
    std::vector<Target> targets_;  ///< One for each track.
};

}  // namespace engine
