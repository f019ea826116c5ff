/*
 * Exposes the UI's pointer records, the event system and the controls to Lua. `EventSystem` stands
 * for the single engine object that turns input into pointer events, and `PointerEventData` is
 * what listeners get from it. `Button` and `Toggle` build on `Selectable`, whose look follows its
 * state, while `ScrollRect` is a component of its own. Controls report to scripts through event
 * fields, to which listeners are added. State that affects other things is bound through setters
 * or `Watch`, the rest as plain fields.
 */
#include "bindings/engine/ui/watched_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/pointer/event_system.h"

using namespace engine;
using bindings::Watch;

BINDINGS(lua) {
    // As the record is reused, a listener that needs values later must copy them out; a kept
    // record shows the pointer's newer state. The mouse and the first finger share id 0, so the id
    // cannot tell them apart. Moving from (100, 100) to (106, 108) is exactly 10 pixels and so
    // already a drag. A press 0.2 s after another on the same object has a `clickCount` of 2; one
    // 0.4 s after that starts again at 1.
    lua.Class<PointerEventData>(
           "PointerEventData",
           "What the UI knows of one pointer (a finger, or the mouse), passed to pointer listeners; the same record is "
           "reused for that pointer from event to event. Positions are screen pixels from the bottom left.")
        .Constructor({}, "An empty record, for passing to a listener by hand.")
        .Field("pointerId", &PointerEventData::pointerId,
               "The finger's id, from 0; the mouse is 0, as the first finger.")
        .Field("position", &PointerEventData::position, "Where the pointer is, in screen pixels.")
        .Field("delta", &PointerEventData::delta,
               "How far it moved since the frame before, in pixels; 0 in the frame a finger comes down.")
        .Field("pressPosition", &PointerEventData::pressPosition, "Where it was last pressed, in screen pixels.")
        .Field(
            "scrollDelta", &PointerEventData::scrollDelta,
            "The wheel's turn, in notches (y positive away from the user), while a scroll is delivered; 0 otherwise.")
        .Field("clickCount", &PointerEventData::clickCount,
               "1 for a press, and one more for each press on the same object within 0.3 s of the last.")
        .Field("dragging", &PointerEventData::dragging,
               "Whether the pressed pointer has moved 10 pixels or more from where it was pressed, and so drags.")
        .Field("currentObject", &PointerEventData::currentObject,
               "The topmost object that takes pointers under it, or nil.")
        .Field("pointerPress", &PointerEventData::pointerPress,
               "The object that took the press, and so gets the release and the click; nil when none did.")
        .Field("pointerDrag", &PointerEventData::pointerDrag, "The object that gets the drag events, or nil.")
        .Field("pressCamera", &PointerEventData::pressCamera,
               "The camera of the canvas that was pressed; nil for a screen overlay.");

    // `selected` is written through `Select` rather than stored directly, since both the former
    // and the new object must be told. The lambdas fetch the event system at each call, so nothing
    // here holds on to it.
    lua.Static("EventSystem", "Turns touches and the mouse into pointer events for the UI.")
        .StaticProperty(
            "selected", [] { return EventSystem::Get().Selected(); },
            [](SceneObject* object) { EventSystem::Get().Select(object); },
            "The selected object, or nil. Setting it tells the former one's components `OnDeselect` and the new one's "
            "`OnSelect` (a `Selectable` raises `onDeselect`/`onSelect`); the present one again does nothing.")
        .Function(
            "RaycastAll", [](Vec2 point) { return EventSystem::Get().RaycastAll(point); }, {"screenPoint"},
            "The objects whose graphics take pointers at that point in screen pixels, the topmost first, a host list "
            "(`ipairs` needs `list:ToTable()`); empty when there are none.");

    // The choice decides which members of `Selectable` count: the four colours with `ColorTint`,
    // the three sprites with `SpriteSwap`, neither with `None`.
    lua.Enum<SelectableTransition>("SelectableTransition",
                                   "How a control shows its state: `None`, `ColorTint` (tints its target graphic) or "
                                   "`SpriteSwap` (shows another sprite on its target image).");
    // The binder is kept in a variable because the `Watch` calls that follow are free functions
    // that take it as an argument and cannot be chained. `targetGraphic` may read as a graphic
    // that was never set, because of its fallback to the control's own object.
    auto selectable =
        lua.Class<Selectable, Component>("Selectable",
                                         "The base of the controls: it shows on `targetGraphic` whether it is pointed "
                                         "at, pressed or switched off.")
            .Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic,
                      "The graphic that shows its state: the one set, else the graphic on its own object, or nil.");
    // `Watch` ties a field to `ShowState`, so that writing it from a script also updates the look.
    // Bound as a plain `Field`, a new value would leave the control showing its old state. A new
    // field that affects the look belongs in this list too.
    Watch<&Selectable::interactable, &Selectable::ShowState>(
        selectable, "interactable",
        "Whether it takes pointers; true by default. It also takes none while disabled, or below a `CanvasGroup` that "
        "is not interactable.");
    // Watched like the colours, because another transition changes what must be shown even when
    // the state stays the same.
    Watch<&Selectable::transition, &Selectable::ShowState>(
        selectable, "transition", "How it shows its state, a `SelectableTransition`; `ColorTint` by default.");
    Watch<&Selectable::normalColor, &Selectable::ShowState>(selectable, "normalColor",
                                                            "The tint at rest; white by default.");
    Watch<&Selectable::highlightedColor, &Selectable::ShowState>(
        selectable, "highlightedColor", "The tint while a pointer is over it; (0.96, 0.96, 0.96, 1) by default.");
    Watch<&Selectable::pressedColor, &Selectable::ShowState>(
        selectable, "pressedColor", "The tint while it is pressed; (0.78, 0.78, 0.78, 1) by default.");
    // Differs from the default `pressedColor` in its alpha alone: a control that is switched off
    // is half transparent as well as darker.
    Watch<&Selectable::disabledColor, &Selectable::ShowState>(
        selectable, "disabledColor", "The tint while `interactable` is false; (0.78, 0.78, 0.78, 0.5) by default.");
    // There is no sprite for the state at rest, as the image then shows its own; that is also why
    // nil in one of these three means no change.
    Watch<&Selectable::highlightedSprite, &Selectable::ShowState>(
        selectable, "highlightedSprite",
        "With `SpriteSwap`: the sprite its target image shows while a pointer is over it; nil keeps its own.");
    Watch<&Selectable::pressedSprite, &Selectable::ShowState>(
        selectable, "pressedSprite",
        "With `SpriteSwap`: the sprite its target image shows while it is pressed; nil keeps its own.");
    Watch<&Selectable::disabledSprite, &Selectable::ShowState>(
        selectable, "disabledSprite",
        "With `SpriteSwap`: the sprite its target image shows while `interactable` is false; nil keeps its own.");

    // `onClick` is read-only as a field: a script cannot put another event in its place, but it
    // can add and remove listeners on it. `Clear` on it would also drop those that the host added.
    lua.Class<Button, Selectable>("Button", "A control that reports clicks.")
        .ReadOnlyField("onClick", &Button::onClick,
                       "Raised, with no arguments, when a press is released over it while it is interactable.");

    // A plain field: setting it to false while no toggle is on does not turn one on; it matters
    // when a toggle is next switched off.
    lua.Class<ToggleGroup, Component>("ToggleGroup", "Of the toggles whose `group` it is, at most one is on.")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff,
               "Whether the toggle that is on may be switched off, leaving none on; false by default.");
    // `isOn` goes through a setter because one write can change several toggles. With A on,
    // setting B on in the same group switches A off, and `onValueChanged` is raised on both, with
    // false for A and true for B. `SetIsOnWithoutNotify` makes the same changes silently, which
    // suits a script that fills in saved settings and does not want its own listeners to run. The
    // alpha of `graphic` belongs to the toggle: a value set by a script is overwritten when the
    // state is next shown.
    lua.Class<Toggle, Selectable>("Toggle", "A control that is on or off; a click switches it.")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOn,
                  "Whether it is on. Setting it raises `onValueChanged` if it changes; turning one on switches the "
                  "others of its group off (each raising its own), and in a group without `allowSwitchOff` an enabled "
                  "toggle cannot be switched off.")
        .Property("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic,
                  "The graphic shown while it is on (its alpha is set to 1 when on and 0 when off), or nil.")
        .Property("group", &Toggle::Group, &Toggle::SetGroup,
                  "The `ToggleGroup` it belongs to, or nil. Joining one while on switches the group's others off.")
        .ReadOnlyField("onValueChanged", &Toggle::onValueChanged,
                       "Raised with the new state, a boolean, whenever it changes, by a click or by `isOn`.")
        .Method("SetIsOnWithoutNotify", &Toggle::SetOnWithoutNotify, {"on"},
                "Sets `isOn`, and the group's others, without raising `onValueChanged`.");

    // `elasticity` matters for `Elastic` alone. With `Unrestricted`, content can be moved wholly
    // out of view.
    lua.Enum<MovementType>("MovementType",
                           "How a `ScrollRect` treats its content's ends: `Unrestricted` (no ends), `Elastic` (drags "
                           "past them and springs back) or `Clamped` (stops at them).");
    // Coasting at 1000 units per second with the default rate of 0.135 leaves 135 after one
    // second, about 18 after two and 2.5 after three; it stops before the fourth, on falling below
    // 1. It runs on real time and so goes on while the game's time stands still. For content 300
    // high in a view of 100, the travel is 200, so a vertical `normalizedPosition` of 0.25 puts
    // the view's lower edge 50 above the content's. `onValueChanged` comes in the late step, not
    // inside the setter, so code right after an assignment runs before the listeners.
    lua.Class<ScrollRect, Component>("ScrollRect",
                                     "Moves `content` behind `viewport` with drags, inertia and the wheel. It does not "
                                     "clip: that takes a `RectMask`.")
        .Field("content", &ScrollRect::content, "The rectangle that moves, or nil (then it does nothing).")
        .Field("viewport", &ScrollRect::viewport, "The rectangle the content is seen through; its own when nil.")
        .Field("horizontal", &ScrollRect::horizontal, "Whether the content moves sideways; true by default.")
        .Field("vertical", &ScrollRect::vertical, "Whether the content moves up and down; true by default.")
        .Field("movementType", &ScrollRect::movementType,
               "How the content's ends hold, a `MovementType`; `Elastic` by default.")
        .Field("elasticity", &ScrollRect::elasticity,
               "About the seconds an `Elastic` content takes to spring back; 0.1 by default.")
        .Field("inertia", &ScrollRect::inertia, "Whether the content coasts on after a drag; true by default.")
        .Field("decelerationRate", &ScrollRect::decelerationRate,
               "What is left of the coasting speed after a second, 0 to 1; 0.135 by default.")
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity,
               "How far a notch of the wheel moves the content, in the view's units; 40 by default.")
        .Field("velocity", &ScrollRect::velocity,
               "The coasting speed, in the view's units per second of real time; it falls to 0 below 1.")
        .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition,
                  "Where the view is over the content along each axis: 0 shows its left or bottom end, 1 its right or "
                  "top end. Setting it moves the content at once and stops its coasting. Setting it without `content` "
                  "is an error.")
        .ReadOnlyField("onValueChanged", &ScrollRect::onValueChanged,
                       "Raised with `normalizedPosition`, a `Vec2`, in the late step of a frame in which the content "
                       "or view moved or changed size.")
        .Method("StopMovement", &ScrollRect::StopMovement, {}, "Stops the content's coasting.");
}
