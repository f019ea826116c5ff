/*
 * Wraps the engine's tweens in ready-made fades, moves, scalings, camera effects and text typing.
 * Each function starts its tween and returns without waiting; the tween then calls a setter as it
 * runs, and `func` or `callBack` when it completes. Functions with a start value either write it
 * to the object before the tween is made, or hand it to a value tween that ignores the object's
 * current state. Those that return the `Tween` let the caller add to it, such as a completion
 * callback.
 */
#include "src/services/util/tweens.h"

#include "src/services/util/placement.h"
#include "src/services/util/ui_layout.h"

namespace GameHost {

using namespace engine;

namespace {

// Changes the alpha from whatever it is now. It serves images, texts, skeleton graphics and
// `RichText` alike, since they are all `Graphic`.
Tween& Fade(Graphic& graphic, float end, float duration) {
    return TweenAlpha(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween& FadeFrom(Graphic& graphic, float start, float end, float duration) {
    // Written before the tween is made, so that the fade begins at `start` and not at the current
    // alpha.
    Util::SetImageAlpha(graphic, start);
    return Fade(graphic, end, duration);
}

}  // namespace

void Util::ControleUIImageColorChange(Image& ui, float target, float time, Done func) {
    Fade(ui, target, time).OnComplete(std::move(func));
}

void Util::ControleUIImageDoFadeLoop(Image& img, float start, float target, float time, Done func) {
    FadeFrom(img, start, target, time).SetId(&img).OnComplete(std::move(func));
}

void Util::GetTransColorChange(Transform& trans, float start, float target, float time, Done func) {
    // Generic because the lists of `Text` and of `Image` differ in type.
    const auto fadeAll = [&](const auto& graphics) {
        for (Graphic* graphic : graphics) {
            // `func` is copied and not moved, because each tween needs its own. Two active texts
            // and three active images make five tweens and up to five calls; with no active
            // graphic there is no call at all. Activity is checked only now, so an object
            // activated later is not faded.
            if (graphic->GetObject().IsActiveInHierarchy()) FadeFrom(*graphic, start, target, time).OnComplete(func);
        }
    };
    fadeAll(trans.GetObject().GetComponentsInChildren<Text>());
    fadeAll(trans.GetObject().GetComponentsInChildren<Image>());
}

void Util::TweenMaterialColorFade(SkeletonGraphic& spineObj, float endValue, float duration, Done func) {
    Fade(spineObj, endValue, duration).OnComplete(std::move(func));
}

Tween& Util::TweenTextMeshProAlpha(RichText3D& pro, float endValue, float duration) {
    // `RichText3D` goes through the colour of `WorldLabel`, while `Fade` works on a `Graphic`.
    return TweenAlpha(pro, &WorldLabel::GetColor, &WorldLabel::SetColor, endValue, duration);
}

Tween& Util::TweenTextMeshProUGUIAlpha(RichText& pro, float endValue, float duration) {
    return Fade(pro, endValue, duration);
}

Tween& Util::TweenCanvasGroupAlpha(CanvasGroup& cg, float initValue, float endValue, float duration) {
    // The setter keeps a reference to the group, so the group is also given as the tween's object,
    // which ties the tween to its lifetime.
    return engine::TweenValue(&cg, initValue, endValue, duration, [&cg](float alpha) { cg.alpha = alpha; });
}

void Util::TweenValue(Step func, float initValue, float targetValue, float duration, float delay, Done func_CallBack) {
    // The qualifier is needed, since the bare name would find this very function. With null as its
    // object the tween is tied to nothing in the scene, so whatever `func` uses must stay valid
    // until the tween ends.
    engine::TweenValue(nullptr, initValue, targetValue, duration, std::move(func))
        .SetDelay(delay)
        .OnComplete(std::move(func_CallBack));
}

void Util::TweenSpriteRenderSizeX(Step func, const SpriteRenderer& render, float targetValue, float duration,
                                  float delay) {
    // The width is read now and not after the delay, so a resize in between does not change the
    // starting value. The bare name here means the `TweenValue` above.
    TweenValue(std::move(func), render.Size().x, targetValue, duration, delay, nullptr);
}

Tween& Util::TweenCameraScale(std::string id, float initValue, float targetValue, float duration) {
    // Chosen once: the tween stays with this camera even if another becomes the main one. Throws
    // when there is none.
    Camera& camera = MainCamera();
    // `camera` is itself a reference, so the capture refers to the camera and stays good after
    // this function returns.
    const auto set = [&camera](float degrees) { camera.fieldOfView = degrees; };
    return engine::TweenValue(&camera, initValue, targetValue, duration, set).SetId(std::move(id));
}

Tween& Util::TweenShakePosition(float duration, float x, float y, int vibrato) {
    // The strength on z is 0, so only `x` and `y` contribute to the shake.
    return TweenShake(MainCamera().GetTransform(), duration, {x, y, 0}, vibrato, 90, true);
}

void Util::SetCameraPath(Transform& cameraTransform, const Transform& trans, int, float duration, Done func) {
    // Checked before any tween starts, because `back()` below needs at least one child.
    if (trans.Children().empty()) throw Error("\"{}\" has no children to make a path of", trans.Name());
    const PathOptions curve{.type = PathType::CatmullRom, .resolution = 10, .mode = PathMode::Full3D};
    // The points are world positions copied at this moment, so moving the children later does not
    // bend the path.
    TweenPath(cameraTransform, Space::World, GetControlPointsPosition(trans), duration, curve)
        .OnComplete(std::move(func));
    // A second tween, running beside the path for the same time. `func` is attached to the path
    // alone.
    DoRotate(cameraTransform, trans.Children().back()->LocalEulerAngles(), duration);
}

Tween& Util::TweenSkillEffect(Transform& trans, std::string id, Vec3 initValue, Vec3 targetValue, float duration) {
    // Each step writes the whole local position, so changes others make to it meanwhile are
    // overwritten.
    const auto set = [&trans](Vec3 position) { trans.SetLocalPosition(position); };
    return engine::TweenValue(&trans, initValue, targetValue, duration, set).SetId(std::move(id));
}

void Util::DoRotate(Transform& trans, Vec3 endValue, float duration) {
    TweenRotate(trans, Space::World, endValue, duration);
}

void Util::DoMove(Transform& trans, Vec3 endValue, float duration, Done callBack) {
    TweenMove(trans, Space::World, endValue, duration).OnComplete(std::move(callBack));
}

void Util::DoLocalMove(Transform& trans, Vec3 endValue, float duration) {
    TweenMove(trans, Space::Local, endValue, duration);
}

void Util::DoLocalMoveX(Transform& trans, float endValue, float duration, Done callBack) {
    // Axis 0 is x, and 1 in `DoLocalMoveY` is y.
    TweenMoveAxis(trans, Space::Local, 0, endValue, duration).OnComplete(std::move(callBack));
}

void Util::DoLocalMoveY(Transform& trans, float startValue, float endValue, float duration, Done callBack) {
    // Puts the object at its start first: from (4, 9, 7) with `startValue` 1 it jumps to (4, 1,
    // 0), and then only y moves.
    trans.SetLocalPosition({trans.LocalPosition().x, startValue, 0});
    TweenMoveAxis(trans, Space::Local, 1, endValue, duration).OnComplete(std::move(callBack));
}

void Util::DoScale(Transform& trans, float startValue, float endValue, float duration, Done callBack) {
    trans.SetLocalScale(Vec3(startValue));
    TweenScale(trans, Vec3(endValue), duration).OnComplete(std::move(callBack));
}

void Util::DoScaleX(Transform& trans, float startValue, float endValue, float duration, Done callBack) {
    // A scale of (2, 3, 4) with `startValue` 0.5 becomes (0.5, 1, 1) at once, before x starts to
    // change.
    trans.SetLocalScale({startValue, 1, 1});
    TweenScaleAxis(trans, 0, endValue, duration).OnComplete(std::move(callBack));
}

void Util::DoSizeDelta(UIRect& trans, Vec2 endValue, float duration) {
    TweenProperty(trans, &UIRect::SizeDelta, &UIRect::SetSizeDelta, endValue, duration);
}

void Util::Controll_UI_HeightDoValue(UIRect& trans, float target, float time, Done func) {
    const auto get = [](UIRect& rect) { return rect.Size().y; };
    const auto set = [](UIRect& rect, float height) { rect.SetSizeDelta({rect.Size().x, height}); };
    TweenProperty(trans, get, set, target, time).OnComplete(std::move(func));
}

Tween& Util::DOTextMeshPro(RichText3D& target, std::optional<std::string> endValue, float duration,
                           bool richTextEnabled, ScrambleMode scrambleMode, std::optional<std::string> scrambleChars) {
    // An absent `endValue` counts as an empty text, as do absent `scrambleChars`. The getter and
    // setter hold a reference to the label, which is also the tween's object.
    return TweenText(
        &target, [&target] { return target.GetText(); }, [&target](const std::string& text) { target.SetText(text); },
        endValue.value_or(""), duration, {richTextEnabled, scrambleMode, scrambleChars.value_or("")});
}

}  // namespace GameHost
