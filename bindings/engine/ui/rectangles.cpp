/*
 * Registers UI rectangles and the components that govern whole subtrees of them: canvases, fading
 * groups and masks. The rectangle's members are put on `Transform`, while `UIRect` itself is bound
 * without any. Canvas settings are mostly plain fields that are stored and picked up later,
 * whereas the static members of `Canvas` go straight to the one `UISystem`. A script that changes
 * a rectangle or canvas and needs the resulting sizes at once calls `ForceUpdate` after the
 * changes.
 */
#include "bindings/bindings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

using namespace engine;

BINDINGS(lua) {
    // Scripts hold the transform, and reach its rectangle through it.
    lua.Class<UIRect, Component>(
        "UIRect",
        "An object's rectangle in UI, placed by anchors in its parent's. Scripts reach it through the object's "
        "`Transform`, whose rectangle members raise an error on an object that has none.");
    // The class is `Transform` but the accessors are `UIRect`'s, so each call has to get from the
    // transform to its rectangle first. Size is the anchored part of the parent plus `sizeDelta`:
    // in a parent 800 by 600, anchors (0, 0) and (1, 1) with `sizeDelta` (-20, -20) give 780 by
    // 580. The offsets are another view of the same state: with a central pivot at position 0 they
    // are (10, 10) and (-10, -10), and setting `offsetMin.x` to 30 makes `sizeDelta.x` -40 and
    // `anchoredPosition.x` 10.
    lua.Class<Transform>("Transform")
        .Property("anchorMin", &UIRect::AnchorMin, &UIRect::SetAnchorMin,
                  "Where its lower left corner is anchored, as fractions of the parent's rectangle (0 left or bottom, "
                  "1 right or top); (0.5, 0.5) by default.")
        .Property(
            "anchorMax", &UIRect::AnchorMax, &UIRect::SetAnchorMax,
            "Where its upper right corner is anchored, as fractions of the parent's rectangle; (0.5, 0.5) by default.")
        .Property(
            "pivot", &UIRect::Pivot, &UIRect::SetPivot,
            "The point it is placed by and turns about, as fractions of its own rectangle; (0.5, 0.5) by default.")
        .Property("anchoredPosition", &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition,
                  "Where its pivot is, in UI units from the point between the anchors that the pivot names; it stays "
                  "in step with `localPosition`.")
        .Property("anchoredPosition3D", &UIRect::AnchoredPosition3D, &UIRect::SetAnchoredPosition3D,
                  "`anchoredPosition` with `localPosition.z`.")
        .Property("sizeDelta", &UIRect::SizeDelta, &UIRect::SetSizeDelta,
                  "How much larger it is than the space between its anchors, in UI units: its size when both anchors "
                  "are one point. (100, 100) by default.")
        .Property("offsetMin", &UIRect::OffsetMin, &UIRect::SetOffsetMin,
                  "Its lower left corner from its anchor, in UI units; setting it keeps the upper right corner.")
        .Property("offsetMax", &UIRect::OffsetMax, &UIRect::SetOffsetMax,
                  "Its upper right corner from its anchor, in UI units; setting it keeps the lower left corner.")
        .Property("rect", &UIRect::GetRect, "The rectangle in its own space, whose origin is the pivot, in UI units.")
        .Method("GetWorldCorners", &UIRect::WorldCorners, {},
                "Its four corners in the world, a table of `Vec3`: lower left, upper left, upper right, lower right.");

    // The mode alone does not settle how a canvas is drawn: `Camera` without a `worldCamera` acts
    // as `Overlay`, and a canvas below another follows its root whatever its own field says.
    lua.Enum<RenderMode>("RenderMode",
                         "Where a canvas is drawn: `Overlay` (over the screen), `Camera` (in front of a camera) or "
                         "`World` (in the scene).");
    // `ForceUpdate` takes no canvas and is not limited to one, so call it once after a batch of
    // changes, not after each. With a `referenceResolution` the scale is derived from the screen,
    // and a `scaleFactor` set by a script does not last. For a reference of 1000 by 500 on a
    // screen of 2000 by 2000, matching the width gives a scale of 2 and a canvas of 1000 by 1000;
    // matching the height gives 4 and 500 by 500. `overrideSorting` is the one setting here with a
    // setter; the others are stored as they are.
    lua.Class<Canvas, Component>(
           "Canvas",
           "Draws the graphics on and below its object, in the order of the hierarchy. A root canvas that is not in "
           "the world covers the screen. A canvas below another is part of it unless it has `overrideSorting`.")
        .Function(
            "ForceUpdate", [] { UISystem::Get().Rebuild(); }, {},
            "Lays out and rebuilds what has changed now, rather than in the frame's UI step, so that sizes can be read "
            "at once.")
        .StaticProperty(
            "meshRebuilds", [] { return UISystem::Get().MeshRebuilds(); },
            "How many graphic meshes have been built since the start; for measuring.")
        .Field("renderMode", &Canvas::renderMode,
               "Where it is drawn, a `RenderMode`; `Overlay` by default. A canvas below another has its root's mode "
               "and camera.")
        .Field("worldCamera", &Canvas::worldCamera,
               "In `Camera` mode, the camera it stands before; without one it is an overlay.")
        .Field("planeDistance", &Canvas::planeDistance,
               "In `Camera` mode, how far before the camera it stands, in world units; 100 by default.")
        .Field("referenceResolution", &Canvas::referenceResolution,
               "With a size above 0, the canvas is as wide as this (`matchWidthOrHeight` 0), as high (1), or in "
               "between, on every screen; (0, 0) by default, which leaves `scaleFactor` alone.")
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight,
               "0 to 1: how far a `referenceResolution` matches the height rather than the width; 0 by default.")
        .Field("scaleFactor", &Canvas::scaleFactor,
               "Screen pixels to a UI unit; 1 by default. On a root canvas that covers the screen it is kept within "
               "0.001 to 1000, and follows the screen when there is a reference resolution.")
        .Field("sortingLayerName", &Canvas::sortingLayerName,
               "The sorting layer it is drawn in, among renderers too; \"Default\" by default, and an unknown name "
               "counts as \"Default\".")
        .Field("sortingOrder", &Canvas::sortingOrder,
               "Its order within its sorting layer: higher is drawn later, over lower; 0 by default.")
        .Property("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverrideSorting,
                  "Whether a canvas below another is drawn on its own, by its own sorting layer and order; false by "
                  "default.");

    // Opacities multiply down the hierarchy: a group at 0.5 inside another at 0.5 draws at 0.25.
    // The two pointer switches differ in what happens behind the group: with `interactable` off
    // its graphics can still be hit and so cover what lies beneath, while with `blocksRaycasts`
    // off pointers pass through to it.
    lua.Class<CanvasGroup, Component>(
           "CanvasGroup",
           "Fades all on and below its object, and can keep pointers from it. Groups within groups multiply.")
        .Field("alpha", &CanvasGroup::alpha, "The opacity it multiplies, 0 to 1; 1 by default.")
        .Field("interactable", &CanvasGroup::interactable,
               "Whether the controls below it take pointers; true by default.")
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts,
               "Whether the graphics below it can be hit by pointers at all; true by default.");

    // It has no size of its own to set; the area follows the rectangle on the object's
    // `Transform`. A square of 100 turned by 45 degrees cuts at an upright box about 141 wide, so
    // content beyond the turned edges but inside that box still shows.
    lua.Class<RectMask, Component>("RectMask",
                                   "Cuts off what is drawn below its object at its rectangle (a turned one at the "
                                   "upright box around it), and keeps pointers from what lies outside. A canvas below "
                                   "it that is drawn on its own (`overrideSorting`) is not cut.");
}
