/*
 * Follows each finger and the mouse as a numbered pointer, and turns what they do into calls on
 * the handlers of scene objects. Each frame Update lets Follow refresh a pointer's record and its
 * chain of hovered objects, and then Press, Drag and Release work from that record. The mouse
 * shares pointer 0 with the first finger, and is followed only while no such touch is there.
 * Handlers may destroy objects or select others midway, so objects are held by handle between
 * events.
 */
#include "engine/ui/pointer/event_system.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;
// Handlers of selection that select in turn.
constexpr int kMaxSelectDepth = 8;

}  // namespace

void EventSystem::Update() {
    const Input& input = Input::Get();
    bool mouseIsTouch = false;
    // The loop runs over a copy, so it stays valid if a handler causes the list of touches to
    // change.
    for (const Touch& touch : std::vector(input.Touches())) {
        mouseIsTouch |= touch.fingerId == 0;
        Pointer& pointer = pointers_[touch.fingerId];
        const Graphic* hit = Follow(pointer, touch.position, touch.phase == TouchPhase::Began);
        pointer.data->pointerId = touch.fingerId;
        // A touch that ends is dragged once more first, so its last movement comes before the up
        // event.
        touch.phase == TouchPhase::Began ? Press(pointer, hit) : Drag(pointer);
        if (!touch.IsOver()) continue;
        Release(pointer, touch.phase == TouchPhase::Canceled);
        // A lifted finger is over nothing, but a hovering mouse goes on as pointer 0.
        if (touch.fingerId != 0 || !input.IsMouseHovering()) Hover(pointer, nullptr);
    }

    const bool scrolls = input.Wheel() != Vec2(0);
    if (!mouseIsTouch && (input.IsMouseHovering() || scrolls)) {
        Follow(pointers_[0], input.MousePosition(), false);
    } else if (!mouseIsTouch && pointers_.contains(0)) {
        Hover(pointers_[0], nullptr);
    }
    if (!scrolls) return;
    // The record exists by now: either touch 0 or the branch above has followed this pointer in
    // this frame.
    PointerEventData& data = *pointers_[0].data;
    data.scrollDelta = input.Wheel();
    ExecuteEvent<ScrollHandler>(FindHandler<ScrollHandler>(data.currentObject.Get()), data);
    // Later events share this record and must not carry the wheel's movement.
    data.scrollDelta = Vec2(0);
}

