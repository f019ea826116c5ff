/*
 * Turns a marked-up text into placed glyphs, then answers caret questions and builds quads from
 * them. The constructor does the layout in a fixed order: characters, glyphs and advances, lines,
 * alignment; the later steps read what the earlier ones stored. characters_ and places_ run in
 * parallel, and lines are ranges of the same indices, each starting where the one before ends.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

// In ems.
constexpr float kBoldAdvance = 0.04f, kBoldStroke = 0.018f, kSlant = 0.2f, kPictureDrop = 0.15f;
// A box that was given the text's own size must hold it, whatever the rounding.
constexpr float kSlack = 0.01f;

bool IsBlank(char32_t code) { return code <= ' ' || code == 0x3000 || code == 0x200B || code == 0xFEFF; }

/// The scripts that are written without spaces, their punctuation, and pictures.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF) || code >= 0xFF00;
}

// A blank before wins over both lists, and the lists win over the scripts. A hyphen breaks before
// letters but not before digits: "well-known" may split, "3-4" may not.
bool MayBreak(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}、。々〉》」』】〕！％），．：；？］｝…’”ー";
    constexpr std::u32string_view kNeverLast = U"([{〈《「『【〔（［｛‘“";
    if (IsBlank(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return BreaksAnywhere(before) || BreaksAnywhere(after) || (before == '-' && after > '9');
}

}  // namespace

// style_ must stay declared before characters_: ReadMarkup is given the member, since the
// parameter has been moved from.
TextLayout::TextLayout(std::string_view text, TextStyle style, Typeface& typeface, Rect box)
    : style_(std::move(style)), typeface_(typeface), characters_(ReadMarkup(text, style_, typeface)) {
    ChooseGlyphs();
    const float width = style_.wrap ? box.width + kSlack : INFINITY;
    for (size_t begin = 0; begin < characters_.size(); begin = lines_.back().end) AddLine(begin, LineEnd(begin, width));
    // A text that is empty or ends in a newline gets a last line without characters. The caret
    // then has somewhere to stand, and lines_ is never empty, which Caret and IndexAt rely on.
    if (characters_.empty() || characters_.back().code == '\n') AddLine(characters_.size(), characters_.size());
    Align(box);
}

void TextLayout::ChooseGlyphs() {
    places_.resize(characters_.size());
    const StyledCharacter* previous = nullptr;
    for (size_t index = 0; index < characters_.size(); ++index) {
        StyledCharacter& character = characters_[index];
        Place& place = places_[index];
        if (character.isMarkup) continue;
        // Taking previous out here makes a picture, a tab or a blank without a glyph stop the
        // kerning. Mark-up is skipped above, so the letters on both sides of a tag still kern.
        const StyledCharacter* before = std::exchange(previous, nullptr);
        if (character.sprites) {
            const Rect& rect = character.sprites->Pictures()[character.glyph].rect;
            // As high as the font size, with its proportions kept: a 20 by 10 picture at size 30
            // advances 60.
            place.advance = character.size * rect.width / rect.height;
        } else if (character.code == '\t') {
            place.advance = 4 * character.size * character.face->Find(' ').advance;
        } else if (!IsBlank(character.code) || character.code == ' ' || character.code == 0x3000) {
            // Index 0 counts as a missing glyph. The character itself changes to the default font,
            // so that the lookup below, kerning and drawing agree on the face.
            if (!character.face->Find(character.code).index) character.face = Fonts::Get().Default().Face().get();
            const FontFace::Glyph glyph = character.face->Find(character.code);
            character.glyph = glyph.index;
            place.advance = character.size * (glyph.advance + (character.bold ? kBoldAdvance : 0));
            if (before && before->face == character.face) {
                place.kerning = character.size * character.face->Kerning(before->glyph, glyph.index);
            }
            previous = &character;
        }
    }
}

// Adds advances until a character that is not blank passes the width, then goes back to the last
// allowed break. With advances of 10 and a width of 35, "ab cd" ends its line at 3, before the c,
// and "abcde" is cut at 3. The result is greater than begin, which the constructor's loop needs to
// move on.
size_t TextLayout::LineEnd(size_t begin, float width) const {
    float pen = 0;
    size_t lastBreak = begin;
    std::optional<char32_t> before;
    for (size_t index = begin; index < characters_.size(); ++index) {
        if (characters_[index].isMarkup) continue;
        const char32_t code = characters_[index].code;
        if (code == '\n') return index + 1;
        pen += places_[index].advance + (before ? places_[index].kerning : 0);
        // Blanks may hang over the edge, and a word that is longer than the line is cut.
        if (before && !IsBlank(code)) {
            // Noted before the width is tested, so the character that overflows can itself start
            // the next line.
            if (MayBreak(*before, code)) lastBreak = index;
            if (pen > width) return lastBreak > begin ? lastBreak : index;
        }
        before = code;
    }
    return characters_.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
    Line line{begin, end};
    float pen = 0, largest = 0;
    for (size_t index = begin; index < end; ++index) {
        const StyledCharacter& character = characters_[index];
        Place& place = places_[index];
        // While pen is 0 nothing with a width stands before, so a wrapped line starts without
        // kerning against the line above.
        place.x = pen > 0 ? pen + place.kerning : 0;
        pen = place.x + place.advance;
        if (character.isMarkup) continue;
        largest = std::max(largest, character.size);
        if (!IsBlank(character.code)) line.width = pen;
    }
    // Blanks that were written at the end count; those at which a line wraps do not.
    if (end == characters_.size() || characters_[end - 1].code == '\n') line.width = pen;
    // A line that is empty or holds mark-up alone takes its height from the style.
    if (largest == 0) largest = style_.fontSize;
    line.ascent = largest * typeface_.Face()->Ascent();
    line.descent = largest * typeface_.Face()->Descent();
    lines_.push_back(line);
}

// Stacks the lines downwards from 0, with y pointing up, then shifts them into the box. size_
// counts truncated lines too, while the vertical alignment uses the height of those shown.
void TextLayout::Align(Rect box) {
    float top = 0, shownHeight = 0;
    for (size_t index = 0; index < lines_.size(); ++index) {
        Line& line = lines_[index];
        const float height = line.ascent + line.descent;
        line.baseline = -top - line.ascent;
        size_ = glm::max(size_, Vec2(line.width, top + height));
        if (index == 0 || !style_.truncate || size_.y <= box.height + kSlack) {
            shownLines_ = index + 1;
            shownHeight = size_.y;
        }
        top += height * style_.lineSpacing;
    }

    const Vec2 fractions = AnchorFractions(style_.alignment);
    for (Line& line : lines_) {
        line.left = box.x + (box.width - line.width) * fractions.x;
        line.baseline += box.Max().y - (box.height - shownHeight) * fractions.y;
    }
}

float TextLayout::CaretX(const Line& line, size_t index) const {
    if (line.begin == line.end) return line.left;
    const Place& last = places_[line.end - 1];
    return line.left + (index < line.end ? places_[index].x : last.x + last.advance);
}

Rect TextLayout::Caret(int index) const {
    const auto at = size_t(std::max(index, 0));
    // An index at the end of one line belongs to the start of the next. The search stops short of
    // the last line, which takes whatever is left.
    const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1, [&](auto& each) { return at < each.end; });
    return {CaretX(line, at), line.baseline - line.descent, 0, line.ascent + line.descent};
}

int TextLayout::IndexAt(Vec2 point) const {
    const auto line = std::find_if(lines_.begin(), lines_.end() - 1,
                                   [&](auto& each) { return point.y >= each.baseline - each.descent; });
    // Caret would show the end of any line but the last at the start of the next one, so here the
    // index stays before the final character.
    const size_t last = line == lines_.end() - 1 ? line->end : line->end - 1;
    size_t index = line->begin;
    while (index < last && point.x > CaretX(*line, index) + places_[index].advance / 2) ++index;
    return int(index);
}

std::vector<Rect> TextLayout::Cover(int begin, int end) const {
    std::vector<Rect> rects;
    for (const Line& line : lines_) {
        // Neither argument may be negative, as the conversion would make it a huge index.
        const size_t from = std::max(line.begin, size_t(begin)), to = std::min(line.end, size_t(end));
        if (from >= to) continue;
        rects.push_back(Rect::FromCorners({CaretX(line, from), line.baseline - line.descent},
                                          {CaretX(line, to), line.baseline + line.ascent}));
    }
    return rects;
}

const GlyphAtlas::Entry* TextLayout::Picture(const StyledCharacter& character, int rasterSize) const {
    GlyphAtlas& atlas = typeface_.Atlas();
    const bool distances = typeface_.IsDistanceField();
    // Bold is part of the key for plain fonts, whose bold glyphs are rendered apart. With distance
    // fields both weights share an entry, and AddQuads adds the stroke.
    const GlyphAtlas::Key key{character.sprites ? character.sprites->Id() : character.face->Id(), character.glyph,
                              rasterSize, character.bold && !distances};
    if (const GlyphAtlas::Entry* known = atlas.Find(key)) return known;
    if (character.sprites) {
        return atlas.Add(key, *character.sprites->GetTexture(), character.sprites->Pictures()[character.glyph].rect);
    }
    return atlas.Add(key, distances ? character.face->Distances(character.glyph, rasterSize)
                                    : character.face->Coverage(character.glyph, rasterSize, character.bold));
}

TextQuads TextLayout::BuildQuads(Color color, float pixelsPerUnit) const {
    TextQuads quads;
    GlyphAtlas& atlas = typeface_.Atlas();
    if (!AddQuads(quads.vertices, color, pixelsPerUnit)) {
        // Glyphs of other texts may be filling the atlas, so it is emptied and this text tried
        // once more. The vertices go too, because they point at places in the old contents.
        atlas.Clear();
        quads.vertices.clear();
        if (!AddQuads(quads.vertices, color, pixelsPerUnit)) {
            LogWarning("a text has more glyphs than the atlas of the font \"{}\" can hold", typeface_.name);
        }
    }
    // Only now is it known how far the atlas has grown.
    for (Vertex& vertex : quads.vertices) vertex.uv /= float(atlas.Side());
    quads.texture = &atlas.GetTexture();
    return quads;
}

/// False when the atlas is full; the glyphs from there on are then left blank.
bool TextLayout::AddQuads(std::vector<Vertex>& vertices, Color color, float pixelsPerUnit) const {
    const bool distances = typeface_.IsDistanceField();
    const CornerGradient gradient = style_.enableGradient ? style_.gradient : CornerGradient();
    bool fits = true;
    for (size_t row = 0; row < shownLines_; ++row) {
        const Line& line = lines_[row];
        for (size_t index = line.begin; index < line.end; ++index) {
            const StyledCharacter& character = characters_[index];
            Vec2 pen{line.left + places_[index].x, line.baseline};
            // A rendered glyph is sharp only where its pixels meet the screen's.
            if (!distances) pen = glm::round(pen * pixelsPerUnit) / pixelsPerUnit;

            const int rasterSize = typeface_.RasterSize(character.size * pixelsPerUnit);
            const GlyphAtlas::Entry* entry = nullptr;
            if (fits && !character.isMarkup && !IsBlank(character.code)) {
                entry = Picture(character, rasterSize);
                fits = entry != nullptr;
            }
            if (!entry || entry->area.width == 0) {
                // Four equal corners keep the count for plain fonts: character n has the vertices
                // 4n to 4n + 3.
                if (!distances) vertices.insert(vertices.end(), 4, Vertex{Vec3(pen, 0), color});
                continue;
            }

            float scale = character.size / float(rasterSize), slant = character.italic ? kSlant : 0;
            Vec2 offset = entry->offset * scale, effect{0};
            // A character's own alpha is multiplied by that of the text, so fading the text fades
            // tagged colours too: 0.5 and 0.5 give 0.25.
            Color tint = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
            if (character.sprites) {
                // Scaling by height matches the advance that ChooseGlyphs gave the picture.
                scale = character.size / entry->area.height;
                slant = 0;
                offset = {0, -kPictureDrop * character.size};
                effect.y = 1;
                tint = Color().WithAlpha(color.a);
            } else if (distances && character.bold) {
                effect.x = kBoldStroke * float(rasterSize) / (2 * FontFace::kSpread);
            }

            const std::pair<Vec2, Color> corners[] = {{{0, 1}, gradient.topLeft},
                                                      {{1, 1}, gradient.topRight},
                                                      {{1, 0}, gradient.bottomRight},
                                                      {{0, 0}, gradient.bottomLeft}};
            const Vec2 size = entry->area.Size();
            for (const auto& [corner, shade] : corners) {
                const Vec2 local = offset + corner * size * scale;
                // The slant moves a corner by its height above the baseline: 10 up goes 2 to the
                // right, and the baseline stays put.
                vertices.push_back({Vec3(pen + local + Vec2(slant * local.y, 0), 0),
                                    character.sprites ? tint : tint * shade, entry->area.Min() + corner * size,
                                    effect});
            }
        }
    }
    return fits;
}

}  // namespace engine
