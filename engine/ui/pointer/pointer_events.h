#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// What is known of one pointer. All its events get the same record, so a handler copies what it wants to keep.
struct PointerEventData final : Object {
    int pointerId = 0;
    Vec2 position{0};  ///< In screen pixels.
    Vec2 delta{0};     ///< Since the frame before.
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};
    int clickCount = 0;
    bool dragging = false;
    Handle<SceneObject> currentObject;  ///< The topmost that it is over.
    Handle<SceneObject> pointerPress;   ///< Gets the up event and the click.
    Handle<SceneObject> pointerDrag;    ///< Gets the drag events.
    Handle<Camera> pressCamera;         ///< Of the canvas that was pressed; null for an overlay.
};

// A component takes an event by having its interface. An event goes to the nearest object, from the one that was hit
// upwards, that has an enabled handler for it; enter, exit and move go to all of them.

#define ENGINE_POINTER_HANDLER(Interface, method)             \
    class Interface {                                         \
    public:                                                   \
        virtual void method(PointerEventData& eventData) = 0; \
        static constexpr auto kMethod = &Interface::method;   \
                                                              \
    protected:                                                \
        virtual ~Interface() = default;                       \
    }

ENGINE_POINTER_HANDLER(PointerEnterHandler, OnPointerEnter);
ENGINE_POINTER_HANDLER(PointerExitHandler, OnPointerExit);
ENGINE_POINTER_HANDLER(PointerMoveHandler, OnPointerMove);
ENGINE_POINTER_HANDLER(PointerDownHandler, OnPointerDown);
ENGINE_POINTER_HANDLER(PointerUpHandler, OnPointerUp);
ENGINE_POINTER_HANDLER(PointerClickHandler, OnPointerClick);
/// These four go to the object whose `DragHandler` takes the drag. The first comes with the press.
ENGINE_POINTER_HANDLER(PotentialDragHandler, OnInitializePotentialDrag);
ENGINE_POINTER_HANDLER(BeginDragHandler, OnBeginDrag);
ENGINE_POINTER_HANDLER(DragHandler, OnDrag);
ENGINE_POINTER_HANDLER(EndDragHandler, OnEndDrag);
ENGINE_POINTER_HANDLER(ScrollHandler, OnScroll);

#undef ENGINE_POINTER_HANDLER

/// Pressing on or below its object selects that, and pressing elsewhere deselects it.
class SelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    virtual ~SelectHandler() = default;
};

/// Runs one kind of event on that object alone. Returns whether it had a handler.
template <class Handler>
bool ExecuteEvent(const SceneObject* object, PointerEventData& eventData) {
    return object && object->Send<Handler>([&](Handler& handler) { (handler.*Handler::kMethod)(eventData); });
}

/// The nearest object from `object` upwards that has an enabled `Handler`, or null.
template <class Handler>
SceneObject* FindHandler(const SceneObject* object) {
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        if (at->GetObject().Send<Handler>([](Handler&) {})) return &at->GetObject();
    }
    return nullptr;
}

}  // namespace engine
