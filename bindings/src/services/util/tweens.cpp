/*
 * Gives scripts timed changes of colour, position, rotation, scale, size, text and camera through
 * the script class `GameHost.Util`. A script passes a target and a duration in seconds, and the
 * native function starts a tween that runs over the following frames. Completion reaches the
 * script in one of two ways: through a callback passed as an argument, or through the tween that
 * some entries return. A callback is not a sure place for cleanup, because a tween whose object is
 * destroyed ends without calling it.
 */
#include "src/services/util/tweens.h"

#include "bindings/bindings.h"

using namespace GameHost;

// Arguments are matched by position, and neighbouring entries differ in what they expect.
// `DoLocalMoveX` takes no start value but `DoLocalMoveY` does, so the arguments (trans, 100, 0.5,
// callBack) mean "to 100 in 0.5 seconds" for the first and "from 100 to 0.5" for the second, with
// the callback landing in the duration's place. `SetCameraPath` ignores `index`, yet a script must
// still pass something there, or the duration and `func` each move up one place.
// `TweenCharacterMove` is bound to `Util::TweenSkillEffect`, so changing that function changes
// both script names.
BINDINGS(lua) {
    // `TweenValue` from 0 to 10 with duration 2 and delay 1 starts calling `func` after 1 second
    // and reaches 10 at 3 seconds; the ease decides the values between, so halfway need not be 5.
    // `GetTransColorChange` over three matching graphics calls `func` three times, and with none
    // it has nothing to call it for. `DoScaleX` from 0.5 overwrites the whole scale with (0.5, 1,
    // 1), losing earlier y and z values. `DoMove` is in world space: under an unrotated, unscaled
    // parent at (10, 0, 0), moving to (12, 0, 0) ends at local (2, 0, 0).
    lua.Static("GameHost.Util")
        .Function(
            "ControleUIImageColorChange", &Util::ControleUIImageColorChange, {"ui", "target", "time", "func"},
            "Fades the UI image from its alpha to `target` (0 to 1) over `time` seconds, then calls `func()`. All of "
            "`Util`'s tweens use the default ease, and one whose object is destroyed ends without its callback.")
        .Function("ControleUIImageDoFadeLoop", &Util::ControleUIImageDoFadeLoop,
                  {"img", "start", "target", "time", "func"},
                  "Sets the image's alpha to `start` and fades it to `target` over `time` seconds, once despite the "
                  "name, then calls `func()`. The tween's id is the image.")
        .Function("GetTransColorChange", &Util::GetTransColorChange, {"trans", "start", "target", "time", "func"},
                  "Fades every active `Text` and `Image` on and below `trans` from the alpha `start` to `target` over "
                  "`time` seconds; `func()` is called once for each of them.")
        .Function("TweenMaterialColorFade", &Util::TweenMaterialColorFade, {"spineObj", "endValue", "duration", "func"},
                  "Fades the UI skeleton graphic's alpha to `endValue` over `duration` seconds, then calls `func()`.")
        .Function("TweenTextMeshProAlpha", &Util::TweenTextMeshProAlpha, {"pro", "endValue", "duration"},
                  "Fades the world rich text's alpha to `endValue` over `duration` seconds, and returns the tween.")
        .Function("TweenTextMeshProUGUIAlpha", &Util::TweenTextMeshProUGUIAlpha, {"pro", "endValue", "duration"},
                  "Fades the UI rich text's alpha to `endValue` over `duration` seconds, and returns the tween.")
        .Function("TweenCanvasGroupAlpha", &Util::TweenCanvasGroupAlpha, {"cg", "initValue", "endValue", "duration"},
                  "Tweens the canvas group's `alpha` from `initValue` to `endValue` over `duration` seconds, and "
                  "returns the tween.")
        .Function("TweenValue", &Util::TweenValue,
                  {"func", "initValue", "targetValue", "duration", "delay", "func_CallBack"},
                  "After `delay` seconds, calls `func(value)` each frame with a number going from `initValue` to "
                  "`targetValue` over `duration` seconds, then `func_CallBack()`.")
        .Function("TweenSpriteRenderSizeX", &Util::TweenSpriteRenderSizeX,
                  {"func", "render", "targetValue", "duration", "delay"},
                  "As `TweenValue`, from the sprite renderer's width to `targetValue`; it resizes nothing itself, and "
                  "leaves that to `func(width)`.")
        .Function("TweenCameraScale", &Util::TweenCameraScale, {"id", "initValue", "targetValue", "duration"},
                  "Tweens the main camera's field of view, in degrees, from `initValue` to `targetValue` over "
                  "`duration` seconds, with the id `id`, and returns the tween. Without a main camera it is an error.")
        .Function("TweenShakePosition", &Util::TweenShakePosition, {"duration", "x", "y", "vibrato"},
                  "Shakes the main camera's position by up to `x` and `y` for `duration` seconds, `vibrato` times, and "
                  "returns the tween. Without a main camera it is an error.")
        .Function("SetCameraPath", &Util::SetCameraPath, {"cameraTransform", "trans", "index", "duration", "func"},
                  "Moves `cameraTransform` in `duration` seconds along a smooth curve through the world positions of "
                  "the children of `trans`, turning it to the last child's local angles, then calls `func()`; `index` "
                  "is not used. A `trans` without children is an error.")
        .Function("TweenSkillEffect", &Util::TweenSkillEffect, {"trans", "id", "initValue", "targetValue", "duration"},
                  "Tweens the local position from `initValue` to `targetValue` over `duration` seconds, with the id "
                  "`id`, and returns the tween.")
        .Function("TweenCharacterMove", &Util::TweenSkillEffect,
                  {"trans", "id", "initValue", "targetValue", "duration"}, "The same as `TweenSkillEffect`.")
        .Function("DoRotate", &Util::DoRotate, {"trans", "endValue", "duration"},
                  "Turns the transform to the world Euler angles `endValue`, in degrees, over `duration` seconds.")
        .Function(
            "DoMove", &Util::DoMove, {"trans", "endValue", "duration", "callBack"},
            "Moves the transform to the world position `endValue` over `duration` seconds, then calls `callBack()`.")
        .Function("DoLocalMove", &Util::DoLocalMove, {"trans", "endValue", "duration"},
                  "Moves the transform to the local position `endValue` over `duration` seconds.")
        .Function("DoLocalMoveX", &Util::DoLocalMoveX, {"trans", "endValue", "duration", "callBack"},
                  "Moves the local x to `endValue` over `duration` seconds, then calls `callBack()`.")
        .Function("DoLocalMoveY", &Util::DoLocalMoveY, {"trans", "startValue", "endValue", "duration", "callBack"},
                  "Sets the local y to `startValue` and the local z to 0, moves y to `endValue` over `duration` "
                  "seconds, then calls `callBack()`.")
        .Function("DoScale", &Util::DoScale, {"trans", "startValue", "endValue", "duration", "callBack"},
                  "Sets the local scale to `startValue` in every axis and tweens it to `endValue` over `duration` "
                  "seconds, then calls `callBack()`.")
        .Function("DoScaleX", &Util::DoScaleX, {"trans", "startValue", "endValue", "duration", "callBack"},
                  "Sets the local scale to (`startValue`, 1, 1) and tweens x to `endValue` over `duration` seconds, "
                  "then calls `callBack()`.")
        .Function("DoSizeDelta", &Util::DoSizeDelta, {"trans", "endValue", "duration"},
                  "Tweens the UI rect's `sizeDelta` to `endValue`, in pixels, over `duration` seconds.")
        .Function("Controll_UI_HeightDoValue", &Util::Controll_UI_HeightDoValue, {"trans", "target", "time", "func"},
                  "Tweens the UI rect's height to `target` pixels over `time` seconds, by setting its `sizeDelta` to "
                  "its present width and the height, then calls `func()`.")
        .Function("DOTextMeshPro", &Util::DOTextMeshPro,
                  {"target", "endValue", "duration", "richTextEnabled", "scrambleMode", "scrambleChars"},
                  "Types the world rich text out from its present text to `endValue` (nil for \"\") over `duration` "
                  "seconds, keeping mark-up whole if `richTextEnabled`; characters not yet typed show as "
                  "`scrambleMode` says, drawn from `scrambleChars` when that is given. Returns the tween.");
}
