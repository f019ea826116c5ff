/*
 * Registers with Lua the classes that put pixels on a canvas: the graphic base, its two image
 * kinds, the effects that restyle a graphic, and a copy of the built mesh for inspection. State
 * reaches the engine in three ways: bare fields are just stored, accessor pairs run the class's
 * own setter, and the tone settings go through `Watch`, which stores and then marks the graphic
 * dirty. Mesh data flows the other way, from a graphic through `GetMesh` into a fresh
 * `VertexList`, whose lists are copied out once more when read. `Graphic` is bound ahead of the
 * classes that name it as their base.
 */
#include "bindings/engine/render/vertex_column.h"
#include "bindings/engine/ui/watched_field.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"

using namespace engine;

namespace {

// The member pointer is a template argument, so `&Column<&Vertex::uv>` is an ordinary function
// that `Property` can take as a getter, with nothing captured. A further vertex attribute needs
// one more instantiation and no new function.
template <auto member>
auto Column(const VertexList& mesh) {
    return ColumnOf<member>(mesh.vertices);
}

}  // namespace

// `GetMesh` builds a new `VertexList` on each call, so a script that keeps one holds a snapshot: a
// later rebuild does not alter it, and changing it does not alter the graphic. Call it once and
// reuse the result when reading several lists, or each call makes another mesh copy.
BINDINGS(lua) {
    lua.Class<Graphic, Component>("Graphic",
                                  "Something a canvas draws and pointers can hit: the base of images and labels.")
        .Property(
            "color", &Graphic::GetColor, &Graphic::SetColor,
            "Its colour, which multiplies its texture; white by default. A control's state tint multiplies it again.")
        .Field("raycastTarget", &Graphic::raycastTarget, "Whether pointers hit it; true by default.")
        .Field("material", &Graphic::material, "The material it is drawn with; nil for the default UI one.")
        .Property("mainTexture", &Graphic::MainTexture,
                  "The texture it draws (an image's sprite's, a raw image's, a label's glyphs), or nil.")
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty, {}, "Has its mesh built again before it is next drawn.")
        .Method(
            "GetMesh", [](Graphic& graphic) { return New<VertexList>(graphic.GetMesh()); }, {},
            "A copy of its mesh as it will be drawn, effects applied, built now if it is out of date.");

    // These properties have getters only, and `triangles` returns `mesh.indices` by value, so each
    // read copies a whole list; take it into a local before looping. Indices count from 0 while
    // Lua sequences count from 1: a triangle (0, 1, 2) uses `positions[1]`, `positions[2]` and
    // `positions[3]`.
    lua.Class<VertexList>(
           "VertexList",
           "The triangles of one graphic, in its rectangle's space; each list below is a plain table, a copy.")
        .Property("positions", &Column<&Vertex::position>, "Each vertex's position, a `Vec3`.")
        .Property("colors", &Column<&Vertex::color>, "Each vertex's colour.")
        .Property("uv", &Column<&Vertex::uv>, "Each vertex's texture coordinates, a `Vec2` from 0 to 1.")
        .Property(
            "triangles", [](VertexList& mesh) { return mesh.indices; },
            "Three vertex indices a triangle, counted from 0.");

    lua.Enum<ToneMode>("ToneMode",
                       "How a `ToneEffect` colours its graphic: `None`, `Grayscale`, `Sepia` or `Negative`.");
    // The binder is kept in a variable because `Watch` takes it by non-const reference, which a
    // temporary cannot bind to, and is a free function that cannot be chained. `Watch` also
    // deduces the owner class from it.
    auto tone = lua.Class<ToneEffect, Component>("ToneEffect",
                                                 "Draws the graphic on its object in grey, sepia or negative, with a "
                                                 "shader of its own in place of its material. It is not for a "
                                                 "`RichText`, whose distance-field glyphs it does not draw rightly.");
    // The new tone is stored before `SetGraphicDirty` runs, so whatever that call looks at already
    // sees it. There is no comparison with the old value: assigning the same tone marks the
    // graphic dirty again.
    bindings::Watch<&ToneEffect::toneMode, &ToneEffect::SetGraphicDirty>(
        tone, "toneMode", "The tone, a `ToneMode`; `None` by default, which draws the graphic as it is.");
    // The setter does not clamp: 1.5 is stored as given, and the limit of 1 applies where the
    // level is used.
    bindings::Watch<&ToneEffect::toneLevel, &ToneEffect::SetGraphicDirty>(
        tone, "toneLevel", "How strongly it tones: 1 (the default) fully, 0 or less not at all; above 1 counts as 1.");
    // Bound with no members of its own, so a script can work with it only through what `Component`
    // gives, such as finding it.
    lua.Class<ShineEffect, Component>("ShineEffect",
                                      "A band of light that crosses the graphic on its object again and again while it "
                                      "is enabled; set in templates. Like `ToneEffect`, it is not for a `RichText`.");

    lua.Enum<ImageType>("ImageType",
                        "How an `Image` lays out its sprite: `Simple` (stretched), `Sliced` (nine parts, borders "
                        "kept), `Tiled` or `Filled` (partly, by `fillAmount`).");
    // There are three names but the last is 4, so the numbers do not run on without a gap; scripts
    // should use the names rather than count.
    lua.Enum<FillMethod>(
        "FillMethod",
        "How a `Filled` image fills: `Horizontal`, `Vertical` or `Radial360`; `Radial360` is the number 4.");
    // The layout settings go through setters rather than bare fields, which lets the image act on
    // a change; `SetFillAmount` turns 1.3 into 1, for example. `fillOrigin` is one number read
    // according to `fillMethod`: 1 is the right for `Horizontal`, the top for `Vertical` and the
    // right for `Radial360`, so changing the method can move the start of the fill.
    lua.Class<Image, Graphic>("Image",
                              "Draws a sprite, or a plain rectangle of its colour without one. A sprite of 100 pixels "
                              "to the unit has one pixel to a UI unit.")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite, "The sprite it shows, or nil for a plain rectangle.")
        .Property("imageType", &Image::Type, &Image::SetType,
                  "How it lays out the sprite, an `ImageType`; `Simple` by default.")
        .Property("preserveAspect", &Image::PreservesAspect, &Image::SetPreserveAspect,
                  "Whether the sprite keeps its aspect, narrowed within the rectangle; false by default.")
        .Property("fillCenter", &Image::FillsCenter, &Image::SetFillCenter,
                  "Whether a sliced or tiled image draws its centre; true by default.")
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod,
                  "How a `Filled` image fills, a `FillMethod`; `Radial360` by default.")
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount,
                  "How much of a `Filled` image is drawn, 0 to 1 (the default); clamped when set.")
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin,
                  "Where the fill begins: 0 from the left or bottom, 1 from the other side; for a radial fill 0 "
                  "bottom, 1 right, 2 top, 3 left. 0 by default.")
        .Property("fillClockwise", &Image::FillsClockwise, &Image::SetFillClockwise,
                  "Whether a radial fill goes clockwise; true by default.")
        .Method("SetNativeSize", &Image::SetNativeSize, {},
                "Gives its rectangle the sprite's own size in UI units, setting `anchorMax` to `anchorMin`; without a "
                "sprite it does nothing.");

    // `texture` is a bare member, so assigning it runs no code of `RawImage`, while `uvRect`
    // passes through `SetUvRect`. Should a texture change ever have to notify something, this
    // binding must become a `Property` or a `Watch`.
    lua.Class<RawImage, Graphic>("RawImage",
                                 "Draws a texture, such as a camera's target or a video, over its whole rectangle.")
        .Field("texture", &RawImage::texture, "The texture it draws; nil draws a plain rectangle of its colour.")
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect,
                  "The part of the texture shown, in texture coordinates from 0 to 1; (0, 0, 1, 1) by default.");
}
