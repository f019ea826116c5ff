#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// The optional file NAME.image beside NAME.png or NAME.jpg.
struct ImageSettings {
    static constexpr const char* kExtension = ".image";

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    bool mipmaps = false;
    Vec2 pivot{0.5f};
    Vec4 border{0};
    float pixelsPerUnit = 100;
    std::string atlas;

    void Describe(Fields& fields);
};

/// A .spriteatlas file: as written it lists `images`, and once packed it has `texture` and `sprites`.
struct AtlasFile {
    /// The content of the file at an asset path, if there is one.
    using Reader = std::function<std::optional<std::string>(const std::string&)>;

    struct Entry {
        std::string name;
        Vec4 rect{0};  ///< x, y, width, height.
        ImageSettings settings;

        void Describe(Fields& fields);
    };

    std::vector<std::string> images;
    int padding = 2;
    int maxSize = 4096;
    FilterMode filterMode = FilterMode::Bilinear;
    Ref<Texture> texture;
    std::vector<Entry> sprites;

    /// Makes `texture` and `sprites` from `images`. Throws an `Error` that names an image that is missing or bad.
    void Pack(const Reader& read);
    void Describe(Fields& fields);
};

}  // namespace engine
