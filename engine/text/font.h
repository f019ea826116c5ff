#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/service.h"
#include "engine/render/material.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

/// What both kinds of font are: outlines, and an atlas of the glyphs shown so far. A character that the outlines lack
/// comes from the default font.
class Typeface : public Asset {
public:
    const std::shared_ptr<FontFace>& Face() const { return face_; }
    GlyphAtlas& Atlas() { return atlas_; }
    /// Forgets the glyphs shown so far. The atlas keeps its size, and labels stay as they are.
    void ClearGlyphs() { atlas_.Clear(); }

    /// The size at which glyphs are kept for text that is so many pixels high.
    virtual int RasterSize(float pixels) const = 0;
    virtual bool IsDistanceField() const = 0;

protected:
    Typeface(std::shared_ptr<FontFace> face, GlyphAtlas atlas) : face_(std::move(face)), atlas_(std::move(atlas)) {}

private:
    std::shared_ptr<FontFace> face_;
    GlyphAtlas atlas_;
};

/// The font of plain labels: a .ttf, .otf or .ttc file, whose glyphs are rendered for each size.
class Font final : public Typeface {
public:
    explicit Font(std::shared_ptr<FontFace> face);

    int RasterSize(float pixels) const override;
    bool IsDistanceField() const override { return false; }
};

/// The font of rich labels: an .asset file. Its glyphs are signed distance fields, which stay sharp at every size.
class SdfFont final : public Typeface {
public:
    explicit SdfFont(std::shared_ptr<FontFace> face, int samplingSize = 48, int atlasSize = 512);

    Ref<Material> material;  ///< Null for that of "Text/SDF".

    Material& GetMaterial() const;
    int RasterSize(float) const override { return samplingSize_; }
    bool IsDistanceField() const override { return true; }

private:
    int samplingSize_;
};

/// Pictures that rich labels show among their characters: an .asset file.
class TextSpriteAsset final : public Asset {
public:
    struct Picture {
        std::string name;
        Rect rect;  ///< In the texture's pixels.

        void Describe(Fields& fields) { fields("name", name)("rect", rect); }
    };

    /// Throws `Error` for a picture that is not inside the texture.
    TextSpriteAsset(Ref<Texture> texture, std::vector<Picture> pictures);

    /// Like a face's, and never equal to one.
    uint64_t Id() const { return id_; }
    Texture* GetTexture() const { return texture_.Get(); }
    const std::vector<Picture>& Pictures() const { return pictures_; }

private:
    uint64_t id_;
    Ref<Texture> texture_;
    std::vector<Picture> pictures_;
};

/// The default fonts, and the shared registry of the assets that mark-up can name.
class Fonts : public Service<Fonts> {
public:
    /// From the setting "defaultFont", opened at first use. These throw `Error` when the file is no font.
    Font& Default();
    SdfFont& DefaultSdf();

    /// Under its name, for as long as it lives.
    void Register(SdfFont& font) { fonts_[font.name] = &font; }
    void Register(TextSpriteAsset& sprites) { sprites_[sprites.name] = &sprites; }
    /// These give null for an unknown name.
    SdfFont* FindFont(const std::string& name) const;
    TextSpriteAsset* FindSprites(const std::string& name) const;

private:
    Ref<Font> default_;
    Ref<SdfFont> defaultSdf_;
    std::map<std::string, Handle<SdfFont>> fonts_;
    std::map<std::string, Handle<TextSpriteAsset>> sprites_;
};

}  // namespace engine
