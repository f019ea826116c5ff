/*
 * Lets the player edit text that a label shows. The editor holds the characters and the caret;
 * Show turns them, together with text still being composed, into the visible part, the selection
 * and the caret bar. Being selected starts the Edit routine, which redraws and takes keystrokes
 * each frame until OnDeselect stops it and raises onEndEdit. SetText and keystrokes both pass
 * through Changed, so they report changes alike.
 */
#include "engine/ui/text/input_field.h"

#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer/event_system.h"

namespace engine {
namespace {

/// The first number from `low` to `high` for which `holds` is true, given that it stays true; else `high`.
int FirstThat(int low, int high, const std::function<bool(int)>& holds) {
    // Halves the range each time: from 0 to 10, with `holds` true from 7 on, it tries 5, 8, 7 and
    // 6 and returns 7. `high` itself is never tested.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        holds(middle) ? high = middle : low = middle + 1;
    }
    return low;
}

Rect OnScreen(const Label& label, Rect rect) {
    const Vec3 world = label.GetTransform().TransformPoint({rect.Min(), 0});
    // Without a camera, world units are taken as screen pixels.
    const Vec2 corner = label.ViewCamera() ? label.ViewCamera()->WorldToScreenPoint(world) : world;
    return Rect::FromCorners(corner, corner + rect.Size() * label.PixelsPerUnit());
}

}  // namespace

ENGINE_COMPONENT(TextField);
ENGINE_COMPONENT(InputField);
ENGINE_COMPONENT(RichInputField);

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    std::string text = GetText();
    fields("textComponent", textComponent)("placeholder", placeholder)("selectionColor", selectionColor)("text", text);
    fields("contentType", editor.contentType)("characterLimit", editor.characterLimit)("multiLine", editor.multiLine);
    // Loading fills the editor directly, without an event; the label follows in OnEnable.
    if (fields.IsLoading()) editor.Replace(text);
}

std::string TextField::GetText() const { return ToUtf8(editor.Characters()); }

void TextField::SetText(const std::string& text) {
    const std::u32string before = editor.Characters();
    editor.Replace(text);
    Changed(before);
}

void TextField::Changed(const std::u32string& before) {
    Show();
    if (editor.Characters() != before) onValueChanged(GetText());
}

void TextField::Activate() {
    if (IsInteractable()) EventSystem::Get().Select(&GetObject());
}

void TextField::Deactivate() {
    if (EventSystem::Get().Selected() == &GetObject()) EventSystem::Get().Select(nullptr);
    // A disabled component hears no events.
    if (focused_) OnDeselect();
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void TextField::OnDisable() {
    Deactivate();
    Selectable::OnDisable();
}

void TextField::OnSelect() {
    // The order matters: a field that is not interactable returns before the exchange, and so
    // stays without focus even though it is selected.
    if (!IsInteractable() || std::exchange(focused_, true)) return;
    editor.MoveCaret(int(editor.Characters().size()));
    lastTouched_ = Time::unscaledTime;
    editing_ = StartRoutine(Edit());
    Selectable::OnSelect();
}

void TextField::OnDeselect() {
    // Cleared before anything else, so Show draws no caret, and a listener of onEndEdit that
    // deactivates the field does not end the edit twice.
    if (!std::exchange(focused_, false)) return;
    if (editing_) editing_->Stop();
    Input::Get().StopTextInput();
    Show();
    onEndEdit(GetText());
    Selectable::OnDeselect();
}

void TextField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    PointAt(eventData, false);
}

void TextField::PointAt(const PointerEventData& eventData, bool select) {
    const Label* label = FindLabel();
    if (!focused_ || !label) return;
    if (const auto point = label->GetUIRect().ScreenToLocal(eventData.position, eventData.pressCamera.Get())) {
        // The layout knows only the shown part, so its index is shifted: with `firstShown_` at 12,
        // index 2 in the label is 14 in the text.
        editor.MoveCaret(firstShown_ + label->CurrentLayout().IndexAt(*point), select);
        lastTouched_ = Time::unscaledTime;
    }
}

Routine TextField::Edit() {
    while (focused_) {
        Show();
        co_await NextFrame();
        for (const Keystroke& stroke : std::vector(Input::Get().Keystrokes())) {
            // A listener called for an earlier keystroke of this frame may have taken the focus
            // away.
            if (!focused_) break;
            lastTouched_ = Time::unscaledTime;
            const bool submits = stroke.key == Key::Return && !editor.multiLine;
            if (submits) onSubmit(GetText());
            // Return raises onSubmit and then, through Deactivate, onEndEdit. Escape raises only
            // the latter and keeps the text as edited. In a multi-line field Return goes on to the
            // editor.
            if (submits || stroke.key == Key::Escape || !IsInteractable()) {
                Deactivate();
                co_return;
            }
            const std::u32string before = editor.Characters();
            editor.Apply(stroke);
            Changed(before);
        }
    }
}

