/*
 * Registers textures, render targets, sprites and atlases, with the enums that describe how a
 * texture stores and samples its pixels. Pixel data enters through the constructor, Decode or the
 * setters, and leaves through the getters or as PNG or JPEG bytes. A Sprite then marks out a
 * rectangle of a texture for drawing, and a SpriteAtlas finds sprites by name. RenderTexture
 * derives from Texture, so what reads a texture also accepts a camera's target.
 */
#include "bindings/bindings.h"
#include "engine/render/sprite.h"

using namespace engine;

BINDINGS(lua) {
    // The format decides the memory used: at 1024 by 1024, `RGBA32` and `RGB24` both take 4 MiB
    // and `Alpha8` takes 1 MiB. Choosing `RGB24` therefore saves nothing in memory. Scripts can
    // read a texture's format but not change it after construction.
    lua.Enum<TextureFormat>("TextureFormat",
                            "How a texture keeps its pixels: `RGBA32`; `RGB24`, kept in four bytes too and opaque; "
                            "`Alpha8`, kept in one byte and drawn as white with that alpha.");
    // Halfway between a black and a white pixel, `Bilinear` gives a mid grey and `Point` gives one
    // of the two.
    lua.Enum<FilterMode>("FilterMode",
                         "How a texture is sampled between pixels: `Point` (the nearest) or `Bilinear` (blended).");
    // At coordinate 1.25, `Repeat` samples as if at 0.25, while `Clamp` stays at the edge at 1.
    lua.Enum<WrapMode>("WrapMode",
                       "What a texture shows outside 0 to 1: `Repeat` (itself again) or `Clamp` (its edge).");

    // In GetPixels and SetPixels the pixel (x, y) is entry y * width + x, counted from 0: in a
    // texture 4 wide, (1, 2) is entry 9. Reads and writes treat a bad position differently: on a 4
    // by 4 texture GetPixel(9, 0) gives the colour of (3, 0), but SetPixel(9, 0) changes nothing.
    // PackTextures overwrites the texture it is called on, so call it on one made for the purpose.
    // Its `padding` has no default and must be passed.
    lua.Class<Texture, Asset>("Texture",
                              "Pixels in memory, the bottom row first, counted in pixels from 0 at the lower left. A "
                              "change reaches the screen when it is next drawn: there is no step that applies it.")
        .Constructor<int, int, TextureFormat>(
            {"width", "height", {"format", TextureFormat::RGBA32}},
            "A texture of that size whose bytes are all 0 (clear black); a side outside 1 to 8192 is an error.")
        .Function("Decode", &Texture::Decode, {"bytes"},
                  "A texture from the bytes of a PNG or JPEG file; anything else is an error.")
        .Property("width", &Texture::Width, "Its width, in pixels.")
        .Property("height", &Texture::Height, "Its height, in pixels.")
        .Property("format", &Texture::Format, "How it keeps its pixels, a `TextureFormat`.")
        .Field("filterMode", &Texture::filterMode,
               "How it is sampled between pixels, a `FilterMode`; `Bilinear` by default.")
        .Field("wrapMode", &Texture::wrapMode, "What it shows outside 0 to 1, a `WrapMode`; `Clamp` by default.")
        .Field("mipmaps", &Texture::mipmaps,
               "Whether it is drawn with smaller copies for when it is seen small; false by default.")
        .Method("GetPixel", &Texture::GetPixel, {"x", "y"},
                "The colour of a pixel, from 0 at the lower left; outside the texture, that of the nearest edge.")
        .Method("SetPixel", &Texture::SetPixel, {"x", "y", "color"},
                "Sets a pixel, from 0 at the lower left; outside the texture it writes nothing.")
        .Method("GetPixels", &Texture::GetPixels, {},
                "Every pixel's colour, a plain table, row by row from the bottom row.")
        .Method(
            "SetPixels", &Texture::SetPixels, {"colors"},
            "Sets every pixel, row by row from the bottom row; a table without one colour for each pixel is an error.")
        .Method("Fill", &Texture::Fill, {"color"}, "Sets every pixel to one colour.")
        .Method("EncodeToPng", &Texture::EncodeToPng, {}, "Its pixels as the bytes of a PNG file, a string.")
        .Method("EncodeToJpg", &Texture::EncodeToJpg, {{"quality", 75}},
                "Its pixels as the bytes of a JPEG file, a string, at a quality of 1 to 100 (75 by default; a number "
                "outside is taken as the nearer end).")
        .Method("PackTextures", &Texture::PackTextures, {"textures", "padding", {"maxSize", 2048}},
                "Becomes an atlas of `textures` with `padding` pixels between them, as small as may be, halving them "
                "until they fit in `maxSize` pixels a side. Returns where each lies, in texture coordinates (0 to 1), "
                "in a plain table; a nil one gets a small white patch.");

    // The constructor takes no format, unlike that of Texture. The inherited pixel readers and
    // encoders work here too but cost a fetch from the GPU, so keep them out of code that runs
    // every frame.
    lua.Class<RenderTexture, Texture>(
           "RenderTexture", "A texture that a camera can draw into; reading its pixels fetches them from the GPU.")
        .Constructor<int, int>({"width", "height"}, "A target of that size in pixels, 1 to 8192 a side.");

    // Both factories need a texture, and scripts cannot move the rectangle afterwards; for another
    // area, make another sprite. The rectangle is in pixels, while PackTextures returns fractions,
    // so multiply by the atlas size first: x = 0.25 in an atlas 1024 wide is pixel 256. The pivot
    // is a fraction of the rectangle, so (0.5, 0.5) on 64 by 32 pixels is the point (32, 16)
    // within it.
    lua.Class<Sprite, Asset>("Sprite",
                             "A rectangle of a texture, to draw in UI or the world. One loaded with an atlas tag asks "
                             "for that atlas when it is first used, and has no texture until the answer.")
        .Factory([](Texture& texture) { return New<Sprite>(&texture); }, {"texture"}, "A sprite of the whole texture.")
        .Factory([](Texture& texture, Rect rect) { return New<Sprite>(&texture, rect); }, {"texture", "rect"},
                 "A sprite of a rectangle of the texture, in pixels from its lower left corner.")
        .Property("texture", &Sprite::GetTexture, "Its texture, or nil.")
        .Property("rect", &Sprite::GetRect, "Its rectangle in its texture, in pixels.")
        .Field("pivot", &Sprite::pivot,
               "The point it is placed by, as fractions of its rectangle; (0.5, 0.5) by default.")
        .Field("border", &Sprite::border,
               "The edges that slicing keeps unstretched, in pixels: left (x), bottom (y), right (z), top (w); 0 each "
               "by default.")
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit,
               "Its pixels to a world unit; 100 by default, which makes one pixel a UI unit.");

    // Read-only for scripts: there is no factory here and no way to add a sprite. GetSprite can
    // give nil, so test its result before use.
    lua.Class<SpriteAtlas, Asset>("SpriteAtlas", "Sprites that share one texture, found by name.")
        .Property("spriteCount", &SpriteAtlas::SpriteCount, "How many sprites it holds.")
        .Method("GetSprite", &SpriteAtlas::GetSprite, {"name"}, "The sprite of exactly that name, or nil.");
}
