#include "bindings/bindings.h"
#include "engine/tween/motions.h"

using namespace engine;

namespace {

template <Space space>
Tween& Move(Transform& target, Vec3 end, float duration) {
    return TweenMove(target, space, end, duration);
}

template <Space space>
Tween& Rotate(Transform& target, Vec3 degrees, float duration, RotateMode mode) {
    return TweenRotate(target, space, degrees, duration, mode);
}

template <Space space>
Tween& Path(Transform& target, std::vector<Vec3> points, float duration, std::optional<PathOptions> options) {
    return TweenPath(target, space, std::move(points), duration, options.value_or(PathOptions()));
}

template <class T>
Tween& Free(T start, T end, float duration, Callback<void(T)> set) {
    return TweenValue(nullptr, start, end, duration, std::move(set));
}

Tween& Type(std::string start, std::string end, float duration, Callback<void(std::string)> set,
            std::optional<TypingOptions> options) {
    return TweenText(
        nullptr, [start] { return start; }, std::move(set), std::move(end), duration,
        options.value_or(TypingOptions()));
}

}  // namespace

BINDINGS(lua) {
    lua.Enum<CurveShape>("CurveShape");
    lua.Enum<Ease>("Ease");
    lua.Enum<LoopStyle>("LoopStyle");
    lua.Enum<PathMode>("PathMode");
    lua.Enum<PathType>("PathType");
    lua.Enum<RotateMode>("RotateMode");
    lua.Enum<ScrambleMode>("ScrambleMode");
    lua.Enum<Space>("Space");

    lua.Class<Tween>("Tween")
        .Property("isActive", &Tween::IsActive)
        .Property("isPlaying", &Tween::IsPlaying)
        .Property("duration", &Tween::Duration)
        .Method("SetEase", &Tween::SetEase, {"ease"})
        .Method("SetEase", &Tween::SetEaseCurve, {"curve"})
        .Method("SetDelay", &Tween::SetDelay, {"seconds"})
        .Method("SetLoops", &Tween::SetLoops, {Unlimited("cycles"), {"style", LoopStyle::Restart}})
        .Method("From", &Tween::From)
        .Method("SetUnscaledTime", &Tween::SetUnscaledTime, {{"unscaled", true}})
        .Method("SetId", &Tween::SetId, {"id"})
        .Method("SetTarget", &Tween::SetTarget, {"target"})
        .Method("OnStart", &Tween::OnStart, {"callback"})
        .Method("OnUpdate", &Tween::OnUpdate, {"callback"})
        .Method("OnComplete", &Tween::OnComplete, {"callback"})
        .Method("Pause", &Tween::Pause)
        .Method("Play", &Tween::Play)
        .Method("Rewind", &Tween::Rewind)
        .Method("Kill", &Tween::Kill, {{"complete", false}})
        .Method("WaitForEnd", &Tween::WaitForEnd);

    lua.Class<Sequence, Tween>("Sequence")
        .Method("Append", &Sequence::Append, {"tween"})
        .Method("Join", &Sequence::Join, {"tween"})
        .Method("Insert", &Sequence::Insert, {"time", "tween"});

    lua.Static("Tweens")
        .Function("Find", [](Value key) { return Tweens::Get().Matching(key); }, {"idOrTarget"})
        .Function("Kill", [](Value key, bool complete) { return Tweens::Get().Kill(key, complete); },
                  {"idOrTarget", {"complete", false}})
        .Function("Sequence", &Sequence::Start, {"target"})
        .Function("DelayedCall", &Tween::DelayedCall, {"delay", "callback", {"unscaledTime", true}})
        .Function("Value", &Free<float>, {"from", "to", "duration", "set"})
        .Function("Vector", &Free<Vec3>, {"from", "to", "duration", "set"})
        .Function("Color", &Free<Color>, {"from", "to", "duration", "set"})
        .Function("Text", &Type, {"from", "to", "duration", "set", "options"})
        .Function("Move", &Move<Space::World>, {"target", "to", "duration"})
        .Function("LocalMove", &Move<Space::Local>, {"target", "to", "duration"})
        .Function("Scale", &TweenScale, {"target", "to", "duration"})
        .Function("Rotate", &Rotate<Space::World>, {"target", "degrees", "duration", {"mode", RotateMode::Shortest}})
        .Function("LocalRotate", &Rotate<Space::Local>,
                  {"target", "degrees", "duration", {"mode", RotateMode::Shortest}})
        .Function("Path", &Path<Space::World>, {"target", "points", "duration", "options"})
        .Function("LocalPath", &Path<Space::Local>, {"target", "points", "duration", "options"})
        .Function("Shake", &TweenShake,
                  {"target", "duration", "strength", {"vibrations", 10}, {"randomness", 90}, {"fadeOut", true}});
}
