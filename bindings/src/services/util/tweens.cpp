#include "src/services/util/tweens.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Static("GameHost.Util")
        .Function("ControleUIImageColorChange", &Util::ControleUIImageColorChange, {"ui", "target", "time", "func"})
        .Function("ControleUIImageDoFadeLoop", &Util::ControleUIImageDoFadeLoop,
                  {"img", "start", "target", "time", "func"})
        .Function("GetTransColorChange", &Util::GetTransColorChange, {"trans", "start", "target", "time", "func"})
        .Function("TweenMaterialColorFade", &Util::TweenMaterialColorFade, {"spineObj", "endValue", "duration", "func"})
        .Function("TweenTextMeshProAlpha", &Util::TweenTextMeshProAlpha, {"pro", "endValue", "duration"})
        .Function("TweenTextMeshProUGUIAlpha", &Util::TweenTextMeshProUGUIAlpha, {"pro", "endValue", "duration"})
        .Function("TweenCanvasGroupAlpha", &Util::TweenCanvasGroupAlpha, {"cg", "initValue", "endValue", "duration"})
        .Function("TweenValue", &Util::TweenValue,
                  {"func", "initValue", "targetValue", "duration", "delay", "func_CallBack"})
        .Function("TweenSpriteRenderSizeX", &Util::TweenSpriteRenderSizeX,
                  {"func", "render", "targetValue", "duration", "delay"})
        .Function("TweenCameraScale", &Util::TweenCameraScale, {"id", "initValue", "targetValue", "duration"})
        .Function("TweenShakePosition", &Util::TweenShakePosition, {"duration", "x", "y", "vibrato"})
        .Function("SetCameraPath", &Util::SetCameraPath, {"cameraTransform", "trans", "index", "duration", "func"})
        .Function("TweenSkillEffect", &Util::TweenSkillEffect, {"trans", "id", "initValue", "targetValue", "duration"})
        .Function("TweenCharacterMove", &Util::TweenSkillEffect,
                  {"trans", "id", "initValue", "targetValue", "duration"})
        .Function("DoRotate", &Util::DoRotate, {"trans", "endValue", "duration"})
        .Function("DoMove", &Util::DoMove, {"trans", "endValue", "duration", "callBack"})
        .Function("DoLocalMove", &Util::DoLocalMove, {"trans", "endValue", "duration"})
        .Function("DoLocalMoveX", &Util::DoLocalMoveX, {"trans", "endValue", "duration", "callBack"})
        .Function("DoLocalMoveY", &Util::DoLocalMoveY, {"trans", "startValue", "endValue", "duration", "callBack"})
        .Function("DoScale", &Util::DoScale, {"trans", "startValue", "endValue", "duration", "callBack"})
        .Function("DoScaleX", &Util::DoScaleX, {"trans", "startValue", "endValue", "duration", "callBack"})
        .Function("DoSizeDelta", &Util::DoSizeDelta, {"trans", "endValue", "duration"})
        .Function("Controll_UI_HeightDoValue", &Util::Controll_UI_HeightDoValue, {"trans", "target", "time", "func"})
        .Function("DOTextMeshPro", &Util::DOTextMeshPro,
                  {"target", "endValue", "duration", "richTextEnabled", "scrambleMode", "scrambleChars"});
}
