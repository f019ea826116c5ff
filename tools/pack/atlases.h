#pragma once

#include <string>

#include "engine/render/formats/image_files.h"

namespace pack {

/// Follows an atlas's path to give that of its texture.
inline constexpr const char* kAtlasTextureSuffix = ".png";

struct PackedAtlas {
    std::string json, png;
};

/// Packs the images that an atlas lists, so that no device has to. Absent for one that lists none.
std::optional<PackedAtlas> PackAtlas(const std::string& path, const std::string& json,
                                     const engine::AtlasFile::Reader& read);

}  // namespace pack
