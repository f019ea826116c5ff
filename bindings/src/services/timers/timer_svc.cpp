/*
 * Offers scripts delayed and repeating callbacks. A script makes a `TimerSvc`, calls `InitSvc`,
 * adds tasks, and then calls `Update` every frame; without those calls no task runs. Tasks are
 * named by the id that `AddTimeTask` returns and passes to the callback.
 */
#include "src/services/timers/timer_svc.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    // The number scales `delay`: 2 with unit 1 means 2,000 ms. `AddTimeTask` defaults to 0, so a
    // bare delay counts milliseconds.
    lua.Enum<TimeUnit>("TimeUnit",
                       "The unit of a timer's delay: 0 milliseconds, 1 seconds, 2 minutes, 3 hours, 4 days.");

    // Due times advance from the previous due time, not from the run. A task of 100 ms added at 0
    // and first updated at 350 runs for 100 in that call, for 200 and 300 in the next two, and
    // then waits for 400.
    lua.Class<TimerSvc>("TimerSvc",
                        "The scripts' timers. They follow the clock of the day, not the game's time, and run only "
                        "inside `Update`, which the scripts call once a frame.")
        .Constructor<>({}, "A service that does nothing until `InitSvc`.")
        .StaticField("Instance", &TimerSvc::Instance, "The service `InitSvc` was last called on, or nil.")
        .Method("InitSvc", &TimerSvc::InitSvc, {},
                "Makes this the `Instance` and starts its clock; calling it again drops all its tasks.")
        .Method("Update", &TimerSvc::Update, {},
                "Runs each task that is due, the earliest first, once in a call: a task late by several delays "
                "catches up one run a call. Tasks added meanwhile wait for the next call, and a call from inside a "
                "task, or before `InitSvc`, does nothing.")
        .Method("AddTimeTask", &TimerSvc::AddTimeTask,
                {"callback", engine::Unlimited("delay"), {"timeUnit", 0}, engine::Unlimited("count", 1)},
                "Calls `callback(id)` `delay` (in `timeUnit`, milliseconds by default) after now, and again one delay "
                "after each due time, `count` times in all (1 by default; 0 or less repeats for ever). Returns the "
                "task's id, counting up from 1 and not reused until the ids have come round. An error in the callback "
                "is dropped and the task goes on. Before `InitSvc`, or with a `delay` that is not a number, it is an "
                "error.")
        .Method("DelTask", &TimerSvc::DelTask, {"tid"},
                "Removes the task `tid`, also from inside its own callback; an unknown id changes nothing.")
        .Method("GetNowTime", &TimerSvc::GetNowTime, {},
                "Milliseconds since 1970-01-01 UTC, as of the last `InitSvc`, `AddTimeTask` or `Update`; 0 before "
                "`InitSvc`.");
}
