/*
 * Adds small behaviours to buttons, images, toggles, input fields and dropdowns by acting on
 * components of the same object or on linked objects. The SetSelect methods push a selection into
 * looks or colours; loading the fields applies the saved flag only in the editor, so elsewhere it
 * takes a call. The toggle and input helpers work through listeners added in Awake and do nothing
 * before it.
 */
#include "src/ui/controls/companions.h"

#include "engine/device/application.h"

namespace GameHost {

ENGINE_COMPONENT(BtnSelect);
ENGINE_COMPONENT(SelectTool);
ENGINE_COMPONENT(ToggleTool);
ENGINE_COMPONENT(TMPInputTool);
ENGINE_COMPONENT(Temp_Dropdown);

void BtnSelect::Describe(engine::Fields& fields) {
    fields("normalGo", normalGo)("selectGo", selectGo)("_select", _select);
    fields("_changeTargetGrapic", _changeTargetGrapic)("_onDisableIsClearBtnEvent", _onDisableIsClearBtnEvent);
}

void BtnSelect::OnFieldsLoaded() {
    if (engine::Application::Get().isEditor) SetSelect(_select);
}

void BtnSelect::OnDisable() {
    auto* btnRoot = GetComponent<engine::Button>();
    // With the flag set, click listeners last only until the button is disabled and have to be
    // added again after that.
    if (btnRoot && _onDisableIsClearBtnEvent) btnRoot->onClick.Clear();
}

void BtnSelect::SetSelect(bool selected) {
    if (engine::SceneObject* normal = normalGo.Get(), *chosen = selectGo.Get(); normal && chosen) {
        normal->SetActive(!selected);
        chosen->SetActive(selected);
        auto* btnRoot = GetComponent<engine::Button>();
        auto *normalImage = normal->GetComponent<engine::Image>(), *chosenImage = chosen->GetComponent<engine::Image>();
        if (_changeTargetGrapic && btnRoot && normalImage && chosenImage)
            btnRoot->SetTargetGraphic(selected ? chosenImage : normalImage);
    }
    // Raised on each call, even if the value is the same as before or a look is missing, so a
    // listener must not call SetSelect unconditionally.
    if (onValueChanged) (*onValueChanged)(selected);
}

std::vector<engine::Label*> BtnSelect::Captions() const {
    std::vector<engine::Label*> captions;
    if (!normalGo || !selectGo) return captions;
    for (const auto& look : {normalGo, selectGo}) {
        const engine::Transform* child = look->GetTransform().Find("TextName");
        if (auto* label = child ? child->GetComponent<engine::Label>() : nullptr) captions.push_back(label);
    }
    return captions;
}

std::optional<std::string> BtnSelect::GetText() const {
    const std::vector<engine::Label*> captions = Captions();
    // Captions lists the normal look first, so its text wins; the selected look's is used only if
    // the normal one has no label.
    return captions.empty() ? std::nullopt : std::optional(captions.front()->GetText());
}

void BtnSelect::SetText(const std::string& text) const {
    for (engine::Label* caption : Captions()) caption->SetText(text);
}

void SelectTool::Describe(engine::Fields& fields) {
    fields("_changeColorImage", _changeColorImage)("_changeColor", _changeColor)("_oldColor", _oldColor);
    fields("_isSelect", _isSelect)("_goSelect", _goSelect);
}

void SelectTool::OnFieldsLoaded() {
    if (!engine::Application::Get().isEditor) return;
    // Finds the image first, because SetSelect returns early without one.
    Awake();
    SetSelect(_isSelect);
}

void SelectTool::Awake() {
    if (!_changeColorImage) _changeColorImage = GetComponent<engine::Image>();
}

void SelectTool::SetSelect(bool selected) {
    // Stored before the check, so Select() reports the new value even where there is no image to
    // recolour.
    _isSelect = selected;
    if (!_changeColorImage) return;
    _changeColorImage->SetColor(selected ? _changeColor : _oldColor);
    if (_goSelect) _goSelect->SetActive(selected);
}

void ToggleTool::Awake() {
    Require<engine::Toggle>()->onValueChanged.Add(this, [this](bool on) { onValueChangedReverse(!on); });
}

void TMPInputTool::Awake() {
    engine::TextField* field = Require<engine::RichInputField>().Get();
    field->onValueChanged.Add(this, [this](const std::string& text) {
        // Read at each change, so the flag can be switched while the field is in use.
        if (!hidePlaceholderOnSelect) return;
        ShowPlaceholder(text.empty());
        SetFollowInputGo(!text.empty());
    });
    field->onSelect.Add(this, [this, field] { ShowPlaceholder(!field->GetText().empty()); });
    field->onDeselect.Add(this, [this, field] { ShowPlaceholder(field->GetText().empty()); });
    SetFollowInputGo(false);
    _placeholder = GetTransform().Find("Text Area/Placeholder");
}

void TMPInputTool::SetFollowInputGo(bool enable) const {
    for (const auto& object : showFollowInputGo) {
        if (object) object->SetActive(enable);
    }
}

void TMPInputTool::ShowPlaceholder(bool shown) const {
    if (_placeholder) _placeholder->GetObject().SetActive(shown);
}

void Temp_Dropdown::OnPointerClick(engine::PointerEventData& eventData) {
    // Runs before the base class handles the click, which then works with the shortened list.
    // Options "A", "", "" become "A", "" at the first click and "A" at the second.
    if (!options.empty() && options.back().empty()) options.pop_back();
    Dropdown::OnPointerClick(eventData);
}

}  // namespace GameHost
