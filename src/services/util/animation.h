#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/clips/animator.h"
#include "engine/animation/skeleton/skeleton_graphic.h"

// Particles, skeletons and animators. The particle functions reach all below the object, active or not.

namespace GameHost::Util {

/// Multiplies start size, speed and rotation; with any system at all, the object's scale becomes (scale, scale, 1).
void ScaleParticleSystem(engine::SceneObject& gameObj, float scale);
/// Of every renderer, not only those of particles.
void ParticleSystemSort(engine::SceneObject& gameObj, std::string_view layerName);
/// Each system starts over.
void PlayParticleSystem(engine::SceneObject& gameObj);
/// Live particles finish their lives.
void StopParticleSystem(engine::SceneObject& gameObj);
/// -1 changes nothing.
void SetParticleSystemSpeed(engine::SceneObject& gameObj, float speed);

/// Of a bone of the object's `SkeletonGraphic`, in the units of the UI; 0 when there is none.
engine::Vec3 GetSpineBoneLocalPos(std::optional<std::string> name, const engine::SceneObject& gObj);
/// Calls `func` once, when the next animation completes.
void PlaySpine(engine::SkeletonGraphic& spineObj, engine::Callback<void()> func);

/// Of the first clip with that name; 0 when there is none.
float GetAnimationLength(std::string_view name, const engine::Animator& ani);

}  // namespace GameHost::Util
