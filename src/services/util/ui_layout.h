#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text/label.h"

// Sizes, fonts and coordinates of the UI. An axis or direction is horizontal for 0, and vertical for anything else.

namespace GameHost::Util {

/// Sets the size delta; 0 stands for the present width or height.
void SetUIWidthAndHeight(engine::UIRect& obj, float width, float height);
void SetGridLayoutAnchor(engine::GridLayoutGroup& layout, engine::TextAnchor achor);

/// Gives the language's font to every `Text` below `trans`, active or not, but not to one on `trans` itself.
void RefreshTextFont(const engine::Transform& trans);
/// The unwrapped width in screen pixels, at most `maxWidth`; and the height in units, wrapped at the label's width.
engine::Vec2 GetSize(const engine::Text& text, const std::string& str, float maxWidth);
/// Shows `str`, and fits the label and its backdrop to it.
void GetSizeToText(const std::string& str, engine::Text& text, engine::Image& img, int maxWidth);

void SetContentSizeFitter(engine::ContentSizeFitter* contentSizeFitter, int dir, engine::FitMode fitMode);
/// Whatever the axis: (minimum size, 0) where the fitter fits to that, else (0, preferred size).
engine::Vec2 GetContentSizeFitterPreferredSize(engine::UIRect& rect, const engine::ContentSizeFitter& contentSizeFitter,
                                               int axis);

/// The camera is null for an overlay. (0, 0) when the ray misses the rectangle's plane.
engine::Vec2 ScreenPointToLocalPointInRectangle(const engine::UIRect& rect, engine::Vec2 screenPoint,
                                                const engine::Camera* cam);
engine::Vec2 ScenePosToUIPos(const engine::Camera& sceneCamera, const engine::Camera* uiCamera, engine::Vec3 scenePos,
                             const engine::UIRect& ui);

void SetImageAlpha(engine::Graphic& img, float value);

}  // namespace GameHost::Util
