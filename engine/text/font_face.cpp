/*
 * Opens a font with FreeType and gives its metrics in ems and its glyphs as bitmaps. Each face has
 * a FreeType library of its own, which also owns the opened font. A picture takes two steps:
 * Render leaves it in FreeType's single glyph slot, and TakeBitmap copies it out before the next
 * glyph overwrites it.
 */
#include "engine/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/base/error.h"

namespace engine {
namespace {

// A damaged font can claim glyphs of any size.
constexpr FT_Pos kLargestGlyph = 1024;

}  // namespace

FontFace::FontFace() {
    static uint64_t lastId = 0;
    id_ = ++lastId;
    if (FT_Init_FreeType(&library_)) throw Error("FreeType does not start");
}

// Closing the library also closes its face. The bytes that the face reads are still there, since
// members are destroyed after this body.
FontFace::~FontFace() { FT_Done_FreeType(library_); }

std::shared_ptr<FontFace> FontFace::FromBytes(std::string bytes) {
    std::shared_ptr<FontFace> font(new FontFace);
    // FreeType reads from this memory for as long as the face is open and makes no copy, so the
    // bytes must be in their final place before the face is opened.
    font->bytes_ = std::move(bytes);
    font->Check(FT_New_Memory_Face(font->library_, reinterpret_cast<const FT_Byte*>(font->bytes_.data()),
                                   FT_Long(font->bytes_.size()), 0, &font->face_));
    return font;
}

std::shared_ptr<FontFace> FontFace::FromFile(const std::string& path) {
    std::shared_ptr<FontFace> font(new FontFace);
    // The shared pointer already owns the object, so a throw from Check still closes the library.
    // Index 0 picks the first font of a .ttc collection.
    font->Check(FT_New_Face(font->library_, path.c_str(), 0, &font->face_));
    return font;
}

void FontFace::Check(int openError) const {
    // The error comes first because there is no face to look at after a failed opening. The next
    // test keeps the divisions by units_per_EM from dividing by zero.
    if (openError) throw Error("no readable font (FreeType error {})", openError);
    if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) throw Error("the font has no outlines");
}

float FontFace::Ascent() const { return float(face_->ascender) / float(face_->units_per_EM); }
// FreeType's descender is negative below the baseline: -500 of 2000 units gives 0.25.
float FontFace::Descent() const { return -float(face_->descender) / float(face_->units_per_EM); }

FontFace::Glyph FontFace::Find(char32_t character) {
    // A missing character is remembered too, with index 0 and that glyph's advance, so the font is
    // asked once for each character.
    const auto [place, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        place->second = {index, float(advance) / float(face_->units_per_EM)};
    }
    return place->second;
}

// Takes glyph indices from Find, not characters. A font without a kerning table gives 0.
float FontFace::Kerning(uint32_t left, uint32_t right) const {
    FT_Vector kerning{};
    if (FT_HAS_KERNING(face_)) FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &kerning);
    return float(kerning.x) / float(face_->units_per_EM);
}

GlyphBitmap FontFace::Coverage(uint32_t glyph, int pixelSize, bool bold) {
    return Render(glyph, pixelSize, FT_LOAD_TARGET_LIGHT, bold) ? TakeBitmap() : GlyphBitmap();
}

GlyphBitmap FontFace::Distances(uint32_t glyph, int pixelSize) {
    // Taken from the rendered glyph rather than its outline, in which the strokes of Chinese characters may overlap.
    if (!Render(glyph, pixelSize, FT_LOAD_NO_HINTING, false)) return {};
    // Turns the bitmap in the slot into distances. FreeType's default spread of 8 applies, which
    // kSpread has to match; a glyph of 30 by 40 pixels becomes 46 by 56.
    return FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_SDF) ? GlyphBitmap() : TakeBitmap();
}

bool FontFace::Render(uint32_t glyph, int pixelSize, int loadFlags, bool bold) {
    if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize))) return false;
    if (FT_Load_Glyph(face_, glyph, loadFlags | FT_LOAD_NO_BITMAP)) return false;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return false;
    // The metrics are in 64ths of a pixel. Testing them before rendering avoids allocating a huge
    // bitmap.
    if (std::max(slot->metrics.width, slot->metrics.height) > kLargestGlyph * 64) return false;
    // The strength is 1/28 of the pixel size, also in 64ths: 64 or one pixel at size 28, and 32 or
    // half a pixel at 14.
    if (bold) FT_Outline_Embolden(&slot->outline, pixelSize * 64 / 28);
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
}

GlyphBitmap FontFace::TakeBitmap() const {
    const FT_Bitmap& from = face_->glyph->bitmap;
    GlyphBitmap bitmap{int(from.width), int(from.rows), face_->glyph->bitmap_left, face_->glyph->bitmap_top, {}};
    for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows are pitch bytes apart, which can be more than their width, so each is copied
        // without its padding.
        const uint8_t* start = from.buffer + row * from.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), start, start + from.width);
    }
    return bitmap;
}

}  // namespace engine
