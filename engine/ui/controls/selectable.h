#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointer_events.h"

namespace engine {

enum class SelectableTransition { None, ColorTint, SpriteSwap };
ENGINE_ENUM(SelectableTransition, None, ColorTint, SpriteSwap)

/// The base of the controls: it shows on `targetGraphic` whether it is pointed at, pressed or switched off.
class Selectable : public UIElement,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
public:
    // Call `ShowState` after a change of these.
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Color normalColor, highlightedColor{0.96f, 0.96f, 0.96f, 1}, pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Sprite> highlightedSprite, pressedSprite, disabledSprite;

    /// The graphic on its own object, unless another was set.
    Graphic* TargetGraphic() const { return targetGraphic_ ? targetGraphic_.Get() : GetComponent<Graphic>(); }
    void SetTargetGraphic(Graphic* graphic);
    /// Also false below a group that is not interactable, and while it is disabled.
    bool IsInteractable() const;
    void ShowState();

    /// Raised as it gains and loses the selection.
    Event<> onSelect, onDeselect;

    void Describe(Fields& fields) override;

    // An override calls these.
    void OnPointerEnter(PointerEventData&) override { Note(hovered_, true); }
    void OnPointerExit(PointerEventData&) override { Note(hovered_, false); }
    void OnPointerDown(PointerEventData&) override { Note(pressed_, true); }
    void OnPointerUp(PointerEventData&) override { Note(pressed_, false); }
    void OnSelect() override { onSelect(); }
    void OnDeselect() override { onDeselect(); }

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    void Note(bool& flag, bool value);
    void Show(Color tint, Ref<Sprite> sprite) const;

    Handle<Graphic> targetGraphic_;
    bool hovered_ = false, pressed_ = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public UIElement {
public:
    bool allowSwitchOff = false;  ///< Whether the one that is on can be switched off.

    void Describe(Fields& fields) override { fields("allowSwitchOff", allowSwitchOff); }

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    /// Shown while it is on.
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void Switch(bool on, bool notify);

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
};

}  // namespace engine
