/*
 * Registers three pointer components and times a held pointer for OnPressTool. Pointer-down
 * restarts the timer, Update counts it up to `Delay` and then reports the press once, and
 * pointer-up reports a click if the timer fell short.
 */
#include "src/ui/pointer/listeners.h"

#include "engine/scene/time.h"

namespace GameHost {

ENGINE_COMPONENT(OnPressTool);
ENGINE_COMPONENT(PEListener);
ENGINE_COMPONENT(OnPointerClickEvent);

engine::Event<>& OnPressTool::AddClickListener(engine::Callback<void()> action) {
    onClick.Clear();
    onClick.Add(std::move(action));
    return onClick;
}

void OnPressTool::OnPointerDown(engine::PointerEventData&) {
    engine::LogInfo("长按");
    timer = 0;
    StartTimer = true;
}

void OnPressTool::OnPointerUp(engine::PointerEventData&) {
    engine::LogInfo("松开");
    StartTimer = false;
    // The timer keeps its value after the press is reported, so a long hold does not end in a
    // click as well.
    if (timer >= Delay) return;
    for (const StoredListener& listener : storedListeners_) engine::Guarded("OnPressTool.onClick", listener);
    onClick();
}

void OnPressTool::Update() {
    if (!StartTimer) return;
    if (timer < Delay) {
        timer += engine::Time::deltaTime;
        return;
    }
    onPress();
    StartTimer = false;
}

}  // namespace GameHost
