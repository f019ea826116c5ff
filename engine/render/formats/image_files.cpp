/*
 * Decodes images into textures and sprites, and `.spriteatlas` files into atlases and their
 * sprites. Settings come from a file beside each image, which `ReadSettings` fetches through a
 * reader function, so that the same code serves a single asset and the packing of an atlas. An
 * atlas that lists no sprites is packed from its images while it loads; otherwise its stored
 * texture and rectangles are used. Single sprites are cut from the texture or atlas that the same
 * source file gives.
 */
#include "engine/render/formats/image_files.h"

#include <set>

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// The settings' path is the image's with its extension replaced, so `a.png` and `a.jpg` in one
// folder share them. A missing file means defaults, but a malformed one is an error that names the
// settings file, not the image.
ImageSettings ReadSettings(std::string_view image, const AtlasFile::Reader& read) {
    const std::string path = std::string(WithoutExtension(image)) + ImageSettings::kExtension;
    try {
        const std::optional<std::string> text = read(path);
        return text ? ParseJson(*text).As<ImageSettings>() : ImageSettings();
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

ImageSettings SettingsOf(const AssetSource& source) {
    const AssetStore& store = source.Store();
    return ReadSettings(source.Name(), [&](const std::string& name) {
        return store.Contains(name) ? std::optional(store.Read(name)) : std::nullopt;
    });
}

Ref<Sprite> WithSettings(Ref<Sprite> sprite, const ImageSettings& settings) {
    sprite->pivot = settings.pivot;
    sprite->border = settings.border;
    sprite->pixelsPerUnit = settings.pixelsPerUnit;
    return sprite;
}

Ref<Asset> DecodeTexture(AssetSource& source) {
    const ImageSettings settings = SettingsOf(source);
    Ref<Texture> texture = Texture::Decode(source.Bytes());
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    texture->mipmaps = settings.mipmaps;
    return texture;
}

Ref<Asset> DecodeSprite(AssetSource& source) {
    const ImageSettings settings = SettingsOf(source);
    // An image whose settings name an atlas never has its own pixels decoded here: the sprite is
    // made from that name instead.
    return WithSettings(
        settings.atlas.empty() ? New<Sprite>(source.SameFileAs<Texture>()) : New<Sprite>(settings.atlas), settings);
}

Ref<Asset> DecodeAtlas(AssetSource& source) {
    AtlasFile file;
    source.ReadFields(file);
    if (file.sprites.empty()) {
        file.Pack([&](const std::string& path) {
            // Paths are looked up relative to the atlas's own store; a null store means that
            // nothing was found, which `Pack` reports with the image's path.
            const auto [store, name] = AssetLibrary::Get().Locate(path, &source.Store());
            return store ? std::optional(store->Read(name)) : std::nullopt;
        });
    }
    file.texture->filterMode = file.filterMode;

    Ref<SpriteAtlas> atlas = New<SpriteAtlas>();
    for (const AtlasFile::Entry& entry : file.sprites) {
        // z and w hold the width and height, as `Pack` writes them, not the far corner.
        const Ref<Sprite> sprite =
            New<Sprite>(file.texture, Rect{entry.rect.x, entry.rect.y, entry.rect.z, entry.rect.w});
        sprite->name = entry.name;
        atlas->Add(WithSettings(sprite, entry.settings));
    }
    return atlas;
}

Ref<Asset> DecodeAtlasSprite(AssetSource& source) {
    Sprite* sprite = source.SameFileAs<SpriteAtlas>()->GetSprite(source.Fragment());
    if (!sprite) throw Error("it has no sprite \"{}\"", source.Fragment());
    return sprite;
}

const AssetDecoder kDecoders[] = {
    AssetDecoder::For<Texture>({".png", ".jpg", ".jpeg"}, &DecodeTexture),
    AssetDecoder::For<Sprite>({".png", ".jpg", ".jpeg"}, &DecodeSprite),
    AssetDecoder::For<SpriteAtlas>({".spriteatlas"}, &DecodeAtlas),
    AssetDecoder::For<Sprite>({".spriteatlas"}, &DecodeAtlasSprite),
};

}  // namespace

void ImageSettings::Describe(Fields& fields) {
    fields("filterMode", filterMode)("wrapMode", wrapMode)("mipmaps", mipmaps);
    fields("pivot", pivot)("border", border)("pixelsPerUnit", pixelsPerUnit)("atlas", atlas);
    // Negated so that NaN fails too. It runs after the fields are visited, and so also for the
    // settings inside each atlas entry.
    if (!(pixelsPerUnit > 0)) throw Error("pixelsPerUnit must be above 0");
}

void AtlasFile::Entry::Describe(Fields& fields) {
    fields("name", name)("rect", rect);
    // The settings' fields lie beside `name` and `rect`, not in an object of their own, so their
    // names must not clash.
    settings.Describe(fields);
}

void AtlasFile::Describe(Fields& fields) {
    fields("images", images)("padding", padding)("maxSize", maxSize)("filterMode", filterMode);
    fields("texture", texture)("sprites", sprites);
}

// Fills `texture` and `sprites` from `images`. `textures`, `sprites` and `places` run in step, one
// for each image in order, and the last loop relies on it.
void AtlasFile::Pack(const Reader& read) {
    std::vector<Ref<Texture>> textures;
    std::set<std::string> names;
    sprites.clear();
    for (const std::string& image : images) {
        const std::string name(WithoutExtension(FileName(image)));
        try {
            // Folder and extension are gone from the name, so `a/icon.png` and `b/icon.jpg` clash;
            // `GetSprite` could not tell them apart.
            if (!names.insert(name).second) throw Error("another image has the name \"{}\"", name);
            const std::optional<std::string> bytes = read(image);
            if (!bytes) throw Error("there is no such file");
            textures.push_back(Texture::Decode(*bytes));
        } catch (const Error& error) {
            throw Error("{}: {}", image, error.what());
        }
        // The rectangle is known only after packing. `ReadSettings` stands outside the `try`
        // because its errors already name their file.
        sprites.push_back({name, Vec4(0), ReadSettings(image, read)});
    }

    texture = New<Texture>(1, 1);
    const std::vector<Rect> places = texture->PackTextures(textures, padding, maxSize);
    for (size_t i = 0; i < places.size(); ++i) {
        // Places are fractions of the packed texture, so its size must be read after packing: 0.25
        // of 256 is 64 pixels. Rounding removes float error, which makes the exact comparison
        // below possible.
        const Vec2 size = glm::round(places[i].Size() * texture->Size());
        // A sprite's size in pixels is its size on the screen, so it must not be shrunk.
        if (size != textures[i]->Size()) throw Error("its images do not fit into {0} x {0} pixels", maxSize);
        sprites[i].rect = Vec4(glm::round(places[i].Min() * texture->Size()), size);
    }
}

}  // namespace engine
