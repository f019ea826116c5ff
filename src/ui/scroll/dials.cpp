/*
 * Turns a ring of items as the pointer is dragged up or down. A press records the pointer's
 * position, each fixed step turns `Root` by what the pointer has moved since the step before, and
 * a release or exit ends that. The half circle keeps the angles itself and writes them out, while
 * the wheel reads them back from `Root` and, once let go, runs a timed return.
 */
#include "src/ui/scroll/dials.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/text/label.h"

namespace GameHost {

using engine::Vec3;

ENGINE_COMPONENT(UIHalfCircle);
ENGINE_COMPONENT(UIRouletteWheel);

void Dial::Describe(engine::Fields& fields) {
    fields("Cnt", Cnt)("temp", temp)("Root", Root)("Radius", Radius)("MoveDelta", MoveDelta);
}

void Dial::Test() const {
    for (int i = 0; i < Cnt; ++i) {
        engine::SceneObject& copy = engine::SceneObject::Instantiate(*temp, &*Root);
        const float angle = glm::radians(360.f / float(Cnt) * float(i) + 90);
        copy.GetTransform().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * Radius);
        copy.SetActive(true);
        // With a `Cnt` of 4 the labels are 0, 1, 0, 1, so copies opposite each other match. A
        // single copy skips the modulo, whose divisor would be 0.
        if (auto* label = copy.GetComponentInChildren<engine::RichText>())
            label->SetText(std::to_string(Cnt > 1 ? i % (Cnt / 2) : i));
    }
}

void Dial::OnPointerDown(engine::PointerEventData&) {
    m_PointerIsDown = true;
    m_LastMousePosition = engine::Input::Get().MousePosition();
}

float Dial::TakeTurn() {
    if (!m_PointerIsDown) return 0;
    const engine::Vec2 now = engine::Input::Get().MousePosition();
    // Replacing the old position as it is read counts each pixel once: from 200 to 190 at 0.3
    // gives 3 degrees.
    return (std::exchange(m_LastMousePosition, now).y - now.y) * MoveDelta;
}

void UIHalfCircle::Describe(engine::Fields& fields) {
    Dial::Describe(fields);
    fields("StartEuler", StartEuler);
}

void UIHalfCircle::Start() {
    m_OriginalEuler = StartEuler;
    FixedPosition();
}

void UIHalfCircle::FixedUpdate() {
    const float turn = TakeTurn();
    m_OriginalEuler.z += turn;
    if (turn != 0) FixedPosition();
}

void UIHalfCircle::FixedPosition() const {
    Root->SetLocalEulerAngles(m_OriginalEuler);
    for (int i = 0; i < std::min(Cnt, Root->ChildCount()); ++i) Root->GetChild(i).SetLocalEulerAngles(-m_OriginalEuler);
}

void UIRouletteWheel::Describe(engine::Fields& fields) {
    Dial::Describe(fields);
    fields("ReturnTime", ReturnTime);
}

void UIRouletteWheel::OnPointerDown(engine::PointerEventData& eventData) {
    if (m_IsDirty) return;
    m_StartEuler = Root->LocalEulerAngles();
    Dial::OnPointerDown(eventData);
}

void UIRouletteWheel::OnPointerUp(engine::PointerEventData& eventData) {
    if (m_IsDirty) return;
    Dial::OnPointerUp(eventData);
    // Both angles are in [0, 360), so a small turn across 0 counts as a large one.
    const float turned = Root->LocalEulerAngles().z - m_StartEuler.z;
    // From 90, a turn to 130 is 40 degrees and heads for 270, while one to 110 goes back to 90.
    m_TargetEuler.z = m_StartEuler.z + (std::abs(turned) <= 30 ? 0 : std::copysign(180.f, turned));
    m_AnimationTime = 1;
    m_IsDirty = true;
}

void UIRouletteWheel::FixedUpdate() {
    if (const float turn = TakeTurn(); turn != 0)
        Root->SetLocalEulerAngles(Root->LocalEulerAngles() + Vec3(0, 0, turn));
    if (!m_IsDirty || !Root) return;
    m_AnimationTime -= engine::Time::deltaTime / ReturnTime;
    m_IsDirty = m_AnimationTime > 0;
    // Each step covers a tenth of what is left and so never quite arrives, which is why the last
    // one sets the target itself.
    Root->SetLocalEulerAngles(m_IsDirty ? glm::mix(Root->LocalEulerAngles(), m_TargetEuler, 0.1f) : m_TargetEuler);
}

}  // namespace GameHost
