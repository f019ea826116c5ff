#pragma once

#include "engine/render/mesh.h"
#include "engine/text/markup.h"

namespace engine {

/// Four vertices to a quad: top left, top right, bottom right, bottom left.
struct TextQuads {
    std::vector<Vertex> vertices;
    Ref<Texture> texture;  ///< To be kept with the mesh: the atlas may go on in another.
};

/// A text broken into lines and placed in a box. It points at assets, so it lasts for one frame.
/// Indices count characters, mark-up included.
class TextLayout {
public:
    TextLayout(std::string_view text, TextStyle style, Typeface& typeface, Rect box);

    /// What all its lines need, in whole units. An empty text has one line.
    Vec2 Size() const { return glm::ceil(size_); }
    /// Where a caret before that character stands: as high as its line, and of no width.
    Rect Caret(int index) const;
    /// The index of the caret that is nearest to a point.
    int IndexAt(Vec2 point) const;
    /// A rectangle for each line of the characters from `begin` up to `end`.
    std::vector<Rect> Cover(int begin, int end) const;

    /// With a plain font there is a quad for every character that is not truncated; those of mark-up and blanks have
    /// no area. `pixelsPerUnit` says how large the text is on the screen.
    TextQuads BuildQuads(Color color, float pixelsPerUnit) const;

private:
    struct Place {
        float x = 0, advance = 0;
        float kerning = 0;  ///< Against the character before, unless a line breaks between them.
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, ascent = 0, descent = 0;
        float left = 0, baseline = 0;
    };

    void ChooseGlyphs();
    size_t LineEnd(size_t begin, float width) const;
    void AddLine(size_t begin, size_t end);
    void Align(Rect box);
    float CaretX(const Line& line, size_t index) const;
    const GlyphAtlas::Entry* Picture(const StyledCharacter& character, int rasterSize) const;
    bool AddQuads(std::vector<Vertex>& vertices, Color color, float pixelsPerUnit) const;

    TextStyle style_;
    Typeface& typeface_;
    std::vector<StyledCharacter> characters_;
    std::vector<Place> places_;
    std::vector<Line> lines_;
    size_t shownLines_ = 0;
    Vec2 size_{0};
};

}  // namespace engine
