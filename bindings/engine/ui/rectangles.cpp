#include "bindings/bindings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

using namespace engine;

BINDINGS(lua) {
    // Scripts hold the transform, and reach its rectangle through it.
    lua.Class<UIRect, Component>("UIRect");
    lua.Class<Transform>("Transform")
        .Property("anchorMin", &UIRect::AnchorMin, &UIRect::SetAnchorMin)
        .Property("anchorMax", &UIRect::AnchorMax, &UIRect::SetAnchorMax)
        .Property("pivot", &UIRect::Pivot, &UIRect::SetPivot)
        .Property("anchoredPosition", &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition)
        .Property("anchoredPosition3D", &UIRect::AnchoredPosition3D, &UIRect::SetAnchoredPosition3D)
        .Property("sizeDelta", &UIRect::SizeDelta, &UIRect::SetSizeDelta)
        .Property("offsetMin", &UIRect::OffsetMin, &UIRect::SetOffsetMin)
        .Property("offsetMax", &UIRect::OffsetMax, &UIRect::SetOffsetMax)
        .Property("rect", &UIRect::GetRect)
        .Method("GetWorldCorners", &UIRect::WorldCorners);

    lua.Enum<RenderMode>("RenderMode");
    lua.Class<Canvas, Component>("Canvas")
        .Function("ForceUpdate", [] { UISystem::Get().Rebuild(); })
        .StaticProperty("meshRebuilds", [] { return UISystem::Get().MeshRebuilds(); })
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Property("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverrideSorting);

    lua.Class<CanvasGroup, Component>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);

    lua.Class<RectMask, Component>("RectMask");
}
