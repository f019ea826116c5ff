/*
 * Registers frame events, routines and the general event type with Lua. `Looper` and
 * `Routine.Start` hand their work to the single `Vm`, which keeps the loop events and starts the
 * runs. The wait functions do not block: they return a `Yield` that describes what to wait for.
 * `HostRoutine` and `Event` then let a script act on the run or the event it got hold of.
 */
#include "engine/script/vm.h"

#include "bindings/bindings.h"

using namespace engine;

using Function = Callback<void()>;

// `Function` takes and returns nothing, which fits the loop events. `Routine.Start` and `Event`
// use it as a carrier: they take out the script function with `Script()`, so that arguments reach
// it in their own way.
BINDINGS(lua) {
    // The name is looked up in `LoopEvent` at each call, so `Remove` needs the same name as `Add`:
    // a function added at "update" is not removed by naming "lateUpdate".
    lua.Static("Looper", "Functions called every frame, with no arguments, in the order they were added.")
        .Function(
            "Add", [](std::string_view event, Function f) { Vm::Get().LoopEvent(event).Add(f); }, {"event", "f"},
            "Calls `f` from now on at each \"update\" (once a frame, among the components' `Update`s, before routines "
            "resume), \"lateUpdate\" (once a frame, after routines and tweens, before drawing) or \"fixedUpdate\" "
            "(once per 0.02 s of game time, before \"update\": none, one or several times a frame). Another name is an "
            "error.")
        .Function(
            "Remove", [](std::string_view event, Function f) { Vm::Get().LoopEvent(event).Remove(f); }, {"event", "f"},
            "Stops calling `f` at that event; one that was not added is no error.");

    // `count` and `seconds` go into the `Yield` as the script gave them; the lower limits
    // described below are not applied in these lambdas.
    lua.Static("Routine",
               "Functions that run across frames. The waits below may only be called from the function given to "
               "`Routine.Start` itself (not from a coroutine of its own); elsewhere they are an error.")
        .Function(
            "Start", [](Function f, VarArgs args) { return Vm::Get().StartRoutine(f.Script(), args.values); },
            {"f", "args"},
            "Runs `f(...)` as a routine and returns its `HostRoutine`. Its first step runs at once, up to its first "
            "wait or its end, before `Start` returns; each wait resumes in the frame's routine step, after the "
            "components' `Update`. An error in it is logged and ends it. A plain `coroutine.yield()` waits until the "
            "next routine step.")
        .Function(
            "WaitFrames", [](int count) { return Yield{Frames(count)}; }, {Unlimited("count", 1)},
            "Waits `count` frames (1 by default; less than 1 counts as 1), resuming in the routine step of that frame.")
        .Function(
            "WaitSeconds", [](double seconds) { return Yield{Seconds(seconds)}; }, {Unlimited("seconds")},
            "Waits until `seconds` of game time (scaled by `Time.timeScale`) have passed, and at least until the next "
            "frame's routine step.")
        .Function(
            "WaitEndOfFrame", [] { return Yield{EndOfFrame()}; }, {},
            "Waits until the frame has been drawn; called from that same point, until the next frame's.")
        .Function(
            "Wait", [](RoutineRun& routine) { return Yield{Ref<RoutineRun>(&routine)}; }, {"hostRoutine"},
            "Waits for another routine's end. When it ends by itself (an error included) this one goes on at once; "
            "when it is stopped, at the next routine step; when it has ended already, without waiting. Waiting for "
            "itself is an error.");

    // No constructor is bound, so a script gets a run from calls such as `Routine.Start` or
    // `Tween:WaitForEnd`. `finished` has a getter alone; ending a run takes `Stop`.
    lua.Class<RoutineRun>("HostRoutine",
                          "One run of a routine, to stop it or wait for it. Dropping it does not stop the routine.")
        .Property("finished", &RoutineRun::IsFinished, "True after its end, an error or `Stop`.")
        .Method("Stop", &RoutineRun::Stop, {},
                "Ends it where it waits, with the routines it waits for that it started; stopping a finished one does "
                "nothing. From inside itself, it ends at its next wait.");

    // Listeners are matched by the script function, not by the `Callback` built for the call. A
    // script must therefore keep the function it added: writing the same closure again at `Remove`
    // generally makes another function, which matches nothing.
    lua.Class<EventBase>("Event",
                         "Listeners of something that happens, called on the main thread in the order they were added, "
                         "with what its type says. A listener may add and remove listeners: a removed one is not "
                         "called again, an added one from the next time on.")
        .Method(
            "Add", [](EventBase& event, Function f) { event.AddScript(f.Script()); }, {"f"},
            "Adds `f` as a listener; nil adds nothing.")
        .Method(
            "Remove", [](EventBase& event, Function f) { event.RemoveScript(f.Script()); }, {"f"},
            "Removes the first listener that is `f`; one that is not there is no error.")
        .Method("Clear", &EventBase::Clear, {}, "Removes every listener, the host's own included.");
}
