#include "bindings/engine/render/vertex_column.h"
#include "bindings/engine/ui/watched_field.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"

using namespace engine;

namespace {

template <auto member>
auto Column(const VertexList& mesh) {
    return ColumnOf<member>(mesh.vertices);
}

}  // namespace

BINDINGS(lua) {
    lua.Class<Graphic, Component>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material)
        .Property("mainTexture", &Graphic::MainTexture)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("GetMesh", [](Graphic& graphic) { return New<VertexList>(graphic.GetMesh()); });

    lua.Class<VertexList>("VertexList")
        .Property("positions", &Column<&Vertex::position>)
        .Property("colors", &Column<&Vertex::color>)
        .Property("uv", &Column<&Vertex::uv>)
        .Property("triangles", [](VertexList& mesh) { return mesh.indices; });

    lua.Enum<ToneMode>("ToneMode");
    auto tone = lua.Class<ToneEffect, Component>("ToneEffect");
    bindings::Watch<&ToneEffect::toneMode, &ToneEffect::SetGraphicDirty>(tone, "toneMode");
    bindings::Watch<&ToneEffect::toneLevel, &ToneEffect::SetGraphicDirty>(tone, "toneLevel");
    lua.Class<ShineEffect, Component>("ShineEffect");

    lua.Enum<ImageType>("ImageType");
    lua.Enum<FillMethod>("FillMethod");
    lua.Class<Image, Graphic>("Image")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("imageType", &Image::Type, &Image::SetType)
        .Property("preserveAspect", &Image::PreservesAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::FillsCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::FillsClockwise, &Image::SetFillClockwise)
        .Method("SetNativeSize", &Image::SetNativeSize);

    lua.Class<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}
