/*
 * Turns transforms frame by frame, at a steady rate, by a fixed step or along a looping curve, and
 * applies a sorting order to a renderer. The components work independently of each other, each on
 * its own object.
 */
#include "src/world/movers/rotators.h"

#include "engine/device/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace GameHost {

using engine::Time;

ENGINE_COMPONENT(Rotate);
ENGINE_COMPONENT(Rotation);
ENGINE_COMPONENT(LocalRotator);
ENGINE_COMPONENT(MeshRendererOrder);

void Rotate::Update() {
    // Wraps at 360 so that the angle stays small and keeps its precision: 350 plus 0.2 seconds of
    // turning gives 370, stored as 10.
    angle.y = std::fmod(angle.y + Time::deltaTime * 100, 360.f);
    GetTransform().SetEulerAngles(angle);
}

void Rotation::Describe(engine::Fields& fields) {
    fields("xForceDirection", xForceDirection)("yForceDirection", yForceDirection)("zForceDirection", zForceDirection);
    fields("speedMultiplier", speedMultiplier)("worldPivote", worldPivote);
}

void Rotation::Update() {
    const engine::Quat turn =
        engine::FromEuler(engine::Vec3(xForceDirection, yForceDirection, zForceDirection) * speedMultiplier);
    engine::Transform& own = GetTransform();
    // The side of the product decides the axes: `turn` on the left acts about the world's, on the
    // right about the object's own.
    worldPivote ? own.SetRotation(turn * own.Rotation()) : own.SetLocalRotation(own.LocalRotation() * turn);
}

void LocalRotator::Describe(engine::Fields& fields) {
    fields("MaxAngle", MaxAngle)("Curve", Curve)("LoopLength", LoopLength)("Offset", Offset)("Axis", Axis);
}

void LocalRotator::Update() {
    if (LoopLength <= 0) return;
    // A NaN would otherwise carry over into every later frame.
    const float time = (std::isnan(elapsedTime) ? 0 : elapsedTime) + Time::deltaTime;
    // Rounding down also wraps negative times: with a `LoopLength` of 2, -0.5 becomes 1.5, and the
    // curve is read at 0.75. The clamp catches rounding errors at the ends.
    elapsedTime = std::clamp(time - LoopLength * std::floor(time / LoopLength), 0.f, LoopLength);
    GetTransform().SetLocalRotation(engine::AngleAxis(Curve.Evaluate(elapsedTime / LoopLength) * MaxAngle, Axis) *
                                    startRotation);
}

void MeshRendererOrder::OnFieldsLoaded() {
    // Lets a changed `Order` show in the editor without the component being enabled anew.
    if (engine::Application::Get().isEditor) OnEnable();
}

void MeshRendererOrder::OnEnable() { Require<engine::Renderer>()->sortingOrder = Order; }

}  // namespace GameHost
