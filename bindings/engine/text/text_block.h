/*
 * Function templates that add text properties to the binder of any label class `T` that has the
 * methods they call. `BindTextBlock` adds what all labels share, then `BindPlainText` or
 * `BindRichText` adds the font, alignment and extras of one kind. Most properties go through
 * `BindStyle`, which reads a member from the label's `Style()` and writes it through the label's
 * `Set`.
 */
#pragma once

#include "engine/script/binder.h"
#include "engine/text/text_block.h"

// The members that labels in the UI and in the world have in common.

namespace engine {

// Makes a property of one `TextStyle` member. The member is a template argument, so the lambdas
// can use it without capturing anything. `Member` is deduced from it, with the reference that
// `decltype` yields here stripped, so the setter takes a plain value; the `TextStyle()` in there
// is never built.
template <auto member, class T>
void BindStyle(ClassBinder<T>& label, const char* name, Doc doc) {
    using Member = std::remove_cvref_t<decltype(TextStyle().*member)>;
    // The getter returns by value, so changing what was read does not touch the label. Writes go
    // through `Set` rather than into `Style()`, which lets the label's own code see them. The word
    // `template` is required because `self` has a dependent type.
    label.Property(
        name, [](T& self) { return self.Style().*member; },
        [](T& self, Member value) { self.template Set<member>(std::move(value)); }, doc);
}

// Takes the binder by value, so a caller can pass the result of a `lua.Class` chain straight in;
// `BindStyle` then needs the named parameter, as it takes a reference.
template <class T>
void BindTextBlock(ClassBinder<T> label) {
    label.Property(
        "text", [](T& self) { return self.GetText(); },
        [](T& self, std::string text) { self.SetText(std::move(text)); },
        "What it shows. With `richText` its tags are obeyed: `<b>`, `<i>`, `<color=...>` (a name or \"#rrggbb\"), "
        "`<size=...>` and their ends, and on rich labels also `<#rrggbb>`, `<font=...>`, `<br>` and `<sprite=...>` "
        "(from 0, or `name=...`); what is no well-formed tag is shown as it stands.");
    // The number is passed to `Set` as given; this binding does not apply the range itself.
    BindStyle<&TextStyle::fontSize>(label, "fontSize",
                                    "The size of its letters: UI units in a label, tenths of a world unit in a world "
                                    "label; 14 by default, taken as 0 to 4096.");
    BindStyle<&TextStyle::fontStyle>(
        label, "fontStyle", "`Normal`, `Bold`, `Italic` or `BoldAndItalic`, a `FontStyle`; `Normal` by default.");
    // For a font whose lines are 20 high, 1.5 puts them 30 apart.
    BindStyle<&TextStyle::lineSpacing>(label, "lineSpacing",
                                       "A factor of the font's own line height; 1 by default, taken as 0 to 100.");
    BindStyle<&TextStyle::richText>(label, "richText", "Whether tags in `text` are obeyed; true by default.");
    BindStyle<&TextStyle::wrap>(
        label, "wrap", "Whether lines wrap at the box's width, a word longer than a line being cut; true by default.");
    BindStyle<&TextStyle::truncate>(
        label, "truncate",
        "Whether the lines that reach below the box are left out (the first line always stays); false by default.");
}

template <class T>
void BindPlainText(ClassBinder<T> label) {
    label.Property(
        "font", [](T& self) { return self.GetFont(); }, [](T& self, Font* font) { self.SetFont(font); },
        "Its `Font`; nil, the default, stands for `Font.default`.");
    // A plain label's alignment is a member of the style, so it needs no accessors of its own,
    // unlike the rich one.
    BindStyle<&TextStyle::alignment>(label, "alignment",
                                     "Where the text stands in its box, a `TextAnchor`; `UpperLeft` by default.");
}

template <class T>
void BindRichText(ClassBinder<T> label) {
    // `alignment` is taken as an `int`, not as the enum, so that combined bits pass: 4 + 0x400 is
    // bottom right, 0 is left in the middle row.
    label
        .Property(
            "font", [](T& self) { return self.GetSdfFont(); }, [](T& self, SdfFont* font) { self.SetSdfFont(font); },
            "Its `SdfFont`; nil, the default, stands for `SdfFont.default`.")
        .Property(
            "alignment", [](T& self) { return self.GetRichAlignment(); },
            [](T& self, int bits) { self.SetRichAlignment(bits); },
            "Where the text stands in its box, a `RichTextAlignment`; `TopLeft` by default. Any number is taken: a "
            "column or row bit that is not there counts as left, or as the middle row.");
    BindStyle<&TextStyle::enableGradient>(label, "enableGradient",
                                          "Whether `gradient` colours the characters; false by default.");
    // Shows while `enableGradient` is true. A corner of (0.5, 1, 1) turns a character colour of
    // (1, 0.5, 0) into (0.5, 0.5, 0) there. To change one corner, read the table, alter it and
    // assign it back.
    BindStyle<&TextStyle::gradient>(
        label, "gradient",
        "Multiplies each character's colour corner by corner, a table `{topLeft, topRight, bottomLeft, bottomRight}` "
        "of colours, white each by default. Reading gives a copy: set a whole table.");
    BindStyle<&TextStyle::spriteAsset>(
        label, "spriteAsset",
        "The `TextSpriteAsset` that `<sprite=n>` and `<sprite name=...>` take their pictures from; nil by default.");
}

}  // namespace engine
