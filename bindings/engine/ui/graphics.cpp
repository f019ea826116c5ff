#include "bindings/bindings.h"
#include "engine/ui/graphics/image.h"

using namespace engine;

BINDINGS(lua) {
    lua.Class<Graphic, Component>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material)
        .Property("mainTexture", &Graphic::MainTexture)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty);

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
