/*
 * Keeps a text of code points with a caret and an anchor, the span between them being the
 * selection. Keystrokes enter through Apply and become caret moves, shortcuts, erasures or
 * insertions. Every character that goes in passes through Insert, so the content type and the
 * limit are applied to typing, pasting and Replace alike.
 */
#include "engine/text/text_editor.h"

#include "engine/base/strings.h"

namespace engine {

void TextEditor::Replace(std::string_view text) {
    const int caret = caret_;
    text_.clear();
    // Both ends must go back to 0 while the text is empty, or Insert would erase from beyond its
    // end.
    MoveCaret(0);
    Insert(text);
    MoveCaret(caret);
}

void TextEditor::MoveCaret(int position, bool select) {
    caret_ = std::clamp(position, 0, Length());
    if (!select) anchor_ = caret_;
}

void TextEditor::Apply(const Keystroke& stroke) {
    // With a selection and no shift, left and right go to its near end instead of one step: with 1
    // to 3 selected, left goes to 1.
    const bool collapses = caret_ != anchor_ && !stroke.shift;
    switch (stroke.key) {
        case Key::None: Insert(stroke.text); break;
        case Key::Return: Insert("\n"); break;
        case Key::Left: MoveCaret(collapses ? SelectionBegin() : caret_ - 1, stroke.shift); break;
        case Key::Right: MoveCaret(collapses ? SelectionEnd() : caret_ + 1, stroke.shift); break;
        case Key::Up: MoveCaret(LineAbove(-1), stroke.shift); break;
        case Key::Down: MoveCaret(LineAbove(1), stroke.shift); break;
        case Key::Home: MoveCaret(LineStart(caret_), stroke.shift); break;
        case Key::End: MoveCaret(int(std::min(text_.find('\n', size_t(caret_)), text_.size())), stroke.shift); break;
        case Key::Backspace:
        case Key::Delete:
            // Without a selection a neighbour is selected first, so one erase serves both cases;
            // at the ends of the text the clamp leaves nothing to erase.
            if (caret_ == anchor_) MoveCaret(caret_ + (stroke.key == Key::Delete ? 1 : -1), true);
            EraseSelection();
            break;
        default:
            if (stroke.control) ApplyShortcut(stroke.key);
    }
}

int TextEditor::LineStart(int position) const {
    // At 0, position - 1 would wrap to npos and search the whole text. When no newline is found,
    // npos + 1 wraps to 0.
    return position ? int(text_.rfind('\n', size_t(position - 1)) + 1) : 0;
}

int TextEditor::LineAbove(int direction) const {
    const int start = LineStart(caret_);
    const size_t end = text_.find('\n', size_t(caret_));
    if (direction < 0 ? start == 0 : end == std::u32string::npos) return direction < 0 ? 0 : Length();
    const int otherStart = direction < 0 ? LineStart(start - 1) : int(end) + 1;
    const int otherEnd = direction < 0 ? start - 1 : int(std::min(text_.find('\n', size_t(otherStart)), text_.size()));
    // In "abc\nde", down from 2 gives 4 + min(2, 2) = 6, and up from 5 gives 0 + min(1, 3) = 1.
    return otherStart + std::min(caret_ - start, otherEnd - otherStart);
}

void TextEditor::ApplyShortcut(Key key) {
    if (key == Key::A) {
        anchor_ = 0;
        caret_ = Length();
    } else if (key == Key::V) {
        Insert(Input::Get().Clipboard());
    } else if ((key == Key::C || key == Key::X) && caret_ != anchor_ && contentType != ContentType::Password) {
        Input::Get().SetClipboard(ToUtf8(text_.substr(size_t(SelectionBegin()), size_t(std::abs(caret_ - anchor_)))));
        if (key == Key::X) EraseSelection();
    }
}

void TextEditor::Insert(std::string_view text) {
    // Erasing comes first so that the room it frees counts towards the limit.
    EraseSelection();
    for (char32_t character : ToUtf32(text)) {
        if (characterLimit > 0 && Length() >= characterLimit) break;
        if (!Accepts(character)) continue;
        text_.insert(size_t(caret_), 1, character);
        MoveCaret(caret_ + 1);
    }
}

void TextEditor::EraseSelection() {
    text_.erase(size_t(SelectionBegin()), size_t(std::abs(caret_ - anchor_)));
    MoveCaret(SelectionBegin());
}

bool TextEditor::Accepts(char32_t character) const {
    const bool digit = character >= '0' && character <= '9';
    switch (contentType) {
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            // Nothing may go in front of a minus sign that is already there.
            if (caret_ == 0 && text_.starts_with('-')) return false;
            if (character == '.') return contentType == ContentType::DecimalNumber && text_.find('.') == text_.npos;
            return digit || (character == '-' && caret_ == 0);
        case ContentType::Alphanumeric: return digit || ((character | 0x20) >= 'a' && (character | 0x20) <= 'z');
        default: return character == '\n' ? multiLine : character >= ' ' && character != 0x7F;
    }
}

}  // namespace engine
