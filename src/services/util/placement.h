#pragma once

#include <tuple>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

// Positions and rotations as plain numbers, which cost a script no table; and what cameras see.

namespace GameHost::Util {

/// These two give the local position.
inline std::tuple<float, float, float> GetPosition(const engine::Transform& target) {
    const engine::Vec3 position = target.LocalPosition();
    return {position.x, position.y, position.z};
}
inline float GetPositionY(const engine::Transform& target) { return target.LocalPosition().y; }

// These four do nothing for null.
void SetPosition(engine::Transform* target, float x, float y, float z);
void SetLocalPosition(engine::Transform* target, float x, float y, float z);
void SetRot(engine::Transform* target, float x, float y, float z);
void SetLocalRot(engine::Transform* target, float x, float y, float z);

/// Also sets the local x and z to 0.
void AddPositionY(engine::SceneObject& obj, float y);
void SetPositionZzero(engine::SceneObject& obj);

/// Of its renderer's world bounds, times its parent's overall scale; 0 without a renderer.
engine::Vec3 GetObjectSize(const engine::SceneObject& go);
/// Whether its origin is in front of the camera, and inside the picture and not on its border.
bool ObjectVisible(const engine::Camera& camera, const engine::SceneObject& obj);
/// The world positions of the children.
std::vector<engine::Vec3> GetControlPointsPosition(const engine::Transform& trans);

/// Throws `Error` when there is none.
engine::Camera& MainCamera();

}  // namespace GameHost::Util