Graphic* EventSystem::Topmost(Vec2 screenPoint) {
    UISystem::Get().Raycast(screenPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front();
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 screenPoint) {
    UISystem::Get().Raycast(screenPoint, hits_);
    std::vector<SceneObject*> objects;
    for (const Graphic* graphic : hits_) objects.push_back(&graphic->GetObject());
    return objects;
}

bool EventSystem::IsPointerOverUI() { return IsOverUI(Input::Get().MousePosition()); }

void EventSystem::Select(SceneObject* object) {
    // Handlers may call this again from within; beyond eight nested calls a selection is ignored,
    // so two objects that keep selecting each other come to an end.
    if (selected_ == object || selecting_ >= kMaxSelectDepth) return;
    ++selecting_;
    const Handle<SceneObject> former = std::exchange(selected_, object);
    if (former) former->Send<SelectHandler>([](SelectHandler& handler) { handler.OnDeselect(); });
    // OnDeselect may have selected something else. That object got its OnSelect in the nested
    // call, and this one gets none.
    if (object && selected_ == object) object->Send<SelectHandler>([](SelectHandler& handler) { handler.OnSelect(); });
    --selecting_;
}

Graphic* EventSystem::Follow(Pointer& pointer, Vec2 position, bool isNew) {
    if (!pointer.data) pointer.data = New<PointerEventData>();
    PointerEventData& data = *pointer.data;
    // A new touch has not moved, though the record may still hold where the finger was last
    // lifted.
    data.delta = isNew ? Vec2(0) : position - data.position;
    data.position = position;

    Graphic* hit = Topmost(position);
    data.currentObject = hit ? &hit->GetObject() : nullptr;
    Hover(pointer, data.currentObject.Get());
    if (data.delta != Vec2(0)) {
        for (const Handle<SceneObject>& object : pointer.hovered) ExecuteEvent<PointerMoveHandler>(object.Get(), data);
    }
    return hit;
}

// The chain runs from the object up to its root. Moving between two buttons under one parent
// therefore sends exit and enter to the buttons, and nothing to the parent.
void EventSystem::Hover(Pointer& pointer, SceneObject* object) {
    std::vector<Handle<SceneObject>> now;
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
        now.emplace_back(&at->GetObject());
    // The new chain is stored before any event goes out, and both loops below run over local
    // lists, so a handler that leads back here does not disturb them.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, now);
    const auto isIn = [](const auto& list, const auto& entry) {
        return std::find(list.begin(), list.end(), entry) != list.end();
    };
    for (const Handle<SceneObject>& left : before) {
        if (!isIn(now, left)) ExecuteEvent<PointerExitHandler>(left.Get(), *pointer.data);
    }
    for (const Handle<SceneObject>& entered : now) {
        if (!isIn(before, entered)) ExecuteEvent<PointerEnterHandler>(entered.Get(), *pointer.data);
    }
}

void EventSystem::Press(Pointer& pointer, const Graphic* hit) {
    PointerEventData& data = *pointer.data;
    const SceneObject* over = data.currentObject.Get();
    data.pressPosition = data.position;
    data.pressCamera = hit && hit->IsAlive() ? hit->ViewCamera() : nullptr;
    data.dragging = false;
    pointer.mayClick = true;
    // Selecting comes before the down event, because a text field places its caret on that event
    // only if it already has the focus.
    Select(FindHandler<SelectHandler>(over));

    SceneObject* pressed = FindHandler<PointerDownHandler>(over);
    // Without a down handler the click handler stands in, so that Release has something to
    // compare.
    data.pointerPress = pressed ? pressed : FindHandler<PointerClickHandler>(over);
    // Each press is compared with the one before, not with the first: presses at 1.0, 1.2 and 1.4
    // seconds on one object count 1, 2 and 3.
    const bool again =
        pointer.lastPressed == data.pointerPress && Time::unscaledTime - pointer.lastPressTime < kDoubleClickSeconds;
    data.clickCount = again ? ToInt(data.clickCount + 1.0) : 1;
    pointer.lastPressed = data.pointerPress;
    pointer.lastPressTime = Time::unscaledTime;
    ExecuteEvent<PointerDownHandler>(pressed, data);

    // Asks the handle again instead of using `over`, since the down event may have destroyed that
    // object.
    data.pointerDrag = FindHandler<DragHandler>(data.currentObject.Get());
    ExecuteEvent<PotentialDragHandler>(data.pointerDrag.Get(), data);
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = *pointer.data;
    if (!data.pointerDrag || data.delta == Vec2(0)) return;
    if (!data.dragging) {
        // Measured straight from the press: from (100, 100), a move to (106, 107) is 9.2 pixels
        // and waits, while (106, 108) is 10 and begins the drag.
        if (glm::distance(data.position, data.pressPosition) < kDragThreshold) return;
        data.dragging = true;
        ExecuteEvent<BeginDragHandler>(data.pointerDrag.Get(), data);
        // A list that scrolls away with the finger takes the press from the button in it.
        if (data.pointerPress != data.pointerDrag) {
            // The press is cleared along with the up event, so Release does not send a second one.
            ExecuteEvent<PointerUpHandler>(std::exchange(data.pointerPress, nullptr).Get(), data);
            pointer.mayClick = false;
        }
    }
    ExecuteEvent<DragHandler>(data.pointerDrag.Get(), data);
}

void EventSystem::Release(Pointer& pointer, bool canceled) {
    PointerEventData& data = *pointer.data;
    const Handle<SceneObject> clicked = FindHandler<PointerClickHandler>(data.currentObject.Get());
    // Decided before the up event, whose handler may change the hierarchy. Pressing a button's
    // icon and releasing on its text still clicks, as both lead up to the same handler. Two nulls
    // are equal as well, and then the click goes nowhere.
    const bool clicks =
        pointer.mayClick && !canceled && clicked == FindHandler<PointerClickHandler>(data.pointerPress.Get());
    ExecuteEvent<PointerUpHandler>(data.pointerPress.Get(), data);
    if (clicks) ExecuteEvent<PointerClickHandler>(clicked.Get(), data);
    if (data.dragging) ExecuteEvent<EndDragHandler>(data.pointerDrag.Get(), data);
    data.dragging = false;
    data.pointerPress = data.pointerDrag = nullptr;
}

}  // namespace engine
