/*
 * Turns pointer events into the look of a control, and clicks into button and toggle events. The
 * pointer handlers set flags through `Note`, `ShowState` picks a look from them, and `Show` puts
 * it on the target graphic. A toggle adds a second graphic that follows `isOn_`, and goes through
 * `Set` for its group's rules and `Switch` for the change itself.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas.h"

namespace engine {

ENGINE_COMPONENT(Selectable);
ENGINE_COMPONENT(Button);
ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable)("targetGraphic", targetGraphic_)("transition", transition);
    fields("normalColor", normalColor)("highlightedColor", highlightedColor)("pressedColor", pressedColor)(
        "disabledColor", disabledColor);
    fields("highlightedSprite", highlightedSprite)("pressedSprite", pressedSprite)("disabledSprite", disabledSprite);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Clears the look from the old graphic while it is still the target; otherwise it would keep
    // its last tint or sprite.
    Show({}, nullptr);
    targetGraphic_ = graphic;
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::ShowState() {
    if (!IsActiveAndEnabled()) return Show({}, nullptr);
    // Tests the control's own flag alone: below a group that is not interactable it has the normal
    // look, not the disabled one.
    if (!interactable) return Show(disabledColor, disabledSprite);
    if (pressed_ && IsInteractable()) return Show(pressedColor, pressedSprite);
    hovered_&& IsInteractable() ? Show(highlightedColor, highlightedSprite) : Show(normalColor, nullptr);
}

void Selectable::Show(Color tint, Ref<Sprite> sprite) const {
    Graphic* graphic = TargetGraphic();
    // The kind of transition not in use is reset, so a change of `transition` leaves nothing of
    // the old one behind.
    if (graphic) graphic->SetTint(transition == SelectableTransition::ColorTint ? tint : Color());
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        image->SetOverrideSprite(transition == SelectableTransition::SpriteSwap ? std::move(sprite) : nullptr);
    }
}

void Selectable::Note(bool& flag, bool value) {
    flag = value;
    ShowState();
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    ShowState();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn_)("graphic", graphic_)("group", group_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGraphic(graphic_.Get());
    SetGroup(group_.Get());
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    if (graphic) graphic->SetTint(Color().WithAlpha(isOn_ ? 1 : 0));
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps the toggle from being listed twice when `OnEnable` joins the same group
    // again.
    if (group_)
        std::erase_if(group_->toggles_, [this](const Handle<Toggle>& member) { return !member || member == this; });
    group_ = group;
    if (!group) return;
    group->toggles_.emplace_back(this);
    if (isOn_) Set(true, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (group_ && !on && !group_->allowSwitchOff && IsActiveAndEnabled()) return;
    if (group_ && on) {
        // Goes over a copy, as listeners may change the group's list. The others go off through
        // `Switch`, because `Set` would refuse them without `allowSwitchOff`. They go first, so
        // listeners never find two on: with A on, setting B raises A's false, then B's true.
        for (const Handle<Toggle>& other : std::vector(group_->toggles_)) {
            if (other && other != this) other->Switch(false, notify);
        }
    }
    Switch(on, notify);
}

void Toggle::Switch(bool on, bool notify) {
    // Setting the present value again raises no event.
    if (std::exchange(isOn_, on) == on) return;
    SetGraphic(graphic_.Get());
    if (notify) onValueChanged(on);
}

}  // namespace engine
