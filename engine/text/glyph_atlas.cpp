#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kGap = 1;        // Keeps filtering from reaching a neighbour.
constexpr int kShelfStep = 8;  // Glyphs of nearly one height share a shelf.

}  // namespace

const GlyphAtlas::Entry* GlyphAtlas::Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry* GlyphAtlas::Add(const Key& key, const GlyphBitmap& bitmap) {
    if (bitmap.pixels.empty()) return &entries_[key];
    const auto corner = Reserve(bitmap.width, bitmap.height);
    if (!corner) return nullptr;

    Texture& texture = GetTexture();
    const auto depth = size_t(texture.BytesPerPixel());
    std::vector<uint8_t> bytes(bitmap.pixels.size() * depth, 255);
    for (size_t pixel = 0; pixel < bitmap.pixels.size(); ++pixel) bytes[(pixel + 1) * depth - 1] = bitmap.pixels[pixel];
    const ptrdiff_t stride = bitmap.width * ptrdiff_t(depth);
    texture.Write(corner->x, corner->y, bitmap.width, bitmap.height, bytes.data() + bytes.size() - stride, -stride);
    return &(entries_[key] = {Rect::FromCorners(*corner, *corner + glm::ivec2(bitmap.width, bitmap.height)),
                              Vec2(bitmap.left, bitmap.top - bitmap.height)});
}

const GlyphAtlas::Entry* GlyphAtlas::Add(const Key& key, const Texture& sheet, Rect area) {
    const glm::ivec2 from(area.Min()), size(area.Size());
    const auto corner = Reserve(size.x, size.y);
    if (!corner) return nullptr;

    Texture& texture = GetTexture();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            texture.SetPixel(corner->x + x, corner->y + y, sheet.GetPixel(from.x + x, from.y + y));
        }
    }
    return &(entries_[key] = {Rect::FromCorners(*corner, *corner + size)});
}

void GlyphAtlas::Clear() {
    texture_ = nullptr;
    shelves_.clear();
    entries_.clear();
}

Texture& GlyphAtlas::GetTexture() {
    if (!texture_) texture_ = New<Texture>(side_, side_, format_);
    return *texture_;
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(int width, int height) {
    const int shelfHeight = (height + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
    while (true) {
        for (Shelf& shelf : shelves_) {
            if (shelf.height != shelfHeight || shelf.used + width + kGap > side_) continue;
            return glm::ivec2(std::exchange(shelf.used, shelf.used + width + kGap), shelf.y);
        }
        const int top = shelves_.empty() ? kGap : shelves_.back().y + shelves_.back().height;
        if (top + shelfHeight <= side_ && width + 2 * kGap <= side_) {
            shelves_.push_back({top, shelfHeight, kGap});
            continue;
        }
        if (side_ >= kLargestSide) return std::nullopt;

        side_ = std::min(2 * side_, kLargestSide);
        if (const Ref<Texture> old = std::exchange(texture_, nullptr)) {
            GetTexture().Write(0, 0, old->Width(), old->Height(), old->Bytes().data(),
                               ptrdiff_t(old->Width()) * old->BytesPerPixel());
        }
    }
}

}  // namespace engine
