#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

/// One character of a text, as the mark-up around it has left it. It points at assets, so it lasts for one frame.
struct StyledCharacter {
    char32_t code = 0;
    bool isMarkup = false, bold = false, italic = false;
    float size = 0;
    std::optional<Color> color;
    FontFace* face = nullptr;
    /// On the first character of a sprite tag, which stands for the picture.
    const TextSpriteAsset* sprites = nullptr;
    uint32_t glyph = 0;  ///< In `sprites`; or, once it is laid out, in `face`.
};

/// One entry for each character of `text`. What is no well-formed tag that this kind of font knows is plain text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextStyle& style, const Typeface& typeface);

}  // namespace engine
