/*
 * Holds a label's text, font and style, and lays text out with them. Setters go through Change,
 * which calls OnTextChanged only when a value differs. Layout and measuring work on a clamped copy
 * of the style, so the stored values stay as they were set.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <limits>

namespace engine {

TextBlock::TextBlock(Kind kind) : kind_(kind) {
    if (IsRich()) style_.fontSize = 36;
}

RichTextAlignment TextBlock::GetRichAlignment() const {
    // An anchor is 3 * row + column. MiddleRight is 5, so column 2 gives 4, row 1 gives 0x200, and
    // together they make 0x204.
    return RichTextAlignment(1 << int(style_.alignment) % 3 | 0x100 << int(style_.alignment) / 3);
}

void TextBlock::SetRichAlignment(int bits) {
    // If several bits are set, centre wins over right and the upper row over the lower. 0x204
    // gives column 2 and row 1, which is anchor 5 again.
    const int column = bits & 2 ? 1 : bits & 4 ? 2 : 0;
    const int row = bits & 0x100 ? 0 : bits & 0x400 ? 2 : 1;
    SetAlignment(TextAnchor(3 * row + column));
}

void TextBlock::SetGradient(const CornerGradient& gradient) {
    // Stored before the switch, so that a handler called for the switch already sees the new
    // colours.
    Set<&TextStyle::gradient>(gradient);
    Set<&TextStyle::enableGradient>(true);
}

TextLayout TextBlock::LayOut(std::string_view text, Rect box) const {
    TextStyle style = style_;
    style.fontSize = std::clamp(style.fontSize, 0.f, TextStyle::kLargestSize);
    style.lineSpacing = std::clamp(style.lineSpacing, 0.f, 100.f);
    return {text, std::move(style), GetTypeface(), box};
}

float TextBlock::MeasureWidth(std::string_view text) const {
    // The width is so large that no line reaches it.
    return LayOut(text, {0, 0, std::numeric_limits<float>::max(), 0}).Size().x;
}

float TextBlock::MeasureHeight(std::string_view text, float width) const {
    return LayOut(text, {0, 0, width, 0}).Size().y;
}

Typeface& TextBlock::GetTypeface() const {
    if (IsRich()) return sdfFont_ ? *sdfFont_ : Fonts::Get().DefaultSdf();
    return font_ ? *font_ : Fonts::Get().Default();
}

Material* TextBlock::FontMaterial() const {
    if (!IsRich()) return nullptr;
    // Takes the built-in material directly, so asking for it does not open the default font.
    return sdfFont_ ? &sdfFont_->GetMaterial() : &Material::BuiltIn("Text/SDF");
}

void TextBlock::DescribeText(Fields& fields) {
    fields("text", text_)("fontSize", style_.fontSize)("fontStyle", style_.fontStyle);
    fields("lineSpacing", style_.lineSpacing)("richText", style_.richText);
    fields("wrap", style_.wrap)("truncate", style_.truncate);
    if (!IsRich()) {
        fields("font", font_)("alignment", style_.alignment);
        return;
    }
    RichTextAlignment alignment = GetRichAlignment();
    fields("font", sdfFont_)("alignment", alignment)("spriteAsset", style_.spriteAsset);
    fields("enableGradient", style_.enableGradient)("gradient", style_.gradient);
    // The style holds a TextAnchor, so the bits pass through a local that the fields may have
    // changed. If they have not, the same anchor comes back and nobody is notified.
    SetRichAlignment(int(alignment));
}

}  // namespace engine
