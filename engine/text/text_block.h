#pragma once

#include <string>

#include "engine/text/text_layout.h"

namespace engine {

/// The text, font and style of a label, in the UI or in the world. A plain one has a `Font`, a rich one an `SdfFont`.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }

    /// Null stands for the default font.
    Font* GetFont() const { return font_.Get(); }
    void SetFont(Ref<Font> font) { Change(font_, std::move(font)); }
    SdfFont* GetSdfFont() const { return sdfFont_.Get(); }
    void SetSdfFont(Ref<SdfFont> font) { Change(sdfFont_, std::move(font)); }

    const TextStyle& Style() const { return style_; }
    /// For any member of the style: `label.Set<&TextStyle::wrap>(false)`.
    template <auto member>
    void Set(std::remove_cvref_t<decltype(TextStyle().*member)> value) {
        Change(style_.*member, std::move(value));
    }
    float FontSize() const { return style_.fontSize; }
    void SetAlignment(TextAnchor alignment) { Set<&TextStyle::alignment>(alignment); }
    RichTextAlignment GetRichAlignment() const;
    /// Takes any number: a column or row that `RichTextAlignment` does not have counts as left, or as the middle.
    void SetRichAlignment(int bits);
    /// Also switches it on.
    void SetGradient(const CornerGradient& gradient);

    /// Any text, with this one's font and style.
    TextLayout LayOut(std::string_view text, Rect box) const;
    /// Without wrapping.
    float MeasureWidth(std::string_view text) const;
    float MeasureHeight(std::string_view text, float width) const;

protected:
    enum class Kind { Plain, Rich };

    explicit TextBlock(Kind kind);

    bool IsRich() const { return kind_ == Kind::Rich; }
    Typeface& GetTypeface() const;
    /// That of a rich label's font; null for a plain label.
    Material* FontMaterial() const;
    void DescribeText(Fields& fields);

    /// The text, the font or the style is another.
    virtual void OnTextChanged() = 0;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        OnTextChanged();
    }

    Kind kind_;
    std::string text_;
    Ref<Font> font_;
    Ref<SdfFont> sdfFont_;
    TextStyle style_;
};

}  // namespace engine
