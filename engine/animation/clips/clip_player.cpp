#include "engine/animation/clips/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clips/animated_property.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"

namespace engine {
namespace {

// Five steps of 0.02f must reach the end of a clip of 0.1f.
constexpr double kTolerance = 1e-6;
// Keeps the normalised time of a clip of length 0 finite.
constexpr float kShortestClip = 1e-4f;

Component* FindHolder(SceneObject& object, const AnimationClip::Track& track) {
    if (track.property) return track.property->find(object);
    Component* image = object.GetComponent<Image>();
    return image ? image : object.GetComponent<SpriteRenderer>();
}

void ShowSprite(Component& holder, const std::vector<AnimationClip::SpriteKey>& keys, float time) {
    const auto next =
        std::upper_bound(keys.begin() + 1, keys.end(), time, [](float at, const auto& key) { return at < key.time; });
    if (auto* image = dynamic_cast<Image*>(&holder)) return image->SetSprite(next[-1].sprite);
    static_cast<SpriteRenderer&>(holder).sprite = next[-1].sprite;
}

}  // namespace

ClipPlayer::ClipPlayer(Ref<AnimationClip> clip, Transform& root) : clip_(std::move(clip)) {
    if (!clip_) return;
    for (const AnimationClip::Track& track : clip_->Tracks()) {
        const Transform* found = root.Find(track.path);
        Component* holder = found ? FindHolder(found->GetObject(), track) : nullptr;
        targets_.push_back(
            {holder, holder && track.property ? track.property->get(*holder, track.materialProperty) : Vec4(0)});
    }
}

void ClipPlayer::Advance(float seconds) {
    normalizedTime += double(seconds) / (clip_ ? std::max(clip_->Length(), kShortestClip) : 1);
    const double whole = std::round(normalizedTime);
    if (whole != 0 && std::abs(normalizedTime - whole) < kTolerance) normalizedTime = whole;
}

float ClipPlayer::ClipTime() const {
    // The very end of the first round is the last pose, so that a jump to the end shows it for a looping clip too.
    const bool wraps = clip_->IsLooping() && normalizedTime != 1;
    const double part = wraps ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    return float(part * clip_->Length());
}

void ClipPlayer::Pose(float weight) {
    if (!clip_) return;
    const float time = ClipTime();
    // Switching an object on runs scripts, which may release the clip.
    for (size_t i = 0; clip_ && i < targets_.size(); ++i) {
        Component* holder = targets_[i].holder.Get();
        if (!holder) continue;
        const AnimationClip::Track& track = clip_->Tracks()[i];
        if (!track.property) {
            if (weight >= 0.5f) ShowSprite(*holder, track.sprites, time);
            continue;
        }

        const AnimatedProperty& property = *track.property;
        const Vec4 present = property.get(*holder, track.materialProperty);
        Vec4 value = property.isRotation ? targets_[i].rest : present;
        for (size_t axis = 0; axis < track.channels.size(); ++axis) {
            if (!track.channels[axis].IsEmpty()) value[int(axis)] = track.channels[axis].Evaluate(time);
        }
        if (weight < 1) {
            value = property.isRotation ? Vec4(ToEuler(Slerp(FromEuler(present), FromEuler(value), weight)), 0)
                                        : glm::mix(present, value, weight);
        }
        if (value != present) property.set(*holder, track.materialProperty, value);
    }
}

}  // namespace engine
