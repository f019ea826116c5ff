/*
 * Gives scripts the clips, the state machine and the animator that runs it, each with the help
 * text that goes with its members. Clips and controllers are assets that scripts can only read
 * here, while the animator is the component through which they steer playback. A script assigns a
 * controller, sets parameters that the exits test, or switches state directly with Play or
 * CrossFade. Parameters, flags and triggers all go through the same pair of functions on the
 * animator, so they share one set of names.
 */
#include "engine/animation/clips/animator.h"

#include "bindings/bindings.h"

using namespace engine;

BINDINGS(lua) {
    // Both properties are bound with a getter alone, so scripts cannot change a clip, which other
    // users of the asset may be playing.
    lua.Class<AnimationClip, Asset>(
           "AnimationClip",
           "Keyed changes to an object and those below it, loaded from an `.anim` file. A track whose object or "
           "component is missing is passed over.")
        .Property("length", &AnimationClip::Length, "Its length, in seconds.")
        .Property("isLooping", &AnimationClip::IsLooping,
                  "Whether it starts again at its end; otherwise it keeps its last pose.");

    // Only the list of clips is offered, without a setter, because a controller is shared: a
    // change made through one animator would reach the others.
    lua.Class<AnimatorController, Asset>(
           "AnimatorController",
           "A state machine whose states play clips, loaded from a `.controller` file: one layer, whose first state is "
           "where an animator begins. The animators that use it share it.")
        .Property("clips", &AnimatorController::Clips,
                  "The clips of its states, in the order of the states, each once.");

    // The speed is a plain field that scripts write directly, while the controller goes through
    // SetController, since a new one has to restart the state machine. The typed parameter calls
    // are thin wrappers over GetParameter and SetParameter, which deal in numbers: SetBool with
    // true stores 1, SetTrigger stores 1 and ResetTrigger 0. GetBool tests for anything other than
    // 0, so a parameter set to 0.5 by SetFloat reads as true. Keep the wrappers in step with each
    // other, or a value written by one will be misread by another.
    lua.Class<Animator, Component>(
           "Animator",
           "Runs a controller's state machine on its object and those below it, in the frame's animation step (after "
           "the tweens, before `LateUpdate`), in game time. It takes at most one exit a frame. Switching its object "
           "off "
           "makes it forget its state and parameters, so that it plays from the first state when shown again; "
           "disabling "
           "the animator alone pauses it.")
        .Field("speed", &Animator::speed, "How fast its clips play, as a factor; 1 by default, 0 holds them.")
        .Property("controller", &Animator::Controller, &Animator::SetController,
                  "Its state machine, or nil for none. Setting it, even to the one it has, starts again from the first "
                  "state with the parameters' first values.")
        .Property("stateName", &Animator::StateName,
                  "The state that plays (during a blend, the one being entered); \"\" without a controller.")
        .Property("normalizedTime", &Animator::NormalizedTime,
                  "How far the present state's clip has played, in lengths of the clip: 0 at its start, and on past 1 "
                  "once it has played through, looping or not.")
        .Property("isInTransition", &Animator::IsInTransition,
                  "Whether it is blending from one state into another, after `CrossFade` or an exit that takes time.")
        .Method("HasState", &Animator::HasState, {"state"},
                "Whether its controller has a state of that name; false without a controller.")
        .Method("Play", &Animator::Play, {"state", {"normalizedTime", 0}},
                "Switches to `state` at once, at `normalizedTime` in lengths of its clip (0, its start, by default); "
                "the objects take the pose in the next animation step. An unknown state is an error.")
        .Method("CrossFade", &Animator::CrossFade, {"state", "seconds"},
                "Blends from the present pose into `state`, played from its start, over `seconds` of the animator's "
                "time. An unknown state is an error.")
        .Method("GetFloat", &Animator::GetParameter, {"name"},
                "The value of a parameter; a flag or a trigger that is set reads 1. An unknown name is an error.")
        .Method("SetFloat", &Animator::SetParameter, {"name", "value"},
                "Sets a parameter, which the exits test from the next animation step. An unknown name is an error.")
        .Method(
            "GetBool", [](Animator& self, std::string name) { return self.GetParameter(name) != 0; }, {"name"},
            "Whether a parameter is other than 0. An unknown name is an error.")
        .Method(
            "SetBool", [](Animator& self, std::string name, bool value) { self.SetParameter(name, value); },
            {"name", "value"}, "Sets a flag parameter to 1 for true, 0 for false. An unknown name is an error.")
        .Method(
            "SetTrigger", [](Animator& self, std::string name) { self.SetParameter(name, 1); }, {"name"},
            "Sets a trigger, which stays set until an exit that asks for it is taken, and is used up by it. An "
            "unknown name is an error.")
        .Method(
            "ResetTrigger", [](Animator& self, std::string name) { self.SetParameter(name, 0); }, {"name"},
            "Clears a trigger that no exit has used up yet. An unknown name is an error.");
}
