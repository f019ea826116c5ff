/*
 * Maps points between world, viewport and screen, and builds the matrices for drawing.
 * `ViewSizeAt` is the common base: the projection, both viewport conversions and the screen ray
 * take their extents from it, so they agree on what is in view. Enabling and disabling keep the
 * list in `RenderSystem` that `Main` searches, so of several tagged cameras the one enabled
 * earliest wins.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(Camera);

Camera* Camera::Main() {
    for (Camera* camera : RenderSystem::Get().cameras_) {
        if (camera->GetObject().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

Mat4 Camera::ViewMatrix() const {
    // The conjugate of a unit rotation is its inverse. The object's scale is left out, so scaling
    // it does not distort the view.
    const Quat back = glm::conjugate(GetTransform().Rotation());
    return Compose(back * -GetTransform().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    // A perspective frustum divides by the near distance, so it must stay above zero; an
    // orthographic one may start at or behind the camera.
    const float nearPlane = orthographic ? nearClipPlane : std::max(nearClipPlane, 1e-3f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    const Vec2 half = ViewSizeAt(nearPlane) / 2.f;
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // With a field of view of 90 at distance 10, half is 10 * tan(45°) = 10, so the height is 20.
    const float half =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.f)) / 2);
    return Vec2(Aspect(), 1) * 2.f * half;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = TransformPoint(ViewMatrix(), world);
    const Vec2 size = ViewSizeAt(seen.z);
    // In perspective the size is zero at the camera's own depth, and the division would give
    // infinities or NaN. Behind the camera it is negative, which mirrors x and y, so callers must
    // check z.
    return {size.y == 0 ? Vec2(0) : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Sideways offset per unit of depth: at 90 degrees and a square aspect, the middle of the
    // right edge gives (0.5 * 2, 0) = (1, 0).
    const Vec2 slope = orthographic ? Vec2(0) : (screen / PixelSize() - 0.5f) * ViewSizeAt(1);
    return {ScreenToWorldPoint({screen, nearClipPlane}), GetTransform().Rotation() * Normalized(Vec3(slope, 1))};
}

void Camera::Render() {
    if (!targetTexture) throw Error("the camera {} has no target texture", Name());
    RenderSystem::Get().RenderNow(*this);
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic)("fieldOfView", fieldOfView)("orthographicSize", orthographicSize);
    fields("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane);
    fields("clearFlags", clearFlags)("backgroundColor", backgroundColor);
    fields("cullingMask", cullingMask)("depth", depth)("targetTexture", targetTexture);
}

void Camera::OnEnable() { RenderSystem::Get().cameras_.push_back(this); }

void Camera::OnDisable() { std::erase(RenderSystem::Get().cameras_, this); }

}  // namespace engine
