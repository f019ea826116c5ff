/*
 * Registers the text controls: labels, the editable fields built on them and the dropdown.
 * Properties common to the labels are added by shared binder functions that receive a class binder
 * and extend it. A field's editing rules live in the `TextEditor` inside each `TextField`, so they
 * are forwarded through `BindEditing`, while its text and events belong to the field itself. Base
 * classes are bound before the plain and rich variants, which inherit their members.
 */
#include "bindings/bindings.h"
#include "bindings/engine/text/text_block.h"
#include "engine/ui/text/dropdown.h"
#include "engine/ui/text/input_field.h"

using namespace engine;

namespace {

// `Field` takes a pointer to a member of the bound class, but these settings sit one level deeper,
// in `self.editor`, so a getter and setter pair reaches through. The type of
// `TextEditor().*member` is an rvalue reference, as the object is a temporary; stripping the
// reference lets the setter take a plain value. The expression is only inspected for its type, and
// no editor is created.
template <auto member>
void BindEditing(ClassBinder<TextField>& field, const char* name, Doc doc) {
    using Member = std::remove_cvref_t<decltype(TextEditor().*member)>;
    // The setter only stores the rule and does not touch the text already held. Filtering happens
    // on typing and when `text` is set, so a script should set `contentType` and `characterLimit`
    // before it assigns `text`.
    field.Property(
        name, [](TextField& self) { return self.editor.*member; },
        [](TextField& self, Member value) { self.editor.*member = value; }, doc);
}

}  // namespace

BINDINGS(lua) {
    // The chain is evaluated first, so `BindTextBlock` receives a binder that already has the two
    // measuring properties. `preferredHeight` depends on the current width: one line whose
    // `preferredWidth` is 300 needs at least three lines in a label 100 wide, so set the width
    // before reading it.
    BindTextBlock(lua.Class<Label, Graphic>("Label", "Text in a UI rectangle; the base of `Text` and `RichText`.")
                      .Property("preferredWidth", &Label::PreferredWidth,
                                "The width its text takes without wrapping, in UI units.")
                      .Property("preferredHeight", &Label::PreferredHeight,
                                "The height its text takes, wrapped at its present width, in UI units."));
    // `Text` and `RichText` are siblings, so what both need belongs on the `Label` binder above;
    // these two calls are for what only one of them has.
    BindPlainText(
        lua.Class<Text, Label>("Text", "The plain label, whose glyphs are rendered at the size they are shown."));
    BindRichText(lua.Class<RichText, Label>(
        "RichText", "The distance-field label, sharp at every size, with pictures and fonts in its mark-up."));

    // The kinds differ in single characters: "-12" suits `IntegerNumber`, "1.5" needs
    // `DecimalNumber`, and an accented letter is refused by `Alphanumeric`.
    lua.Enum<ContentType>(
        "ContentType",
        "What a field takes: `Standard`, `IntegerNumber` (digits, a leading \"-\"), `DecimalNumber` (also one \".\"), "
        "`Alphanumeric` (ASCII letters and digits) or `Password` (shown as \"*\", not copied).");
    // Return in a field of one line raises `onSubmit` and then `onEndEdit`; Escape raises only the
    // latter, so work meant for a confirmed text belongs in `onSubmit`. A handler of
    // `onValueChanged` may set `text` itself, which raises the event again only if the text
    // differs: one that upper-cases "ab" runs once more for "AB" and then stops. The events are
    // read-only, so a script can add handlers but not replace the event object.
    auto field =
        lua.Class<TextField, Selectable>("TextField",
                                         "A text the player edits while it is selected; it shows the part around the "
                                         "caret in its label. Typing is read in the frame after it happens.")
            .Property("text", &TextField::GetText, &TextField::SetText,
                      "Its text. Setting it keeps only what could have been typed (by `contentType` and "
                      "`characterLimit`) and raises `onValueChanged` if that differs.")
            .Property("isFocused", &TextField::IsFocused, "Whether it is being edited.")
            .Field("textComponent", &TextField::textComponent,
                   "The label that shows the text; when nil, the first label below it that is not the placeholder.")
            .Field("placeholder", &TextField::placeholder, "A graphic enabled while the text is empty, or nil.")
            .ReadOnlyField("onValueChanged", &TextField::onValueChanged,
                           "Raised with the new text, a string, after each change by typing or by `text`.")
            .ReadOnlyField(
                "onSubmit", &TextField::onSubmit,
                "Raised with the text when Return is pressed in a field of one line, before it ends its editing.")
            .ReadOnlyField("onEndEdit", &TextField::onEndEdit,
                           "Raised with the text when it stops being edited, in whatever way (Return, Escape, another "
                           "selection, `Deactivate`).")
            .ReadOnlyField("onSelect", &TextField::onSelect, "Raised, with no arguments, when it gains the selection.")
            .ReadOnlyField("onDeselect", &TextField::onDeselect,
                           "Raised, with no arguments, when it loses the selection, after `onEndEdit`.")
            .Method("Activate", &TextField::Activate, {},
                    "Selects it and starts editing, with the caret at the end, if it is interactable.")
            .Method("Deactivate", &TextField::Deactivate, {}, "Ends editing and gives up the selection.");
    BindEditing<&TextEditor::contentType>(field, "contentType",
                                          "What may be typed, a `ContentType`; `Standard` by default.");
    BindEditing<&TextEditor::characterLimit>(field, "characterLimit",
                                             "The most characters it holds; 0, the default, for no limit.");
    // With this on, Return no longer ends the editing, so `onSubmit` is not raised by it and
    // `onEndEdit` is the event to rely on.
    BindEditing<&TextEditor::multiLine>(field, "multiLine",
                                        "Whether Return makes a new line rather than submitting; false by default.");
    lua.Class<InputField, TextField>("InputField", "The field for a plain label.");
    lua.Class<RichInputField, TextField>("RichInputField", "The field for a distance-field label.");

    // `options` reads the member itself but writes through `ReplaceOptions`, so only assigning a
    // table updates the label; after adding to the list in place, call `RefreshShownValue`. Values
    // are clamped: with three options, setting 5 chooses 2. Setting the current value again
    // refreshes the label without raising the event.
    lua.Class<Dropdown, Selectable>(
           "Dropdown",
           "Shows one of its options in its label. A click opens a list of them over the rest of the screen, in rows "
           "of its own size named \"Item 0\" and so on, below \"Dropdown List\"; a click beside the list closes it.")
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue,
                  "The chosen option, counted from 0 and kept within the options. Setting it shows that option and "
                  "raises `onValueChanged` if it changed.")
        .Property("isOpen", &Dropdown::IsOpen, "Whether its list is shown.")
        .Property("options", &Dropdown::options, &Dropdown::ReplaceOptions,
                  "Its option texts, a host list (`ipairs` needs `options:ToTable()`). Setting a table replaces them "
                  "and shows the option of the value, which is kept, without an event; a change in place shows at the "
                  "next `value` or `RefreshShownValue`.")
        .Field("captionText", &Dropdown::captionText,
               "The label that shows the chosen option; when nil, the first label below it.")
        .ReadOnlyField("onValueChanged", &Dropdown::onValueChanged,
                       "Raised with the new value, an integer from 0, when it changes, by a row chosen or by `value`.")
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue, {},
                "Shows the chosen option's text again, after a change of `options` in place.")
        .Method("Show", &Dropdown::Show, {},
                "Opens the list, unless it is open, there are no options, or it is not in an active canvas.")
        .Method("Hide", &Dropdown::Hide, {}, "Closes the list, if it is open.");
}
