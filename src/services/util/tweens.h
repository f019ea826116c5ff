#pragma once

#include <optional>
#include <string>

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "engine/tween/motions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/label.h"

// Ready-made tweens, all with the default ease. One whose object is destroyed ends without its callback.

namespace GameHost::Util {

using Done = engine::Callback<void()>;
using Step = engine::Callback<void(float)>;

// Fades.
void ControleUIImageColorChange(engine::Image& ui, float target, float time, Done func);
/// Runs once, despite its name. Its id is the image.
void ControleUIImageDoFadeLoop(engine::Image& img, float start, float target, float time, Done func);
/// Fades every active `Text` and `Image` on and below `trans`, and calls `func` once for each.
void GetTransColorChange(engine::Transform& trans, float start, float target, float time, Done func);
void TweenMaterialColorFade(engine::SkeletonGraphic& spineObj, float endValue, float duration, Done func);
engine::Tween& TweenTextMeshProAlpha(engine::RichText3D& pro, float endValue, float duration);
engine::Tween& TweenTextMeshProUGUIAlpha(engine::RichText& pro, float endValue, float duration);
engine::Tween& TweenCanvasGroupAlpha(engine::CanvasGroup& cg, float initValue, float endValue, float duration);

// Free values.
void TweenValue(Step func, float initValue, float targetValue, float duration, float delay, Done func_CallBack);
/// Starts from the sprite's width, and leaves the resizing to `func`.
void TweenSpriteRenderSizeX(Step func, const engine::SpriteRenderer& render, float targetValue, float duration,
                            float delay);

// Cameras.
/// The main camera's field of view.
engine::Tween& TweenCameraScale(std::string id, float initValue, float targetValue, float duration);
engine::Tween& TweenShakePosition(float duration, float x, float y, int vibrato);
/// Along a curve through the children of `trans`, turning to the local angles of the last. `index` is not used.
void SetCameraPath(engine::Transform& cameraTransform, const engine::Transform& trans, int index, float duration,
                   Done func);

// Placement.
/// The local position. Scripts also know it as `TweenCharacterMove`.
engine::Tween& TweenSkillEffect(engine::Transform& trans, std::string id, engine::Vec3 initValue,
                                engine::Vec3 targetValue, float duration);
void DoRotate(engine::Transform& trans, engine::Vec3 endValue, float duration);
void DoMove(engine::Transform& trans, engine::Vec3 endValue, float duration, Done callBack);
void DoLocalMove(engine::Transform& trans, engine::Vec3 endValue, float duration);
void DoLocalMoveX(engine::Transform& trans, float endValue, float duration, Done callBack);
/// Also sets the local z to 0.
void DoLocalMoveY(engine::Transform& trans, float startValue, float endValue, float duration, Done callBack);
void DoScale(engine::Transform& trans, float startValue, float endValue, float duration, Done callBack);
/// Also sets the other two scales to 1.
void DoScaleX(engine::Transform& trans, float startValue, float endValue, float duration, Done callBack);
void DoSizeDelta(engine::UIRect& trans, engine::Vec2 endValue, float duration);
void Controll_UI_HeightDoValue(engine::UIRect& trans, float target, float time, Done func);

/// Types a text out.
engine::Tween& DOTextMeshPro(engine::RichText3D& target, std::optional<std::string> endValue, float duration,
                             bool richTextEnabled, engine::ScrambleMode scrambleMode,
                             std::optional<std::string> scrambleChars);

}  // namespace GameHost::Util
