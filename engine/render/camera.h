#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class ClearFlags { SolidColor, Depth, Nothing };
ENGINE_ENUM(ClearFlags, SolidColor, Depth, Nothing)

/// Looks along its object's z axis, and draws every frame while it is enabled. In screen and viewport points, z is the
/// distance in front of the camera.
class Camera final : public Component {
public:
    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    bool orthographic = false;
    float fieldOfView = 60;      ///< From bottom to top.
    float orthographicSize = 5;  ///< Half the height it sees.
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0, 0, 0, 1};
    int cullingMask = -1;  ///< A bit for each layer it sees.
    float depth = 0;       ///< Cameras draw from the lowest to the highest.
    Ref<RenderTexture> targetTexture;

    /// Of its target, or of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    bool Sees(int layer) const { return (unsigned(cullingMask) >> layer & 1) != 0; }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Width and height, in world units, of what it sees at that distance.
    Vec2 ViewSizeAt(float distance) const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }
    Vec3 ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Draws into `targetTexture` now, enabled or not. Throws `Error` without one.
    void Render();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsOnePerObject() const override { return true; }
};

}  // namespace engine
