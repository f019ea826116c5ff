#pragma once

#include <optional>

#include "engine/ui/text/dropdown.h"
#include "engine/ui/text/input_field.h"

// Components that each add one thing to the control on their object.

namespace GameHost {

/// A button with two looks, of which one is active.
class BtnSelect final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> normalGo, selectGo;
    bool _changeTargetGrapic = false;  ///< Whether the button's target graphic follows the look.
    engine::Ref<engine::Event<bool>> onValueChanged = engine::New<engine::Event<bool>>();

    /// Read from the looks: the value is not kept.
    bool Select() const { return selectGo && selectGo->ActiveSelf(); }
    void SetSelect(bool selected);
    /// The label of either kind on each look's child "TextName". Absent unless both looks are set.
    std::optional<std::string> GetText() const;
    void SetText(const std::string& text) const;

    void Describe(engine::Fields& fields) override;

private:
    void OnFieldsLoaded() override;
    void OnDisable() override;
    std::vector<engine::Label*> Captions() const;

    bool _select = false, _onDisableIsClearBtnEvent = false;
};

/// A flag that recolours an image and shows a marker.
class SelectTool final : public engine::Component {
public:
    bool Select() const { return _isSelect; }
    void SetSelect(bool selected);

    void Describe(engine::Fields& fields) override;

private:
    void OnFieldsLoaded() override;
    void Awake() override;

    engine::Handle<engine::Image> _changeColorImage;
    engine::Handle<engine::SceneObject> _goSelect;
    engine::Color _changeColor{0.5f, 0.5f, 0.5f, 1}, _oldColor;
    bool _isSelect = false;
};

/// Raises a toggle's changes with the value inverted.
class ToggleTool final : public engine::Component {
public:
    engine::Event<bool> onValueChangedReverse;

private:
    void Awake() override;
};

/// Shows the placeholder and some companions of a distance-field input field by its focus and its content.
class TMPInputTool final : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> showFollowInputGo;
    bool hidePlaceholderOnSelect = false;  ///< Despite its name: whether both follow the content.

    void SetFollowInputGo(bool enable) const;

    void Describe(engine::Fields& fields) override {
        fields("showFollowInputGo", showFollowInputGo)("hidePlaceholderOnSelect", hidePlaceholderOnSelect);
    }

private:
    void Awake() override;
    void ShowPlaceholder(bool shown) const;

    engine::Handle<engine::Transform> _placeholder;
};

/// Drops one empty option from its end on each click.
class Temp_Dropdown final : public engine::Dropdown {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace GameHost
