#pragma once

#include <algorithm>
#include <string>

#include "engine/input/input.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
ENGINE_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password)

/// A text with a caret and a selection, and what typing does to them. Positions count characters.
class TextEditor {
public:
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  ///< 0 for none.
    bool multiLine = false;

    const std::u32string& Characters() const { return text_; }
    /// Keeps what could have been typed, and leaves the caret where it is if it can.
    void Replace(std::string_view text);

    int Caret() const { return caret_; }
    int SelectionBegin() const { return std::min(caret_, anchor_); }
    int SelectionEnd() const { return std::max(caret_, anchor_); }
    void MoveCaret(int position, bool select = false);

    /// Typing, deleting, moving along the text and the clipboard. Other keys do nothing.
    void Apply(const Keystroke& stroke);

private:
    int Length() const { return int(text_.size()); }
    void ApplyShortcut(Key key);
    /// Where the line holding `position` starts.
    int LineStart(int position) const;
    /// The caret one line up (-1) or down (1), as far into that line as it is into its own; past the first or last
    /// line, the start or the end of the text.
    int LineAbove(int direction) const;
    /// In place of the selection.
    void Insert(std::string_view text);
    void EraseSelection();
    bool Accepts(char32_t character) const;

    std::u32string text_;
    int caret_ = 0, anchor_ = 0;
};

}  // namespace engine
