#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/render/texture.h"

namespace engine {
namespace {

void Append(void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size_t(size));
}

/// As image files have them: the top row first, in `channels` of 3 or 4.
std::vector<uint8_t> FileRows(const Texture& texture, size_t channels) {
    if (texture.Format() == TextureFormat::Alpha8) return FileRows(*texture.Copy(), channels);
    const auto width = size_t(texture.Width()), height = size_t(texture.Height());
    const uint8_t* pixels = texture.Bytes().data();
    std::vector<uint8_t> rows(width * height * channels);
    uint8_t* to = rows.data();
    for (size_t y = height; y-- > 0;) {
        for (size_t x = 0; x < width; ++x, to += channels) std::memcpy(to, pixels + (y * width + x) * 4, channels);
    }
    return rows;
}

/// Whether every chunk of a PNG file fits in it. The library would otherwise take a chunk's length on trust and
/// reserve memory for it: 80 bytes could ask for a gigabyte.
bool ChunksFit(std::string_view file) {
    constexpr size_t kSignature = 8, kFrame = 12;  // Length, type, and checksum.
    for (size_t at = kSignature; at + kFrame <= file.size();) {
        const auto* length = reinterpret_cast<const uint8_t*>(file.data() + at);
        const size_t size = size_t(length[0]) << 24 | size_t(length[1]) << 16 | size_t(length[2]) << 8 | length[3];
        if (size > file.size() - at - kFrame) return false;
        if (file.substr(at + 4, 4) == "IEND") return true;
        at += kFrame + size;
    }
    return true;  // The library tells what else is wrong.
}

}  // namespace

Ref<Texture> Texture::Decode(std::string_view bytes) {
    // The library knows more formats, which bytes from outside have no business reaching.
    if ((!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) || bytes.size() > INT_MAX) {
        throw Error("it is no PNG or JPEG image");
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0, channels = 0;
    if ((bytes.starts_with("\x89PNG") && !ChunksFit(bytes)) ||
        !stbi_info_from_memory(data, int(bytes.size()), &width, &height, &channels)) {
        throw Error("the image is damaged");
    }
    // Made first, so that an absurd size is refused before it is decoded.
    Ref<Texture> texture = New<Texture>(width, height);

    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, int(bytes.size()), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) throw Error("the image is damaged");
    const ptrdiff_t stride = ptrdiff_t(width) * 4;
    texture->Write(0, 0, width, height, pixels.get() + stride * (height - 1), -stride);
    return texture;
}

std::string Texture::EncodeToPng() const {
    const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    std::string file;
    if (!stbi_write_png_to_func(Append, &file, width_, height_, channels, FileRows(*this, size_t(channels)).data(),
                                0)) {
        throw Error("the image could not be encoded");
    }
    return file;
}

std::string Texture::EncodeToJpg(int quality) const {
    std::string file;
    if (!stbi_write_jpg_to_func(Append, &file, width_, height_, 3, FileRows(*this, 3).data(),
                                std::clamp(quality, 1, 100))) {
        throw Error("the image could not be encoded");
    }
    return file;
}

}  // namespace engine
