/*
 * Turns an atlas's JSON with a list of images into JSON with finished sprite records, plus the one
 * PNG that they share.
 */
#include "tools/pack/atlases.h"

#include <nlohmann/json.hpp>

namespace pack {

std::optional<PackedAtlas> PackAtlas(const std::string& path, const std::string& json,
                                     const engine::AtlasFile::Reader& read) {
    const engine::Value source = engine::ParseJson(json);
    if (!source.Find("images")) return std::nullopt;
    auto atlas = source.As<engine::AtlasFile>();
    // Has to come before the sprites and the texture are read below.
    atlas.Pack(read);

    const auto list = [](engine::Vec4 v) { return nlohmann::json{v.x, v.y, v.z, v.w}; };
    nlohmann::json sprites = nlohmann::json::array();
    for (const auto& [name, rect, settings] : atlas.sprites) {
        sprites.push_back({{"name", name},
                           {"rect", list(rect)},
                           {"border", list(settings.border)},
                           {"pivot", {settings.pivot.x, settings.pivot.y}},
                           {"pixelsPerUnit", settings.pixelsPerUnit}});
    }
    // For the path ui/icons.spriteatlas the texture is named ui/icons.spriteatlas.png, the same
    // key under which PackAtlases adds the PNG to its assets.
    const nlohmann::json packed{
        {"texture", path + kAtlasTextureSuffix}, {"filterMode", int(atlas.filterMode)}, {"sprites", sprites}};
    return PackedAtlas{packed.dump(), atlas.texture->EncodeToPng()};
}

}  // namespace pack
