/*
 * Packs glyphs and sprites into one texture that starts small and doubles when it is full. Callers
 * look a key up with Find and call Add if it is absent; Add has Reserve find a place, then writes
 * the pixels and records the entry. Reserve may replace both the packer and the texture, so the
 * texture must be fetched after it.
 */
#include "engine/text/glyph_atlas.h"

#include <stb_rect_pack.h>

namespace engine {
namespace {

constexpr int kGap = 1;  // Keeps filtering from reaching a neighbour.

}  // namespace

/// The free space of a texture of `side` pixels a side, with what a smaller one held kept in its lower left corner.
struct GlyphAtlas::Packer {
    // The context points into nodes and into itself, so a Packer must stay where it was built. The
    // atlas holds it by pointer and can therefore still be moved.
    Packer(int side, int taken) : nodes(size_t(side)) {
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (taken == 0) return;
        // The first rectangle of an empty target lies at its origin.
        stbrp_rect old{.w = stbrp_coord(taken), .h = stbrp_coord(taken)};
        stbrp_pack_rects(&context, &old, 1);
    }

    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

GlyphAtlas::GlyphAtlas(TextureFormat format, int side) : format_(format), side_(side) {}
// These are defaulted here because destroying the packer needs its full type.
GlyphAtlas::~GlyphAtlas() = default;
GlyphAtlas::GlyphAtlas(GlyphAtlas&&) noexcept = default;
GlyphAtlas& GlyphAtlas::operator=(GlyphAtlas&&) noexcept = default;

// Entries live in a map, so the pointer stays good while others are added, until Clear.
const GlyphAtlas::Entry* GlyphAtlas::Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry* GlyphAtlas::Add(const Key& key, const GlyphBitmap& bitmap) {
    // A blank gets an empty entry, so that Find succeeds next time and the glyph is not rendered
    // again.
    if (bitmap.pixels.empty()) return &entries_[key];
    const auto corner = Reserve(bitmap.width, bitmap.height);
    if (!corner) return nullptr;

    Texture& texture = GetTexture();
    const auto depth = size_t(texture.BytesPerPixel());
    std::vector<uint8_t> bytes(bitmap.pixels.size() * depth, 255);
    // The value goes into the last byte of its pixel, and the others stay 255. With four bytes
    // that is white with the glyph as alpha; with one byte it is the value itself.
    for (size_t pixel = 0; pixel < bitmap.pixels.size(); ++pixel) bytes[(pixel + 1) * depth - 1] = bitmap.pixels[pixel];
    const ptrdiff_t stride = bitmap.width * ptrdiff_t(depth);
    // Glyph rows come top first and the texture's bottom first, so writing starts at the last row
    // and steps back. Three rows of 40 bytes are read from offsets 80, 40 and 0.
    texture.Write(corner->x, corner->y, bitmap.width, bitmap.height, bytes.data() + bytes.size() - stride, -stride);
    return &(entries_[key] = {Rect::FromCorners(*corner, *corner + glm::ivec2(bitmap.width, bitmap.height)),
                              Vec2(bitmap.left, bitmap.top - bitmap.height)});
}

const GlyphAtlas::Entry* GlyphAtlas::Add(const Key& key, const Texture& sheet, Rect area) {
    const glm::ivec2 from(area.Min()), size(area.Size());
    const auto corner = Reserve(size.x, size.y);
    if (!corner) return nullptr;

    Texture& texture = GetTexture();
    const Ref<Texture> converted = sheet.Format() == texture.Format() ? nullptr : sheet.Copy(texture.Format());
    const Texture& source = converted ? *converted : sheet;
    const ptrdiff_t stride = ptrdiff_t(source.Width()) * source.BytesPerPixel();
    // A sheet is already stored bottom row first, so its stride is positive. In an RGBA sheet 256
    // wide, the area at (16, 2) starts at byte 2 * 1024 + 16 * 4 = 2112.
    const uint8_t* bottomRow = source.Bytes().data() + from.y * stride + ptrdiff_t(from.x) * source.BytesPerPixel();
    texture.Write(corner->x, corner->y, size.x, size.y, bottomRow, stride);
    return &(entries_[key] = {Rect::FromCorners(*corner, *corner + size)});
}

void GlyphAtlas::Clear() {
    texture_ = nullptr;
    packer_ = nullptr;
    entries_.clear();
}

Texture& GlyphAtlas::GetTexture() {
    if (!texture_) texture_ = New<Texture>(side_, side_, format_);
    return *texture_;
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(int width, int height) {
    if (!packer_) packer_ = std::make_unique<Packer>(side_, 0);
    while (true) {
        // Each glyph has a gap to its left and below it, inside its cell.
        stbrp_rect cell{.w = stbrp_coord(width + kGap), .h = stbrp_coord(height + kGap)};
        if (stbrp_pack_rects(&packer_->context, &cell, 1)) {
            return glm::ivec2(cell.x + kGap, cell.y + kGap);
        }
        // A picture too large for any side also ends here, after the atlas has grown to its limit.
        if (side_ >= kLargestSide) return std::nullopt;

        const int old = side_;
        side_ = std::min(2 * side_, kLargestSide);
        // The whole old square counts as taken, gaps included. Going from 512 to 1024 leaves three
        // quarters of the new square free.
        packer_ = std::make_unique<Packer>(side_, old);
        // The side is already the new one, so GetTexture makes the larger texture. The old pixels
        // go to the same coordinates, which keeps existing entries right.
        if (const Ref<Texture> full = std::exchange(texture_, nullptr)) {
            GetTexture().Write(0, 0, full->Width(), full->Height(), full->Bytes().data(),
                               ptrdiff_t(full->Width()) * full->BytesPerPixel());
        }
    }
}

}  // namespace engine
