/*
 * Sizes, aligns and measures UI elements, and maps points from screen or scene into a rectangle.
 * Text sizing depends on order: the height is measured at the rectangle's current width, so
 * `GetSizeToText` first sets a known box and only then measures and applies the result.
 */
#include "src/services/util/ui_layout.h"

#include "src/core/game_settings.h"

namespace GameHost {

using namespace engine;

void Util::SetUIWidthAndHeight(UIRect& obj, float width, float height) {
    // A 0 means keep that side: width 0 and height 30 on a 100 by 50 rectangle write (100, 30).
    obj.SetSizeDelta({width == 0 ? obj.Size().x : width, height == 0 ? obj.Size().y : height});
}

void Util::SetGridLayoutAnchor(GridLayoutGroup& layout, TextAnchor achor) {
    layout.childAlignment = achor;
    // The alignment is a plain field, so the group must be told that its layout is out of date.
    layout.SetDirty();
}

void Util::RefreshTextFont(const Transform& trans) {
    for (const Transform* child : trans.Children()) {
        if (auto* text = child->GetComponent<Text>()) text->SetFont(GameSettings::languageFont);
        // Goes down through all levels, inactive children included, but leaves a `Text` on the
        // starting object itself alone.
        RefreshTextFont(*child);
    }
}

// The width is capped, so 300 with a `maxWidth` of 200 gives 200. The height belongs to the
// current width of the text's rectangle, not to the width returned.
Vec2 Util::GetSize(const Text& text, const std::string& str, float maxWidth) {
    return {std::min(maxWidth, text.MeasureWidth(str) * text.PixelsPerUnit()),
            text.MeasureHeight(str, text.GetUIRect().Size().x)};
}

void Util::GetSizeToText(const std::string& str, Text& text, Image& img, int maxWidth) {
    constexpr Vec2 kMeasuringBox{540, 54}, kMargin{5, 5};
    // Must precede `GetSize`, which would otherwise measure the height at a width left from an
    // earlier text.
    text.GetUIRect().SetSizeDelta(kMeasuringBox);
    const Vec2 size = GetSize(text, str, float(maxWidth));
    text.SetText(str);
    text.GetUIRect().SetSizeDelta(size);
    // A text of 200 by 54 gets an image of 205 by 59.
    img.GetUIRect().SetSizeDelta(size + kMargin);
}

void Util::SetContentSizeFitter(ContentSizeFitter* contentSizeFitter, int dir, FitMode fitMode) {
    // Below, a `dir` of 0 means horizontal and anything else vertical.
    if (!contentSizeFitter) return;
    (dir == 0 ? contentSizeFitter->horizontalFit : contentSizeFitter->verticalFit) = fitMode;
    contentSizeFitter->SetDirty();
}

Vec2 Util::GetContentSizeFitterPreferredSize(UIRect& rect, const ContentSizeFitter& contentSizeFitter, int axis) {
    // Brings the layout up to date before its sizes are read.
    Layout::Rebuild(rect);
    const FitMode mode = axis == 0 ? contentSizeFitter.horizontalFit : contentSizeFitter.verticalFit;
    const LayoutSizes sizes = Layout::SizesOf(rect, axis == 0 ? 0 : 1);
    // The place tells the kind of size, whatever the axis: a minimum of 80 gives (80, 0), a
    // preferred size of 120 gives (0, 120).
    return mode == FitMode::MinSize ? Vec2(sizes.min, 0) : Vec2(0, sizes.preferred);
}

Vec2 Util::ScreenPointToLocalPointInRectangle(const UIRect& rect, Vec2 screenPoint, const Camera* cam) {
    // A point that cannot be mapped gives (0, 0), the same as the local origin.
    return rect.ScreenToLocal(screenPoint, cam).value_or(Vec2(0));
}

Vec2 Util::ScenePosToUIPos(const Camera& sceneCamera, const Camera* uiCamera, Vec3 scenePos, const UIRect& ui) {
    // The scene camera turns the world point into pixels, the depth is dropped, and the UI camera
    // maps the pixels into `ui`.
    return ScreenPointToLocalPointInRectangle(ui, Vec2(sceneCamera.WorldToScreenPoint(scenePos)), uiCamera);
}

void Util::SetImageAlpha(Graphic& img, float value) { img.SetColor(img.GetColor().WithAlpha(value)); }

}  // namespace GameHost
