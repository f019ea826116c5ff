#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/curve.h"
#include "engine/render/sprite.h"

namespace engine {

struct AnimatedProperty;

/// Keyed changes to an object and those below it: an `.anim` file. A `ClipPlayer` shows it.
class AnimationClip final : public Asset {
public:
    struct SpriteKey {
        float time = 0;
        Ref<Sprite> sprite;

        void Describe(Fields& fields) { fields("time", time)("sprite", sprite); }
    };

    /// One property of one object.
    struct Track {
        std::string path;  ///< From the animator's object.
        const AnimatedProperty* property = nullptr;
        std::string materialProperty;
        std::array<Curve, 4> channels;   ///< An empty one leaves its part of the value alone.
        std::vector<SpriteKey> sprites;  ///< By time. A track with these has no `property`.

        void Describe(Fields& fields);
    };

    /// In seconds.
    float Length() const { return length_; }
    bool IsLooping() const { return loop_; }
    const std::vector<Track>& Tracks() const { return tracks_; }

    /// For loading only.
    void Describe(Fields& fields);

private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<Track> tracks_;
};

}  // namespace engine
