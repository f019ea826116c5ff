#include "bindings/bindings.h"
#include "src/ui/transition/transition_combiner.h"
#include "src/ui/transition/transition_components.h"

using namespace engine;
using namespace GameHost;

namespace {

std::string Spaced(std::string_view name) { return fmt::format("UIFramework.Transition.{}", name); }

template <class T>
ClassBinder<T> WithContract(ClassBinder<T> binder) {
    return binder.Property("length", &T::Length)
        .Property("isPlaying", &T::IsPlaying)
        .Property("finished", &T::Finished)
        .Method("PlayUntilFinish", &T::PlayUntilFinish)
        .Method("Play", &T::Play)
        .Method("Pause", &T::Pause)
        .Method("Resume", &T::Resume)
        .Method("Stop", &T::Stop, {"finish"})
        .Method("ResetState", &T::ResetState);
}

/// A kind of record, and the component that holds one.
template <class Record, class Mono>
ClassBinder<Record> Kind(Binder& lua, const std::string& name, const char* recordField) {
    lua.Class<Mono, MonoTransition>(Spaced(name + "Mono")).Field(recordField, &Mono::record);
    return lua.Class<Record, TweenTransition>(Spaced(name)).template Constructor<>().Field("target", &Record::target);
}

/// Unlike a plain enum field, this takes any number.
template <class Record, auto field>
void SetOpenEnum(Record& record, int value) {
    record.*field = std::remove_reference_t<decltype(record.*field)>(value);
}

}  // namespace

BINDINGS(lua) {
    lua.Enum<ECombineType>(Spaced("ECombineType"));
    lua.Enum<ELoop>(Spaced("ELoop"));
    lua.Enum<EScaleType>(Spaced("EScaleType"));
    lua.Enum<ESizeType>(Spaced("ESizeType"));
    lua.Enum<EStartValueType>(Spaced("EStartValueType"));
    lua.Enum<MoveType>(Spaced("MoveType"));

    WithContract(lua.Class<Transition>(Spaced("Transition")))
        .Field("onStart", &Transition::onStart)
        .Field("onComplete", &Transition::onComplete);

    lua.Class<TweenTransition, Transition>(Spaced("TweenTransition"))
        .Field("delay", &TweenTransition::delay)
        .Field("duration", &TweenTransition::duration)
        .Field("loop", &TweenTransition::loop)
        .Field("loopType", &TweenTransition::loopType)
        .Field("ease", &TweenTransition::ease)
        .Field("inverse", &TweenTransition::inverse)
        .Field("startValueType", &TweenTransition::startValueType);

    Kind<FadeTransition, FadeTransitionMono>(lua, "FadeTransition", "fadeTransition")
        .Field("initValue", &FadeTransition::initValue)
        .Field("destValue", &FadeTransition::destValue);

    Kind<MoveTransition, MoveTransitionMono>(lua, "MoveTransition", "moveTransition")
        .Property(
            "moveType", [](MoveTransition& self) { return self.moveType; },
            &SetOpenEnum<MoveTransition, &MoveTransition::moveType>)
        .Field("initVector3", &MoveTransition::initVector3)
        .Field("destVector3", &MoveTransition::destVector3)
        .Field("initVector2", &MoveTransition::initVector2)
        .Field("destVector2", &MoveTransition::destVector2)
        .Field("initFloat", &MoveTransition::initFloat)
        .Field("destFloat", &MoveTransition::destFloat);

    Kind<PathTransition, PathTransitionMono>(lua, "PathTransition", "pathTransition")
        .Field("path", &PathTransition::path)
        .Field("pathType", &PathTransition::pathType)
        .Field("pathMode", &PathTransition::pathMode)
        .Field("resolution", &PathTransition::resolution)
        .Field("space", &PathTransition::space);

    Kind<RectSizeTransition, RectSizeTransitionMono>(lua, "RectSizeTransition", "rectSizeTransition")
        .Property(
            "sizeType", [](RectSizeTransition& self) { return self.sizeType; },
            &SetOpenEnum<RectSizeTransition, &RectSizeTransition::sizeType>)
        .Field("initValue", &RectSizeTransition::initValue)
        .Field("destValue", &RectSizeTransition::destValue)
        .Field("initFloat", &RectSizeTransition::initFloat)
        .Field("destFloat", &RectSizeTransition::destFloat);

    Kind<RotateTransition, RotateTransitionMono>(lua, "RotateTransition", "rotateTransition")
        .Field("rotateMode", &RotateTransition::rotateMode)
        .Field("space", &RotateTransition::space)
        .Field("InitVector3", &RotateTransition::InitVector3)
        .Field("destVector3", &RotateTransition::destVector3);

    Kind<ScaleTransition, ScaleTransitionMono>(lua, "ScaleTransition", "scaleTransition")
        .Property(
            "scaleType", [](ScaleTransition& self) { return self.scaleType; },
            &SetOpenEnum<ScaleTransition, &ScaleTransition::scaleType>)
        .Field("initVector3", &ScaleTransition::initVector3)
        .Field("destVector3", &ScaleTransition::destVector3)
        .Field("initFloat", &ScaleTransition::initFloat)
        .Field("destFloat", &ScaleTransition::destFloat);

    WithContract(lua.Class<MonoTransition, Component>(Spaced("MonoTransition"))).Field("name", &MonoTransition::name);

    lua.Class<AnimationTransitionMono, MonoTransition>(Spaced("AnimationTransitionMono"))
        .Field("clip", &AnimationTransitionMono::clip)
        .Field("anim", &AnimationTransitionMono::anim);

    lua.Class<StretchTransitionMono, MonoTransition>(Spaced("StretchTransitionMono"))
        .Field("target", &StretchTransitionMono::target)
        .Field("initSize", &StretchTransitionMono::initSize)
        .Field("destSize", &StretchTransitionMono::destSize)
        .Field("horizonDuration", &StretchTransitionMono::horizonDuration)
        .Field("verticalDuration", &StretchTransitionMono::verticalDuration)
        .Field("horizonDelay", &StretchTransitionMono::horizonDelay)
        .Field("verticalDelay", &StretchTransitionMono::verticalDelay)
        .Field("horizonEase", &StretchTransitionMono::horizonEase)
        .Field("verticalEase", &StretchTransitionMono::verticalEase);

    lua.Class<TransitionCombiner, MonoTransition>(Spaced("TransitionCombiner"))
        .Field("transitionList", &TransitionCombiner::transitionList)
        .Method("CombineTransition", &TransitionCombiner::CombineTransition);
}
