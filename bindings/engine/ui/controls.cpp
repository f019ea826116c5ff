#include "bindings/engine/ui/watched_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/pointer/event_system.h"

using namespace engine;
using bindings::Watch;

BINDINGS(lua) {
    lua.Class<PointerEventData>("PointerEventData")
        .Constructor()
        .Field("pointerId", &PointerEventData::pointerId)
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("clickCount", &PointerEventData::clickCount)
        .Field("dragging", &PointerEventData::dragging)
        .Field("currentObject", &PointerEventData::currentObject)
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Field("pressCamera", &PointerEventData::pressCamera);

    lua.Static("EventSystem")
        .StaticProperty(
            "selected", [] { return EventSystem::Get().Selected(); },
            [](SceneObject* object) { EventSystem::Get().Select(object); })
        .Function("RaycastAll", [](Vec2 point) { return EventSystem::Get().RaycastAll(point); }, {"screenPoint"});

    lua.Enum<SelectableTransition>("SelectableTransition");
    auto selectable = lua.Class<Selectable, Component>("Selectable")
                          .Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic);
    Watch<&Selectable::interactable, &Selectable::ShowState>(selectable, "interactable");
    Watch<&Selectable::transition, &Selectable::ShowState>(selectable, "transition");
    Watch<&Selectable::normalColor, &Selectable::ShowState>(selectable, "normalColor");
    Watch<&Selectable::highlightedColor, &Selectable::ShowState>(selectable, "highlightedColor");
    Watch<&Selectable::pressedColor, &Selectable::ShowState>(selectable, "pressedColor");
    Watch<&Selectable::disabledColor, &Selectable::ShowState>(selectable, "disabledColor");
    Watch<&Selectable::highlightedSprite, &Selectable::ShowState>(selectable, "highlightedSprite");
    Watch<&Selectable::pressedSprite, &Selectable::ShowState>(selectable, "pressedSprite");
    Watch<&Selectable::disabledSprite, &Selectable::ShowState>(selectable, "disabledSprite");

    lua.Class<Button, Selectable>("Button").ReadOnlyField("onClick", &Button::onClick);

    lua.Class<ToggleGroup, Component>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    lua.Class<Toggle, Selectable>("Toggle")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOn)
        .Property("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::Group, &Toggle::SetGroup)
        .ReadOnlyField("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOnWithoutNotify", &Toggle::SetOnWithoutNotify, {"on"});

    lua.Enum<MovementType>("MovementType");
    lua.Class<ScrollRect, Component>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("velocity", &ScrollRect::velocity)
        .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .ReadOnlyField("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
}
