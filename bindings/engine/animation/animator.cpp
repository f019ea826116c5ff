#include "engine/animation/clips/animator.h"

#include "bindings/bindings.h"

using namespace engine;

BINDINGS(lua) {
    lua.Class<AnimationClip, Asset>("AnimationClip")
        .Property("length", &AnimationClip::Length)
        .Property("isLooping", &AnimationClip::IsLooping);

    lua.Class<AnimatorController, Asset>("AnimatorController").Property("clips", &AnimatorController::Clips);

    lua.Class<Animator, Component>("Animator")
        .Field("speed", &Animator::speed)
        .Property("controller", &Animator::Controller, &Animator::SetController)
        .Property("stateName", &Animator::StateName)
        .Property("normalizedTime", &Animator::NormalizedTime)
        .Property("isInTransition", &Animator::IsInTransition)
        .Method("HasState", &Animator::HasState, {"state"})
        .Method("Play", &Animator::Play, {"state", {"normalizedTime", 0}})
        .Method("CrossFade", &Animator::CrossFade, {"state", "seconds"})
        .Method("GetFloat", &Animator::GetParameter, {"name"})
        .Method("SetFloat", &Animator::SetParameter, {"name", "value"})
        .Method("GetBool", [](Animator& self, std::string name) { return self.GetParameter(name) != 0; }, {"name"})
        .Method("SetBool", [](Animator& self, std::string name, bool value) { self.SetParameter(name, value); },
                {"name", "value"})
        .Method("SetTrigger", [](Animator& self, std::string name) { self.SetParameter(name, 1); }, {"name"})
        .Method("ResetTrigger", [](Animator& self, std::string name) { self.SetParameter(name, 0); }, {"name"});
}
