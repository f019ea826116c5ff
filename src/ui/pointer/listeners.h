#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/ui/pointer/pointer_events.h"
#include "src/ui/stored_listener.h"

namespace GameHost {

/// Tells a long press from a click.
class OnPressTool final : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    float Delay = 2;  ///< The seconds that make a press.

    void Describe(engine::Fields& fields) override { fields("Delay", Delay)("onClick", storedListeners_); }

    /// Each replaces the listener before it. Click listeners that the template set stay.
    void AddPressListener(engine::Callback<void()> action) { onPress = std::move(action); }
    engine::Event<>& AddClickListener(engine::Callback<void()> action);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void Update() override;

    float timer = 0;
    bool StartTimer = false;
    engine::Callback<void()> onPress;
    engine::Event<> onClick;
    std::vector<StoredListener> storedListeners_;
};

/// Forwards pointer events with a number that the scripts chose, and 2D trigger contacts.
class PEListener final : public engine::Component,
                         public engine::PointerClickHandler,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::DragHandler,
                         public engine::ContactListener2D {
public:
    engine::Callback<void(engine::PointerEventData&, int)> onClick, onClickDown, onClickUp, onDrag;
    engine::Callback<void(engine::Collider2D&)> onTrigger, onTriggerExit;
    int index = 0;

    void Describe(engine::Fields& fields) override { fields("index", index); }

    void OnPointerClick(engine::PointerEventData& eventData) override { onClick(eventData, index); }
    void OnPointerDown(engine::PointerEventData& eventData) override { onClickDown(eventData, index); }
    void OnPointerUp(engine::PointerEventData& eventData) override { onClickUp(eventData, index); }
    void OnDrag(engine::PointerEventData& eventData) override { onDrag(eventData, index); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { onTrigger(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { onTriggerExit(other); }
};

/// Sets a class-wide flag on a click, which only scripts clear.
class OnPointerClickEvent final : public engine::Component,
                                  public engine::PointerClickHandler,
                                  public engine::DragHandler {
public:
    static inline bool clickState = false;

    void OnPointerClick(engine::PointerEventData&) override { clickState = true; }
    /// Taken and ignored, so that a drag that begins here does not scroll what encloses it.
    void OnDrag(engine::PointerEventData&) override {}
};

}  // namespace GameHost
