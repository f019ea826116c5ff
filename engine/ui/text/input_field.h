#pragma once

#include "engine/text/text_editor.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/label.h"

namespace engine {

/// A text that the player edits while it is selected. It shows the part around the caret in a label of either kind.
class TextField : public Selectable, public DragHandler {
public:
    Handle<Label> textComponent;  ///< The first label below it that is not the placeholder, unless set.
    Handle<Graphic> placeholder;  ///< Enabled while the text is empty.
    Color selectionColor{0.66f, 0.81f, 1, 0.5f};
    TextEditor editor;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;   ///< Return was pressed in a field of one line.
    Event<const std::string&> onEndEdit;  ///< It has lost the selection, in whatever way.

    std::string GetText() const;
    /// Keeps what could have been typed. Raises `onValueChanged` if that is another text.
    void SetText(const std::string& text);

    bool IsFocused() const { return focused_; }
    void Activate();
    void Deactivate();

    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override { PointAt(eventData, true); }
    void OnSelect() override;
    void OnDeselect() override;

protected:
    TextField() = default;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Edit();
    Label* FindLabel();
    void PointAt(const PointerEventData& eventData, bool select);
    void Changed(const std::u32string& before);
    void Show();

    /// What the part that is shown depends on, beside the text.
    struct Window {
        const Label* label = nullptr;
        int caret = 0;
        Vec2 room{0};
        float fontSize = 0;
        const void* font = nullptr;
        bool multiLine = false;

        friend bool operator==(const Window&, const Window&) = default;
    };

    bool focused_ = false;
    Ref<RoutineRun> editing_;
    Window window_;
    std::u32string windowText_;
    int firstShown_ = 0, endShown_ = 0;
    double lastTouched_ = 0;  ///< The caret blinks from then on.
};

/// The field for a plain label.
class InputField : public TextField {};

/// The field for a distance-field label.
class RichInputField : public TextField {};

}  // namespace engine
