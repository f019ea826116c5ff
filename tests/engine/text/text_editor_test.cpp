/*
 * Checks the text editor by feeding it keystrokes, or a whole text at once, and comparing the
 * characters that remain. The texts mix in Chinese characters of several bytes, so a cursor or
 * limit that counted bytes would fail.
 */
#include "engine/text/text_editor.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace engine {
namespace {

Keystroke Typed(const char* text) { return {Key::None, text}; }
Keystroke Pressed(Key key) { return {key, ""}; }
Keystroke WithShift(Key key) { return {key, "", true}; }
Keystroke WithControl(Key key) { return {key, "", false, true}; }

TEST(TextEditor, EditsByCharacters) {
    using enum Key;
    // The cursor starts at the end of two lines of two characters. Up and Down keep the column, as
    // in the case with Left and Up, and shorten it where the line is shorter: after Backspace
    // leaves one character above, Up from column 2 lands at column 1. Up on the first line goes to
    // the start, Down on the last to the end.
    const std::pair<std::vector<Keystroke>, const char*> cases[] = {
        {{Pressed(Backspace)}, "一二\n三"},
        {{Pressed(Delete), Pressed(Right), Typed("x")}, "一二\n三四x"},
        {{Pressed(Home), Pressed(Left), Pressed(Home), Pressed(Backspace), Pressed(End), Typed("x")}, "一二x\n三四"},
        {{WithShift(Left), WithShift(Left), Typed("x")}, "一二\nx"},
        {{WithShift(Home), Pressed(Left), Pressed(Delete)}, "一二\n四"},
        {{WithShift(Left), WithControl(X), WithControl(A), WithControl(V), WithControl(V)}, "四四"},
        {{Pressed(Left), Pressed(Up), Typed("x")}, "一x二\n三四"},
        {{Pressed(Up), Pressed(Up), Typed("x")}, "x一二\n三四"},
        {{Pressed(Up), WithShift(Down), Typed("x")}, "一二x"},
        {{Pressed(Up), Pressed(Backspace), Pressed(Down), Pressed(End), Pressed(Up), Typed("x")}, "一x\n三四"},
        {{Pressed(Home), Pressed(Up), Pressed(Down), Pressed(Down), Typed("x")}, "一二\n三四x"},
    };
    Input input;
    for (const auto& [strokes, expected] : cases) {
        TextEditor editor;
        editor.multiLine = true;
        editor.Apply(Typed("一二\n三四"));
        for (const Keystroke& stroke : strokes) editor.Apply(stroke);
        EXPECT_EQ(ToUtf8(editor.Characters()), expected);
    }
}

TEST(TextEditor, KeepsOnlyWhatItsContentTypeAndLimitAllow) {
    using enum ContentType;
    const std::pair<ContentType, const char*> cases[] = {
        {Standard, "-1.武a-"}, {IntegerNumber, "-123"}, {DecimalNumber, "-1.23"}, {Alphanumeric, "1a23"}};
    for (auto [type, expected] : cases) {
        TextEditor editor;
        editor.contentType = type;
        editor.characterLimit = 6;
        // The limit of 6 counts characters that are kept, not those offered: Alphanumeric still
        // reaches the 3, the tenth character. The line break is dropped in all four cases, as
        // multiLine is not set.
        editor.Replace("-1.\n武a-2.3");
        EXPECT_EQ(ToUtf8(editor.Characters()), expected);
    }
}

TEST(TextEditor, NeverCopiesAPassword) {
    Input input;
    TextEditor editor;
    editor.contentType = ContentType::Password;
    // Everything is selected before the copy, so it is not for want of a selection that nothing
    // arrives.
    for (const Keystroke& stroke : {Typed("secret"), WithControl(Key::A), WithControl(Key::C)}) editor.Apply(stroke);
    EXPECT_EQ(input.Clipboard(), "");
}

}  // namespace
}  // namespace engine
