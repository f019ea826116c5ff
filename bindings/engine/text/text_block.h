#pragma once

#include "engine/script/binder.h"
#include "engine/text/text_block.h"

// The members that labels in the UI and in the world have in common.

namespace engine {

template <auto member, class T>
void BindStyle(ClassBinder<T>& label, const char* name) {
    using Member = std::remove_cvref_t<decltype(TextStyle().*member)>;
    label.Property(
        name, [](T& self) { return self.Style().*member; },
        [](T& self, Member value) { self.template Set<member>(std::move(value)); });
}

template <class T>
void BindTextBlock(ClassBinder<T> label) {
    label.Property(
        "text", [](T& self) { return self.GetText(); },
        [](T& self, std::string text) { self.SetText(std::move(text)); });
    BindStyle<&TextStyle::fontSize>(label, "fontSize");
    BindStyle<&TextStyle::fontStyle>(label, "fontStyle");
    BindStyle<&TextStyle::lineSpacing>(label, "lineSpacing");
    BindStyle<&TextStyle::richText>(label, "richText");
    BindStyle<&TextStyle::wrap>(label, "wrap");
    BindStyle<&TextStyle::truncate>(label, "truncate");
}

template <class T>
void BindPlainText(ClassBinder<T> label) {
    label.Property(
        "font", [](T& self) { return self.GetFont(); }, [](T& self, Font* font) { self.SetFont(font); });
    BindStyle<&TextStyle::alignment>(label, "alignment");
}

template <class T>
void BindRichText(ClassBinder<T> label) {
    label
        .Property(
            "font", [](T& self) { return self.GetSdfFont(); }, [](T& self, SdfFont* font) { self.SetSdfFont(font); })
        .Property(
            "alignment", [](T& self) { return self.GetRichAlignment(); },
            [](T& self, int bits) { self.SetRichAlignment(bits); });
    BindStyle<&TextStyle::enableGradient>(label, "enableGradient");
    BindStyle<&TextStyle::gradient>(label, "gradient");
    BindStyle<&TextStyle::spriteAsset>(label, "spriteAsset");
}

}  // namespace engine
