/*
 * Packs textures into one atlas and returns where each one landed, in fractions of the atlas.
 * `Texture::PackTextures` gives each texture a padded cell and has `Arrange` look for a size that
 * holds them all, halving all images together until one does. Only then are pixels touched:
 * `Scaled` brings each image to its cell's size and `FillCell` copies it in. Textures, cells and
 * results share one index throughout.
 */
#include <stb_image_resize.h>
#include <stb_rect_pack.h>

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {
namespace {

// The side of the patch that stands in for a null texture, which thus still has a cell and a
// rectangle at its index.
constexpr int kPatchSize = 4;

struct Layout {
    int width = 1, height = 1;
    std::vector<stbrp_rect> cells;  ///< Each with its padding.
};

/// Doubles the sides in turn until the cells fit.
bool Arrange(Layout& layout, int maxSize) {
    // The sum of the areas rules out sizes without running the packer. Two cells of 34 x 34 need
    // 2312 pixels, so 64 x 32 is skipped; 64 x 64 is tried but 34 + 34 is too wide, and 128 x 64
    // holds them.
    int64_t area = 0;
    for (const stbrp_rect& cell : layout.cells) area += int64_t(cell.w) * cell.h;
    while (true) {
        if (int64_t(layout.width) * layout.height >= area) {
            stbrp_context context;
            std::vector<stbrp_node> nodes(size_t(layout.width));
            stbrp_init_target(&context, layout.width, layout.height, nodes.data(), layout.width);
            if (layout.cells.empty() || stbrp_pack_rects(&context, layout.cells.data(), int(layout.cells.size())))
                return true;
        }
        // The smaller side grows, so once it is at `maxSize` the other is too. A `maxSize` of 3000
        // is reached as 2048, then 3000.
        int& side = layout.width <= layout.height ? layout.width : layout.height;
        if (side == maxSize) return false;
        side = std::min(side * 2, maxSize);
    }
}

// The result can be `source` itself, when format and size already match, so callers must only read
// it.
Ref<Texture> Scaled(const Ref<Texture>& source, int width, int height) {
    if (!source) {
        Ref<Texture> patch = New<Texture>(width, height);
        patch->Fill({});
        return patch;
    }
    Ref<Texture> full = source->Format() == TextureFormat::RGBA32 ? source : source->Copy();
    if (full->Width() == width && full->Height() == height) return full;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    stbir_resize_uint8(full->Bytes().data(), full->Width(), full->Height(), 0, pixels.data(), width, height, 0, 4);
    Ref<Texture> scaled = New<Texture>(width, height);
    scaled->Write(0, 0, width, height, pixels.data(), ptrdiff_t(width) * 4);
    return scaled;
}

/// Repeats the image's edges into the padding, so that filtering at an edge blends in nothing foreign.
void FillCell(Texture& atlas, const stbrp_rect& cell, int margin, const Texture& image) {
    // Rows in the padding are clamped to the nearest image row: with a margin of 1 and a height of
    // 32, cell rows 0 and 1 both take image row 0, and row 33 takes 31. An odd padding leaves its
    // extra pixel at the right and bottom.
    const int width = image.Width();
    for (int row = 0; row < cell.h; ++row) {
        const uint8_t* from =
            image.Bytes().data() + ptrdiff_t(std::clamp(row - margin, 0, image.Height() - 1)) * width * 4;
        const int y = cell.y + row;
        for (int x = 0; x < margin; ++x) atlas.Write(cell.x + x, y, 1, 1, from, 0);
        atlas.Write(cell.x + margin, y, width, 1, from, 0);
        for (int x = margin + width; x < cell.w; ++x)
            atlas.Write(cell.x + x, y, 1, 1, from + ptrdiff_t(width - 1) * 4, 0);
    }
}

}  // namespace

std::vector<Rect> Texture::PackTextures(const std::vector<Ref<Texture>>& textures, int padding, int maxSize) {
    // A cell is at least one pixel plus the padding, so the padding must stay below `maxSize`.
    if (maxSize < 1 || maxSize > kMaxSize || padding < 0 || padding >= maxSize) {
        throw Error("an atlas cannot have the size {} with the padding {}", maxSize, padding);
    }
    Layout layout;
    for (int halvings = 0;; ++halvings) {
        // Once `kMaxSize` itself is shifted to 0, sides up to that size have long been 1, and more
        // halving would change nothing.
        if (kMaxSize >> halvings == 0) throw Error("{} textures do not fit into {} pixels", textures.size(), maxSize);
        const auto side = [&](int full) { return stbrp_coord(std::max(full >> halvings, 1) + padding); };
        layout = {};
        for (const Ref<Texture>& texture : textures) {
            stbrp_rect& cell = layout.cells.emplace_back();
            cell.w = side(texture ? texture->Width() : kPatchSize);
            cell.h = side(texture ? texture->Height() : kPatchSize);
        }
        if (Arrange(layout, maxSize)) break;
    }

    Texture atlas(layout.width, layout.height);
    const int margin = padding / 2;
    std::vector<Rect> places;
    for (size_t i = 0; i < textures.size(); ++i) {
        const stbrp_rect& cell = layout.cells[i];
        const Ref<Texture> image = Scaled(textures[i], cell.w - padding, cell.h - padding);
        FillCell(atlas, cell, margin, *image);
        const Vec2 corner(cell.x + margin, cell.y + margin);
        // The rectangle leaves out the padding: 32 pixels in a cell at x = 34 with a margin of 1
        // span 35 to 67.
        places.push_back(Rect::FromCorners(corner / atlas.Size(), (corner + image->Size()) / atlas.Size()));
    }
    // Nothing of this texture changes before here, so an exception leaves it as it was, and it may
    // be among `textures` itself.
    TakePixels(atlas);
    return places;
}

}  // namespace engine
