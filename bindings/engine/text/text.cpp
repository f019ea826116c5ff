#include "bindings/bindings.h"
#include "bindings/engine/text/text_block.h"
#include "engine/text/world_label.h"

using namespace engine;

BINDINGS(lua) {
    lua.Enum<TextAnchor>("TextAnchor");
    lua.Enum<FontStyle>("FontStyle");
    lua.Enum<RichTextAlignment>("RichTextAlignment");

    lua.Class<Typeface, Asset>("Typeface")
        .Property("glyphCount", [](Typeface& font) { return font.Atlas().Count(); })
        .Property("atlasSize", [](Typeface& font) { return font.Atlas().Side(); })
        .Method("ClearGlyphs", &Typeface::ClearGlyphs);
    lua.Class<Font, Typeface>("Font").StaticProperty("default", [] { return &Fonts::Get().Default(); });
    lua.Class<SdfFont, Typeface>("SdfFont")
        .StaticProperty("default", [] { return &Fonts::Get().DefaultSdf(); })
        .Property("material", [](SdfFont& font) { return &font.GetMaterial(); });
    lua.Class<TextSpriteAsset, Asset>("TextSpriteAsset");

    BindTextBlock(lua.Class<WorldLabel, Renderer>("WorldLabel")
                      .Property("color", &WorldLabel::GetColor, &WorldLabel::SetColor)
                      .Property("size", &WorldLabel::GetSize, &WorldLabel::SetSize));
    BindPlainText(lua.Class<TextMesh, WorldLabel>("TextMesh"));
    BindRichText(lua.Class<RichText3D, WorldLabel>("RichText3D"));
}