Label* TextField::FindLabel() {
    if (textComponent) return textComponent.Get();
    // Takes the first label that is not the placeholder, and remembers it for later calls.
    for (Label* label : GetObject().GetComponentsInChildren<Label>()) {
        if (placeholder != label) return (textComponent = label).Get();
    }
    return nullptr;
}

void TextField::Show() {
    const std::u32string composing = focused_ ? ToUtf32(Input::Get().Composition()) : U"";
    std::u32string shown = editor.Characters();
    // Goes into the copy alone; the editor gets composed text only when it arrives as a keystroke.
    shown.insert(size_t(editor.Caret()), composing);
    // One star for each character, so caret and selection indices still match.
    if (editor.contentType == ContentType::Password) shown.assign(shown.size(), U'*');
    if (placeholder) placeholder->SetEnabled(shown.empty());
    Label* label = FindLabel();
    if (!label) return;

    // What the player types is never mark-up.
    label->Set<&TextStyle::richText>(false);
    label->Set<&TextStyle::wrap>(editor.multiLine);
    const Vec2 room = label->GetUIRect().Size();
    const auto part = [&](int begin, int end) {
        return ToUtf8(std::u32string_view(shown).substr(size_t(begin), size_t(end - begin)));
    };
    const auto fits = [&](int begin, int end) {
        if (!editor.multiLine) return label->MeasureWidth(part(begin, end)) <= room.x;
        // At least one line's height is allowed, so a label lower than its font can still show a
        // line.
        return label->MeasureHeight(part(begin, end), room.x) <= std::max(room.y, label->MeasureHeight("", room.x));
    };

    // The shown part moves only as far as it must to keep the caret in view, and no room is left over at the end.
    // Finding it measures the whole text, so it is looked for again only when something it depends on is another.
    const int length = int(shown.size()), caret = focused_ ? editor.Caret() + int(composing.size()) : 0;
    const void* font = label->GetFont() ? static_cast<const void*>(label->GetFont()) : label->GetSdfFont();
    const Window window{label, caret, room, label->FontSize(), font, editor.multiLine};
    // The text is compared before `part` is called, because the stored range is valid only for
    // `windowText_`; in a shorter text its begin could lie past the end. The label's own text is
    // checked in case other code has set it.
    if (window != window_ || shown != windowText_ || label->GetText() != part(firstShown_, endShown_)) {
        const bool whole = fits(0, length);
        // The earliest begin from which the rest fits to the end; starting any later would leave
        // room unused.
        const int latest = whole ? 0 : FirstThat(0, length, [&](int begin) { return fits(begin, length); });
        // With room for 5 of 12 equally wide characters, `latest` is 7. A caret at 12 shows 7 to
        // 12; moving it to 3 lowers the start to 3, and the part becomes 3 to 8.
        firstShown_ = FirstThat(std::min({firstShown_, caret, latest}), caret,
                                [&](int begin) { return whole || fits(begin, caret); });
        // Stops at the last end that still fits, since it asks whether one more character would be
        // too many.
        endShown_ = whole ? length : FirstThat(caret, length, [&](int last) { return !fits(firstShown_, last + 1); });
        label->SetText(part(firstShown_, endShown_));
        window_ = window;
        windowText_ = shown;
    }
    const int end = endShown_;

    std::vector<Label::Mark> marks;
    if (focused_) {
        const TextLayout layout = label->CurrentLayout();
        // Clamps to the shown part and counts from its start: with 3 to 8 shown, a selection from
        // 1 to 5 becomes 0 to 2.
        const auto shownIndex = [&](int index) { return std::clamp(index, firstShown_, end) - firstShown_; };
        for (Rect rect : layout.Cover(shownIndex(editor.SelectionBegin()), shownIndex(editor.SelectionEnd()))) {
            if (rect.width > 0) marks.push_back({rect, selectionColor});
        }
        Rect bar = layout.Caret(shownIndex(caret));
        bar.width = 1.5f;
        // Half a second on, half a second off, counted from the last input, so the caret is
        // visible right after a key or a press.
        if (std::fmod(Time::unscaledTime - lastTouched_, 1.0) < 0.5) marks.push_back({bar, label->GetColor()});
        // Repeated with every redraw, blinking or not, so the platform's text input follows the
        // caret.
        Input::Get().StartTextInput(OnScreen(*label, bar), Screen::Height());
    }
    // Without focus the list is empty, which clears the old selection and caret.
    label->SetMarks(std::move(marks));
}

}  // namespace engine
