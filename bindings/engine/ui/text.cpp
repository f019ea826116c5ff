#include "bindings/bindings.h"
#include "bindings/engine/text/text_block.h"
#include "engine/ui/text/dropdown.h"
#include "engine/ui/text/input_field.h"

using namespace engine;

namespace {

template <auto member>
void BindEditing(ClassBinder<TextField>& field, const char* name) {
    using Member = std::remove_cvref_t<decltype(TextEditor().*member)>;
    field.Property(
        name, [](TextField& self) { return self.editor.*member; },
        [](TextField& self, Member value) { self.editor.*member = value; });
}

}  // namespace

BINDINGS(lua) {
    BindTextBlock(lua.Class<Label, Graphic>("Label")
                      .Property("preferredWidth", &Label::PreferredWidth)
                      .Property("preferredHeight", &Label::PreferredHeight));
    BindPlainText(lua.Class<Text, Label>("Text"));
    BindRichText(lua.Class<RichText, Label>("RichText"));

    lua.Enum<ContentType>("ContentType");
    auto field = lua.Class<TextField, Selectable>("TextField")
                     .Property("text", &TextField::GetText, &TextField::SetText)
                     .Property("isFocused", &TextField::IsFocused)
                     .Field("textComponent", &TextField::textComponent)
                     .Field("placeholder", &TextField::placeholder)
                     .ReadOnlyField("onValueChanged", &TextField::onValueChanged)
                     .ReadOnlyField("onSubmit", &TextField::onSubmit)
                     .ReadOnlyField("onEndEdit", &TextField::onEndEdit)
                     .ReadOnlyField("onSelect", &TextField::onSelect)
                     .ReadOnlyField("onDeselect", &TextField::onDeselect)
                     .Method("Activate", &TextField::Activate)
                     .Method("Deactivate", &TextField::Deactivate);
    BindEditing<&TextEditor::contentType>(field, "contentType");
    BindEditing<&TextEditor::characterLimit>(field, "characterLimit");
    BindEditing<&TextEditor::multiLine>(field, "multiLine");
    lua.Class<InputField, TextField>("InputField");
    lua.Class<RichInputField, TextField>("RichInputField");

    lua.Class<Dropdown, Selectable>("Dropdown")
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue)
        .Property("isOpen", &Dropdown::IsOpen)
        .Property("options", &Dropdown::options, &Dropdown::ReplaceOptions)
        .Field("captionText", &Dropdown::captionText)
        .ReadOnlyField("onValueChanged", &Dropdown::onValueChanged)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}
