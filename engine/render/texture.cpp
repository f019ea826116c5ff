/*
 * Keeps a texture's pixels as bytes in main memory and converts them from and to colours. Code
 * that changes pixels in place gets its pointer from EditRows, which first fetches newer pixels
 * from the GPU through Bytes and then widens the range of changed rows. Resize fills a second
 * texture through Write and takes over its storage, while Copy moves bytes or goes through
 * colours, as the two formats demand.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/gl/device.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

size_t CheckedArea(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
        throw Error("a texture cannot be {} x {}: each side is from 1 to {}", width, height, Texture::kMaxSize);
    }
    return size_t(width) * size_t(height);
}

// Clamps and rounds to the nearest step: 0.5 gives 127.5 and so 128. NaN fails the comparison and
// gives 0.
uint8_t ToByte(float value) { return value > 0 ? uint8_t(std::lround(std::min(value, 1.f) * 255)) : 0; }

void Store(Color color, TextureFormat format, uint8_t* pixel) {
    if (format == TextureFormat::Alpha8) {
        *pixel = ToByte(color.a);
        return;
    }
    const uint8_t bytes[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(pixel, bytes, sizeof bytes);
}

Color Fetch(const uint8_t* pixel, TextureFormat format) {
    const auto channel = [&](int index) { return float(pixel[index]) / 255; };
    if (format == TextureFormat::Alpha8) return {1, 1, 1, channel(0)};
    return {channel(0), channel(1), channel(2), format == TextureFormat::RGB24 ? 1 : channel(3)};
}

}  // namespace

// The size is checked before anything is allocated. `bytes_` must stay declared after `format_`,
// which BytesPerPixel reads.
Texture::Texture(int width, int height, TextureFormat format, bool withMipmaps)
    : mipmaps(withMipmaps),
      width_(width),
      height_(height),
      format_(format),
      bytes_(CheckedArea(width, height) * size_t(BytesPerPixel())) {}

Texture& Texture::White() {
    Ref<Texture>& white = RenderSystem::Get().white_;
    if (!white) {
        white = New<Texture>(1, 1);
        white->name = "White";
        white->Fill({});
    }
    return *white;
}

std::span<const uint8_t> Texture::Bytes() const {
    if (std::exchange(drawnInto_, false)) gl::Device::ReadBack(*this);
    return bytes_;
}

uint8_t* Texture::EditRows(int first, int count) {
    // Called for its effect: if newer pixels stayed on the GPU, a later read-back would overwrite
    // this edit.
    Bytes();
    // Equal ends mean that no row has changed. Otherwise one range spans all edits: rows 2 and 3,
    // then row 5, give 2 to 6, with the untouched row 4 inside.
    changedBegin_ = changedBegin_ == changedEnd_ ? first : std::min(changedBegin_, first);
    changedEnd_ = std::max(changedEnd_, first + count);
    return &bytes_[Offset(0, first)];
}

Color Texture::GetPixel(int x, int y) const {
    return Fetch(&Bytes()[Offset(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))], format_);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) Store(color, format_, EditRows(y, 1) + Offset(x, 0));
}

std::vector<Color> Texture::GetPixels() const {
    const uint8_t* bytes = Bytes().data();
    std::vector<Color> colors(CheckedArea(width_, height_));
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = Fetch(bytes + i * size_t(BytesPerPixel()), format_);
    return colors;
}

void Texture::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != CheckedArea(width_, height_)) {
        throw Error("{} colours for a texture of {} x {}", colors.size(), width_, height_);
    }
    uint8_t* bytes = EditRows(0, height_);
    for (size_t i = 0; i < colors.size(); ++i) Store(colors[i], format_, bytes + i * size_t(BytesPerPixel()));
}

void Texture::Fill(Color color) {
    uint8_t* bytes = EditRows(0, height_);
    for (int x = 0; x < width_; ++x) Store(color, format_, bytes + Offset(x, 0));
    for (int y = 1; y < height_; ++y) std::memcpy(bytes + Offset(0, y), bytes, Offset(width_, 0));
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* bottomRow, ptrdiff_t stride) {
    // Subtracting from the texture's side cannot overflow, as `x + width` could. In 64 columns, a
    // block 5 wide at column 60 is refused, since 5 > 4.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > width_ - x || height > height_ - y) {
        throw Error("a block of {} x {} at {}, {} is outside a texture of {} x {}", width, height, x, y, width_,
                    height_);
    }
    if (width == 0 || height == 0) return;
    uint8_t* rows = EditRows(y, height);
    for (int row = 0; row < height; ++row)
        std::memcpy(rows + Offset(x, row), bottomRow + row * stride, Offset(width, 0));
}

void Texture::Resize(int width, int height) {
    Texture resized(width, height, format_);
    // The stride is that of the old width, so going from 4 x 4 to 2 x 8 copies 2 pixels from each
    // of 4 rows and leaves the upper 4 rows at 0.
    resized.Write(0, 0, std::min(width, width_), std::min(height, height_), Bytes().data(), ptrdiff_t(Offset(0, 1)));
    TakePixels(resized);
}

void Texture::TakePixels(Texture& other) {
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    bytes_.swap(other.bytes_);
    // The pending read-back, the GPU copy and the changed rows all describe the old storage, so
    // they go with it.
    drawnInto_ = false;
    copy_.reset();
    changedBegin_ = changedEnd_ = 0;
}

Ref<Texture> Texture::Copy(TextureFormat format) const {
    Ref<Texture> copy = New<Texture>(width_, height_, format);
    // Fetch ignores the fourth byte of RGB24, so these rows can be copied as they are. From RGB24
    // to RGBA32 that byte would turn into alpha, so that case goes through colours.
    if (format == format_ || (format_ == TextureFormat::RGBA32 && format == TextureFormat::RGB24)) {
        copy->Write(0, 0, width_, height_, Bytes().data(), ptrdiff_t(Offset(0, 1)));
    } else {
        copy->SetPixels(GetPixels());
    }
    return copy;
}

}  // namespace engine
