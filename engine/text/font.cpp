/*
 * Turns font files and .asset files into fonts and sprite sheets, and hands out the ones that
 * labels use by default or by name. The decoders check the fields of a font asset before they
 * build it, and the sprite constructor checks its own pictures. Both kinds of font wrap a shared
 * FontFace and own an atlas, so an SdfFont made from a Font's face shares its outlines but not its
 * glyph pictures. The default fonts are made at first use and then kept.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "engine/device/application.h"

namespace engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kLargestRaster = 256;  // Larger text is magnified.
constexpr float kLargestPicture = 1024;

struct SdfFontFile {
    Ref<Font> font;
    Ref<Material> material;
    int samplingSize = 48, atlasSize = 512;

    void Describe(Fields& fields) {
        fields("font", font)("material", material)("samplingSize", samplingSize)("atlasSize", atlasSize);
    }
};

struct SpriteFile {
    Ref<Texture> texture;
    std::vector<TextSpriteAsset::Picture> sprites;

    void Describe(Fields& fields) { fields("texture", texture)("sprites", sprites); }
};

const BuiltInShader kSdfShader("Text/SDF", "engine/text/shaders/sdf.shader");

const AssetDecoder kFontDecoder = AssetDecoder::For<Font>(
    {".ttf", ".otf", ".ttc"}, [](AssetSource& source) { return New<Font>(FontFace::FromBytes(source.Bytes())); });

// This and kSpriteDecoder take the same extension; they differ in the asset type they are made
// for.
const AssetDecoder kSdfFontDecoder = AssetDecoder::For<SdfFont>({".asset"}, [](AssetSource& source) {
    SdfFontFile file;
    source.ReadFields(file);
    if (file.samplingSize < 8 || file.samplingSize > kLargestRaster) {
        throw Error("samplingSize must be from 8 to {}", kLargestRaster);
    }
    // The atlas doubles from this side whenever it fills: 512 can become 1024, 2048 and 4096,
    // while a start at 4096 leaves no room to grow.
    if (file.atlasSize < 64 || file.atlasSize > GlyphAtlas::kLargestSide) {
        throw Error("atlasSize must be from 64 to {}", GlyphAtlas::kLargestSide);
    }
    const Font& outlines = file.font ? *file.font : Fonts::Get().Default();
    Ref<SdfFont> font = New<SdfFont>(outlines.Face(), file.samplingSize, file.atlasSize);
    font->material = file.material;
    return font;
});

const AssetDecoder kSpriteDecoder = AssetDecoder::For<TextSpriteAsset>({".asset"}, [](AssetSource& source) {
    SpriteFile file;
    source.ReadFields(file);
    return New<TextSpriteAsset>(file.texture, std::move(file.sprites));
});

}  // namespace

Font::Font(std::shared_ptr<FontFace> face) : Typeface(std::move(face), {TextureFormat::Alpha8, 512}) {}

// Whole sizes let texts of nearly equal height share atlas entries. 0 gives 1, and 300 gives 256.
int Font::RasterSize(float pixels) const { return std::clamp(ToInt(pixels + 0.5f), 1, kLargestRaster); }

// The atlas has colour, so that text sprites can lie in it too and a label is one draw call.
SdfFont::SdfFont(std::shared_ptr<FontFace> face, int samplingSize, int atlasSize)
    : Typeface(std::move(face), {TextureFormat::RGBA32, atlasSize}), samplingSize_(samplingSize) {}

Material& SdfFont::GetMaterial() const { return material ? *material : Material::BuiltIn("Text/SDF"); }

TextSpriteAsset::TextSpriteAsset(Ref<Texture> texture, std::vector<Picture> pictures)
    : texture_(std::move(texture)), pictures_(std::move(pictures)) {
    static uint64_t lastId = 0;
    // The unsigned counter wraps from 0 to 2^64 - 1 and goes down from there, so sheets and faces
    // can share the first part of GlyphAtlas::Key without meeting.
    id_ = --lastId;  // Faces count upwards.

    if (!texture_) throw Error("text sprites need a texture");
    for (const Picture& picture : pictures_) {
        const Rect& rect = picture.rect;
        // The maximum equals the texture's size only if neither coordinate exceeds it. In a
        // texture 256 wide, x = 200 with a width of 64 reaches 264 and fails.
        const bool inside = rect.x >= 0 && rect.y >= 0 && glm::max(rect.Max(), texture_->Size()) == texture_->Size();
        // A size within the limits is unchanged by the clamp; 0.5 would become 1 and so differs.
        // The lower limit also keeps GlyphAtlas::Add from rounding a side down to 0.
        if (!inside || glm::clamp(rect.Size(), 1.f, kLargestPicture) != rect.Size()) {
            throw Error("the sprite \"{}\" must lie in the texture, with sides from 1 to {}", picture.name,
                        kLargestPicture);
        }
    }
}

Font& Fonts::Default() {
    if (default_) return *default_;
    const Application& application = Application::Get();
    auto path = application.Setting<std::string>("defaultFont", kSystemFont);
    if (!path.starts_with('/')) path = application.GameFolder() + '/' + path;
    try {
        // Assigned only once the file has opened, so after a failure the next call tries again.
        default_ = New<Font>(FontFace::FromFile(path));
    } catch (const Error& error) {
        throw Error("the default font {}: {}", path, error.what());
    }
    default_->name = "Default";
    return *default_;
}

SdfFont& Fonts::DefaultSdf() {
    if (!defaultSdf_) {
        defaultSdf_ = New<SdfFont>(Default().Face());
        defaultSdf_->name = "Default SDF";
    }
    return *defaultSdf_;
}

SdfFont* Fonts::FindFont(const std::string& name) const {
    const auto found = fonts_.find(name);
    return found == fonts_.end() ? nullptr : found->second.Get();
}

TextSpriteAsset* Fonts::FindSprites(const std::string& name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second.Get();
}

}  // namespace engine
