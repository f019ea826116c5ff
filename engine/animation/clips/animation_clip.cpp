/*
 * Reads keyed tracks from `.anim` data and works out how long the clip lasts. Each track turns its
 * property name into a pointer while loading, and a sprite track leaves that pointer null, which
 * is how players tell the two kinds apart. The clip looks at its tracks only once they are read,
 * as their last keys give its length.
 */
#include "engine/animation/clips/animation_clip.h"

#include <algorithm>

#include "engine/animation/clips/animated_property.h"

namespace engine {
namespace {

const AssetDecoder kDecoder = AssetDecoder::ForFields<AnimationClip>({".anim"});

}  // namespace

void AnimationClip::Track::Describe(Fields& fields) {
    std::string propertyName;
    fields("path", path)("property", propertyName);
    if (propertyName == "sprite") {
        fields("frames", sprites);
        if (sprites.empty()) throw Error("a sprite track has no frames");
        std::stable_sort(sprites.begin(), sprites.end(), [](auto& a, auto& b) { return a.time < b.time; });
        return;
    }

    // Splits at the first dot, so "material.a.b" looks up "material" and keeps "a.b" as the
    // detail.
    if (propertyName.starts_with("material.")) {
        materialProperty = propertyName.substr(propertyName.find('.') + 1);
        propertyName = "material";
    }
    property = &AnimatedProperty::Named(propertyName);
    fields("value", channels[0]);
    fields("x", channels[0])("y", channels[1])("z", channels[2])("w", channels[3]);
    fields("r", channels[0])("g", channels[1])("b", channels[2])("a", channels[3]);
}

void AnimationClip::Describe(Fields& fields) {
    fields("tracks", tracks_)("loop", loop_);
    for (const Track& track : tracks_) {
        for (const Curve& channel : track.channels) length_ = std::max(length_, channel.EndTime());
        if (!track.sprites.empty()) length_ = std::max(length_, track.sprites.back().time);
    }
    // Read last, so the end of the longest track is what a file without a length gets.
    fields("length", length_);
    if (length_ < 0) throw Error("the length is negative");
}

}  // namespace engine
