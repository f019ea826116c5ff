#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace engine {

/// The pictures of the glyphs that have been shown, in one texture.
///
/// Growing and clearing each begin a new texture and leave the old one as it is. So a mesh that keeps the texture it
/// was built with stays right, and no label has to be told.
class GlyphAtlas {
public:
    static constexpr int kLargestSide = 4096;

    /// A face or sprite sheet, a glyph of it, a size in pixels, and boldness.
    using Key = std::tuple<uint64_t, uint32_t, int, bool>;
    struct Entry {
        Rect area;       ///< In the texture's pixels, which growing keeps. Empty for a blank.
        Vec2 offset{0};  ///< From the pen to its lower left corner.
    };

    GlyphAtlas(TextureFormat format, int side);
    ~GlyphAtlas();
    GlyphAtlas(GlyphAtlas&&) noexcept;
    GlyphAtlas& operator=(GlyphAtlas&&) noexcept;

    const Entry* Find(const Key& key) const;
    /// These give null when the atlas is full at its largest.
    const Entry* Add(const Key& key, const GlyphBitmap& bitmap);
    /// For an atlas with colour.
    const Entry* Add(const Key& key, const Texture& sheet, Rect area);

    /// Keeps the size.
    void Clear();
    Texture& GetTexture();
    int Side() const { return side_; }
    int Count() const { return int(entries_.size()); }

private:
    struct Packer;

    std::optional<glm::ivec2> Reserve(int width, int height);

    TextureFormat format_;
    int side_;
    Ref<Texture> texture_;
    std::unique_ptr<Packer> packer_;  ///< Where the free space is; made anew as the side grows.
    std::map<Key, Entry> entries_;
};

}  // namespace engine
