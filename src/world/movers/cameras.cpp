/*
 * Moves cameras and followers from frame to frame, by keys, by mouse or towards a target. The
 * followers work in `LateUpdate`, so they see where their target ended up after that frame's
 * `Update`, including the nudge that `CameraFollow` itself gives the player. `FreeMovement` steers
 * its own transform directly, and `Util::AddFreeMovement` attaches it to a camera.
 */
#include "src/world/movers/cameras.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace GameHost {

using engine::Input;
using engine::Key;
using engine::MouseButton;
using engine::Time;
using engine::Vec3;

namespace {

constexpr float kNudge = 0.05f;
constexpr float kClimbGain = 0.05f;

/// W before S, and A before D.
Vec3 KeyDirection(bool (Input::*counts)(Key) const) {
    const auto is = [&](Key key) { return (Input::Get().*counts)(key); };
    return {is(Key::A) ? -1 : is(Key::D) ? 1 : 0, 0, is(Key::W) ? 1 : is(Key::S) ? -1 : 0};
}

}  // namespace

ENGINE_COMPONENT(CameraFollow);
ENGINE_COMPONENT(FollowTarget);
ENGINE_COMPONENT(FreeMovement);
ENGINE_COMPONENT(KeyBoardEvent);

void CameraFollow::Awake() {
    if (player) dir = GetTransform().Position() - player->Position();
}

void CameraFollow::Update() {
    // Counts key presses, not time: W and D pressed in the same frame move the player once by
    // (0.05, 0, 0.05), and holding them adds nothing.
    const Vec3 nudge = KeyDirection(&Input::WentDown) * kNudge;
    if (player && nudge != Vec3(0)) player->SetPosition(player->Position() + nudge);
}

void CameraFollow::LateUpdate() {
    if (player) GetTransform().SetPosition(player->Position() + dir);
}

void FollowTarget::LateUpdate() {
    if (!target) return;
    engine::Transform& own = GetTransform();
    const Vec3 goal = target->Position();
    // Below a parent, being set to the goal need not read back as exactly the goal; what it read back as is at rest.
    if (arrival_ && arrival_->goal == goal && arrival_->readBack == own.Position()) return;
    if (const Vec3 way = goal - own.Position(); glm::dot(way, way) >= 1e-10f) {
        // At a `lerpSpeed` of 1, a frame of 0.02 seconds covers 2% of the remaining way. The clamp
        // keeps a long frame from overshooting the goal.
        own.SetPosition(glm::mix(own.Position(), goal, std::clamp(Time::deltaTime * lerpSpeed, 0.f, 1.f)));
    }

    const Vec3 left = goal - own.Position();
    // The limit is a squared distance: within 0.1 units the follower jumps to the goal, as easing
    // alone would only creep closer.
    if (left != Vec3(0) && glm::dot(left, left) < 0.01f) {
        own.SetPosition(goal);
        arrival_ = {goal, own.Position()};
        onChangeDir(0);
    } else if (left.x != 0) {
        onChangeDir(left.x > 0 ? 1 : -1);
    }
}

void FreeMovement::Update() {
    Input& input = Input::Get();
    if (input.WentDown(MouseButton::Right)) input.SetCursorLocked(true);
    if (input.WentUp(MouseButton::Right)) input.SetCursorLocked(false);

    engine::Transform& own = GetTransform();
    Vec3 position = own.Position() + own.Rotation() * (KeyDirection(&Input::IsHeld) * moveSpeed * Time::deltaTime);
    if (isLockY == 1) position.y = sourceY;
    // The climb speeds up while Space is held: 0.05, 0.10, then 0.15. Unlocked, these add up to
    // 0.30 after three frames. With `isLockY` at 1 the height is reset first, so the camera is
    // then 0.15 above `sourceY` and drops back on release.
    flyY = input.IsHeld(Key::Space) ? flyY + kClimbGain : 0;
    own.SetPosition(position + Vec3(0, flyY, 0));

    if (!input.IsHeld(MouseButton::Right)) {
        if (lookAt) own.LookAt(lookAt->Position());
    } else if (input.MouseAxes() != engine::Vec2(0)) {
        rotate += input.MouseAxes();
        own.SetEulerAngles({-rotate.y, rotate.x, 0});
    }
}

void KeyBoardEvent::Start() {
    ownCamera = GetComponent<engine::Camera>();
    if (const auto* root = engine::SceneObject::Find("Start/RootUI/EffectManagerRoot"))
        effectRoot = root->GetComponent<engine::UIRect>();
    if (const auto* camera = engine::SceneObject::Find("Start/Camera"))
        uiCamera = camera->GetComponent<engine::Camera>();
}

void Util::AddFreeMovement(engine::Camera* camera) {
    if (!camera || camera->GetComponent<FreeMovement>()) return;
    camera->GetObject().AddComponent<FreeMovement>();
    // This is a class-wide switch, so it locks the height of every `FreeMovement`, not just the
    // new one.
    FreeMovement::isLockY = 1;
}

}  // namespace GameHost
