#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

namespace gl {
class Device;
struct TextureCopy;
}  // namespace gl

/// `RGB24` is kept in four bytes too, and is opaque. `Alpha8` is kept in one, and draws as white with that alpha.
enum class TextureFormat { RGBA32, RGB24, Alpha8 };
ENGINE_ENUM(TextureFormat, RGBA32, RGB24, Alpha8)
enum class FilterMode { Point, Bilinear };
ENGINE_ENUM(FilterMode, Point, Bilinear)
enum class WrapMode { Repeat, Clamp };
ENGINE_ENUM(WrapMode, Repeat, Clamp)

/// Pixels in memory, the bottom row first. What has changed goes to the GPU when it is next drawn, so there is no step
/// that applies a change.
class Texture : public Asset {
public:
    static constexpr int kMaxSize = 8192;

    /// All bytes are 0. Throws `Error` for a side outside 1 to `kMaxSize`.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool withMipmaps = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// From a PNG or JPEG file's bytes. Throws `Error` for anything else.
    static Ref<Texture> Decode(std::string_view bytes);
    static Texture& White();

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    bool mipmaps = false;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    TextureFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
    std::span<const uint8_t> Bytes() const;

    /// Outside the texture it reads the nearest edge, and writes nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    /// Throws `Error` unless there is one for every pixel.
    void SetPixels(const std::vector<Color>& colors);
    void Fill(Color color);

    /// Replaces a block with bytes of this format. `stride` leads from one row to the one above it: for a source that
    /// has its top row first, pass its last row and a negative stride. Throws `Error` for a block that sticks out.
    void Write(int x, int y, int width, int height, const uint8_t* bottomRow, ptrdiff_t stride);
    /// Keeps the pixels that still fit, from the lower left corner.
    void Resize(int width, int height);

    /// A plain texture with the same pixels.
    Ref<Texture> Copy(TextureFormat format = TextureFormat::RGBA32) const;
    std::string EncodeToPng() const;
    std::string EncodeToJpg(int quality = 75) const;

    /// Becomes an atlas of `textures`, as small as may be, halving them until they fit into `maxSize`. Returns where
    /// each lies, in texture coordinates; a null one is given a small white patch.
    std::vector<Rect> PackTextures(const std::vector<Ref<Texture>>& textures, int padding, int maxSize = 2048);

private:
    friend class gl::Device;

    size_t Offset(int x, int y) const { return (size_t(y) * size_t(width_) + size_t(x)) * size_t(BytesPerPixel()); }
    /// The first of some rows that are about to change.
    uint8_t* EditRows(int first, int count);
    void TakePixels(Texture& other);

    int width_, height_;
    TextureFormat format_;
    mutable std::vector<uint8_t> bytes_;
    mutable int changedBegin_ = 0, changedEnd_ = 0;  ///< The rows that the GPU has not seen.
    mutable bool drawnInto_ = false;                 ///< The GPU's pixels are newer than `bytes_`.
    mutable std::shared_ptr<gl::TextureCopy> copy_;
};

/// A texture that a camera can draw into. Reading its pixels fetches them from the GPU.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
};

}  // namespace engine
