#include "bindings/bindings.h"
#include "engine/render/sprite.h"

using namespace engine;

BINDINGS(lua) {
    lua.Enum<TextureFormat>("TextureFormat");
    lua.Enum<FilterMode>("FilterMode");
    lua.Enum<WrapMode>("WrapMode");

    lua.Class<Texture, Asset>("Texture")
        .Constructor<int, int, TextureFormat>({"width", "height", {"format", TextureFormat::RGBA32}})
        .Function("Decode", &Texture::Decode, {"bytes"})
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Property("format", &Texture::Format)
        .Field("filterMode", &Texture::filterMode)
        .Field("wrapMode", &Texture::wrapMode)
        .Field("mipmaps", &Texture::mipmaps)
        .Method("GetPixel", &Texture::GetPixel, {"x", "y"})
        .Method("SetPixel", &Texture::SetPixel, {"x", "y", "color"})
        .Method("GetPixels", &Texture::GetPixels)
        .Method("SetPixels", &Texture::SetPixels, {"colors"})
        .Method("Fill", &Texture::Fill, {"color"})
        .Method("EncodeToPng", &Texture::EncodeToPng)
        .Method("EncodeToJpg", &Texture::EncodeToJpg, {{"quality", 75}})
        .Method("PackTextures", &Texture::PackTextures, {"textures", "padding", {"maxSize", 2048}});

    lua.Class<RenderTexture, Texture>("RenderTexture").Constructor<int, int>({"width", "height"});

    lua.Class<Sprite, Asset>("Sprite")
        .Factory([](Texture& texture) { return New<Sprite>(&texture); }, {"texture"})
        .Factory([](Texture& texture, Rect rect) { return New<Sprite>(&texture, rect); }, {"texture", "rect"})
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::GetRect)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);

    lua.Class<SpriteAtlas, Asset>("SpriteAtlas")
        .Property("spriteCount", &SpriteAtlas::SpriteCount)
        .Method("GetSprite", &SpriteAtlas::GetSprite, {"name"});
}
