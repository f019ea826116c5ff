#pragma once

#include "engine/text/font.h"
#include "engine/text/text_anchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
ENGINE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

/// How rich labels give their alignment: a bit for the column and a bit for the row.
enum class RichTextAlignment {
    TopLeft = 0x101,
    Top = 0x102,
    TopRight = 0x104,
    Left = 0x201,
    Center = 0x202,
    Right = 0x204,
    BottomLeft = 0x401,
    Bottom = 0x402,
    BottomRight = 0x404
};
ENGINE_ENUM(RichTextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Multiplies the colour of each character, corner by corner.
struct CornerGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;

    void Describe(Fields& fields) {
        fields("topLeft", topLeft)("topRight", topRight)("bottomLeft", bottomLeft)("bottomRight", bottomRight);
    }
    friend bool operator==(const CornerGradient&, const CornerGradient&) = default;
};

struct TextStyle {
    static constexpr float kLargestSize = 4096;

    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;  ///< A factor.
    bool richText = true;   ///< Whether mark-up is obeyed.
    bool wrap = true;
    bool truncate = false;  ///< Leaves out the lines, but for the first, that reach below the box.

    // Only for distance fields.
    bool enableGradient = false;
    CornerGradient gradient;
    Ref<TextSpriteAsset> spriteAsset;
};

}  // namespace engine
