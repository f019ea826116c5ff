#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/label.h"

namespace engine {

/// Shows one of its options in a label of either kind. A click opens a list of them over the rest of the screen, in
/// rows of its own size that copy that label; they are named "Item 0" and so on, below "Dropdown List".
class Dropdown : public Selectable, public PointerClickHandler {
public:
    Handle<Label> captionText;  ///< The first label below it, unless set.
    /// The caption follows a change in place at the next `SetValue` or `RefreshShownValue`.
    std::vector<std::string> options;
    Color listColor;
    int visibleRows = 8;  ///< More scroll.

    Event<int> onValueChanged;

    /// Counted from 0, and kept within the options.
    int GetValue() const { return std::clamp(value_, 0, std::max(int(options.size()) - 1, 0)); }
    void SetValue(int value);
    /// Replaces the options and selects the first, without an event.
    void SetOptions(std::vector<std::string> texts);
    /// Replaces the options and shows the one of the value, which is kept.
    void ReplaceOptions(std::vector<std::string> texts);
    void RefreshShownValue();

    bool IsOpen() const { return bool(list_); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Label* Caption() const { return captionText ? captionText.Get() : GetObject().GetComponentInChildren<Label>(); }
    void AddRow(UIRect& content, int index, float height);

    int value_ = 0;
    Handle<SceneObject> list_;
};

}  // namespace engine
