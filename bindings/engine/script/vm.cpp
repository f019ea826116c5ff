#include "engine/script/vm.h"

#include "bindings/bindings.h"

using namespace engine;

using Function = Callback<void()>;

BINDINGS(lua) {
    lua.Static("Looper")
        .Function("Add", [](std::string_view event, Function f) { Vm::Get().LoopEvent(event).Add(f); }, {"event", "f"})
        .Function("Remove", [](std::string_view event, Function f) { Vm::Get().LoopEvent(event).Remove(f); },
                  {"event", "f"});

    lua.Static("Routine")
        .Function("Start", [](Function f, VarArgs args) { return Vm::Get().StartRoutine(f.Script(), args.values); },
                  {"f", "args"})
        .Function("WaitFrames", [](int count) { return Yield{Frames(count)}; }, {Unlimited("count", 1)})
        .Function("WaitSeconds", [](double seconds) { return Yield{Seconds(seconds)}; }, {Unlimited("seconds")})
        .Function("WaitEndOfFrame", [] { return Yield{EndOfFrame()}; })
        .Function("Wait", [](RoutineRun& routine) { return Yield{Ref<RoutineRun>(&routine)}; }, {"hostRoutine"});

    lua.Class<RoutineRun>("HostRoutine")
        .Property("finished", &RoutineRun::IsFinished)
        .Method("Stop", &RoutineRun::Stop);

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
