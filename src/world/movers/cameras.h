#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace GameHost {

/// Keeps the offset from the player that it had when it was created. W, A, S and D nudge the player.
class CameraFollow final : public engine::Component {
public:
    engine::Handle<engine::Transform> player;

    void Describe(engine::Fields& fields) override { fields("player", player); }

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    engine::Vec3 dir{0};
};

/// Eases towards a target.
class FollowTarget final : public engine::Component {
public:
    engine::Handle<engine::Transform> target;
    float lerpSpeed = 1;
    /// In every frame on the way, 1 if the target is to the right and -1 if to the left; 0 once on arrival.
    engine::Callback<void(int)> onChangeDir;

    void Describe(engine::Fields& fields) override { fields("target", target)("lerpSpeed", lerpSpeed); }

private:
    /// Where it last arrived, and its own position as read back then.
    struct Arrival {
        engine::Vec3 goal, readBack;
    };

    void LateUpdate() override;

    std::optional<Arrival> arrival_;
};

/// A camera that walks with W, A, S and D, climbs with Space, and looks around while the right button is held.
class FreeMovement final : public engine::Component {
public:
    /// At 1, walking keeps the height it started at.
    static inline int isLockY = 0;

    float moveSpeed = 5;
    engine::Handle<engine::Transform> lookAt;

    void Describe(engine::Fields& fields) override { fields("moveSpeed", moveSpeed)("lookAt", lookAt); }

private:
    void Start() override { sourceY = GetTransform().Position().y; }
    void Update() override;

    engine::Vec2 rotate{0};
    float sourceY = 0, flyY = 0;
};

/// Looks up the start scene's cameras and effect root, and does nothing with them.
class KeyBoardEvent final : public engine::Component {
public:
    engine::Handle<engine::Camera> ownCamera, uiCamera;
    engine::Handle<engine::UIRect> effectRoot;

private:
    void Start() override;
};

namespace Util {

/// Makes the camera move freely at its present height, unless it is null or does already.
void AddFreeMovement(engine::Camera* camera);

}  // namespace Util
}  // namespace GameHost
