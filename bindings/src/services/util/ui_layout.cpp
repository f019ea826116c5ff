/*
 * Adds the helpers that place, size, align and measure UI elements to the script class
 * `GameHost.Util`. Simple setters are lambdas that forward to one engine call, and the longer work
 * is in native `Util` functions. Measurements depend on the layout at the time of the call, which
 * is why one entry rebuilds the layout before it reads a size and another lets scripts force a
 * rebuild themselves.
 */
#include "src/services/util/ui_layout.h"

#include "bindings/bindings.h"

using namespace engine;
using namespace GameHost;

// `SetUIAnchor` is registered twice under one name, told apart by the type of its argument,
// `SceneObject` or `Transform`. `RefreshTextFont` reads `GameMain.languageFont`, which is nil at
// first, so a script has to set that field before the call for the texts to get a font.
BINDINGS(lua) {
    // `SetUIWidthAndHeight` with (0, 50) on a `sizeDelta` of (200, 80) gives (200, 50), so it
    // cannot set a side to 0. `TextAnchor` counts along rows of three: 5 is row 1, column 2, the
    // middle right. In the pair from `GetContentSizeFitterPreferredSize` the slot tells the kind
    // of size, not the axis: a minimum of 30 gives (30, 0), a preferred size of 80 gives (0, 80).
    // A result of (0, 0) from `ScreenPointToLocalPointInRectangle` can mean a miss or the pivot
    // itself.
    lua.Static("GameHost.Util")
        .Function(
            "SetUIAnchor", [](SceneObject& obj) { obj.Require<UIRect>().Stretch(); }, {"obj"},
            "Anchors the object's UI rect to the corners of its parent, with no inset, so that it fills the parent "
            "exactly. An object without a UI rect is an error.")
        .Function(
            "SetUIAnchor", [](Transform& tra) { tra.Require<UIRect>()->Stretch(); }, {"tra"},
            "The same for the transform's object.")
        .Function("SetUIWidthAndHeight", &Util::SetUIWidthAndHeight, {"obj", "width", "height"},
                  "Sets the UI rect's `sizeDelta` to (`width`, `height`), in pixels; a width or height of exactly 0 "
                  "keeps the present one.")
        .Function(
            "SetTextAnchor", [](Text& text, TextAnchor achor) { text.SetAlignment(achor); }, {"text", "achor"},
            "Aligns the label's text: `achor` is a `TextAnchor`, 0 upper left, 1 upper centre, 2 upper right, on to "
            "8 lower right.")
        .Function("SetGridLayoutAnchor", &Util::SetGridLayoutAnchor, {"layout", "achor"},
                  "Sets where the grid layout places its children, as a `TextAnchor` (0 upper left to 8 lower right).")
        .Function(
            "SetTMPTextAnchor", [](RichText& text, int achor) { text.SetRichAlignment(achor); }, {"text", "achor"},
            "Sets the UI rich text's alignment to the raw alignment value `achor`; a column or row that the "
            "alignments lack counts as left or as the middle.")
        .Function(
            "SetTMPTextShadeColor",
            [](RichText& text, Color one, Color two) {
                // The gradient takes one colour for each corner, the top pair first. Both corners
                // of a pair get the same colour, so the shade runs down the text and does not
                // change across it.
                text.SetGradient({one, one, two, two});
            },
            {"text", "one", "two"},
            "Shades the UI rich text from `one` at the top to `two` at the bottom, and switches its gradient on.")
        .Function("SetImageAlpha", &Util::SetImageAlpha, {"img", "value"},
                  "Sets the alpha of the graphic's colour to `value` (0 to 1), keeping the rest of the colour.")
        .Function("RefreshTextFont", &Util::RefreshTextFont, {"trans"},
                  "Gives `GameMain.languageFont` to every `Text` below `trans`, at any depth and active or not, but "
                  "not to one on `trans` itself.")
        .Function("GetSizeToText", &Util::GetSizeToText, {"str", "text", "img", Unlimited("maxWidth")},
                  "Shows `str` in the label, sized as `GetSize` measures it when wrapped at a width of 540, and makes "
                  "the image 5 larger in each direction.")
        .Function("GetSize", &Util::GetSize, {"text", "str", Unlimited("maxWidth")},
                  "The size `str` would take with the label's font settings: the width unwrapped, in screen pixels "
                  "and at most `maxWidth`; the height wrapped at the label's present width, in the label's units. "
                  "The label is not changed.")
        .Function("SetContentSizeFitter", &Util::SetContentSizeFitter, {"contentSizeFitter", "dir", "fitMode"},
                  "Sets the fitter's horizontal fit (`dir` 0) or vertical fit (any other `dir`) to `fitMode`: 0 none, "
                  "1 the minimum size, 2 the preferred size. Nothing for a nil fitter.")
        .Function("GetContentSizeFitterPreferredSize", &Util::GetContentSizeFitterPreferredSize,
                  {"rect", "contentSizeFitter", "axis"},
                  "Lays out `rect` at once, then, on the horizontal (`axis` 0) or vertical axis: (the minimum size, 0) "
                  "if the fitter fits that axis to its minimum size, else (0, the preferred size), in pixels.")
        .Function("ForceRebuildLayoutImmediate", &Layout::Rebuild, {"layoutRoot"},
                  "Lays out the UI rect and all below it now, rather than at the end of the frame.")
        .Function("ScreenPointToLocalPointInRectangle", &Util::ScreenPointToLocalPointInRectangle,
                  {"rect", "screenPoint", "cam"},
                  "The point in `rect`'s own space, in pixels from its pivot, under the screen point `screenPoint` "
                  "seen through `cam` (nil for a canvas drawn over the screen); (0, 0) when the ray misses the "
                  "rect's plane.")
        .Function("ScenePosToUIPos", &Util::ScenePosToUIPos, {"sceneCamera", "uiCamera", "scenePos", "ui"},
                  "The point in `ui`'s own space over the world position `scenePos` as `sceneCamera` sees it, "
                  "through `uiCamera` as `ScreenPointToLocalPointInRectangle` does.");
}
