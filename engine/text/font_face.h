#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// One byte to the pixel, the top row first. `left` and `top` lead from the pen to its upper left corner.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> pixels;
};

/// The outlines of a font file. Lengths are in ems, so that a text is laid out the same way at every scale.
class FontFace {
public:
    /// How far a distance field reaches on either side of the outline, in its pixels.
    static constexpr int kSpread = 8;

    struct Glyph {
        uint32_t index = 0;  ///< 0 when the font lacks the character.
        float advance = 0;
    };

    /// These throw `Error` for what is no scalable font.
    static std::shared_ptr<FontFace> FromBytes(std::string bytes);
    static std::shared_ptr<FontFace> FromFile(const std::string& path);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// Never that of another face, even after this one has gone.
    uint64_t Id() const { return id_; }
    float Ascent() const;
    float Descent() const;  ///< Positive below the baseline.
    Glyph Find(char32_t character);
    float Kerning(uint32_t left, uint32_t right) const;

    /// These are empty for a blank or broken glyph.
    GlyphBitmap Coverage(uint32_t glyph, int pixelSize, bool bold);
    /// 128 on the outline, and more inside.
    GlyphBitmap Distances(uint32_t glyph, int pixelSize);

private:
    FontFace();
    void Check(int openError) const;
    bool Render(uint32_t glyph, int pixelSize, int loadFlags, bool bold);
    GlyphBitmap TakeBitmap() const;

    uint64_t id_;
    std::string bytes_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
