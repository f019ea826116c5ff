#include "src/services/timers/timer_svc.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Enum<TimeUnit>("TimeUnit");

    lua.Class<TimerSvc>("TimerSvc")
        .Constructor<>()
        .StaticField("Instance", &TimerSvc::Instance)
        .Method("InitSvc", &TimerSvc::InitSvc)
        .Method("Update", &TimerSvc::Update)
        .Method("AddTimeTask", &TimerSvc::AddTimeTask,
                {"callback", engine::Unlimited("delay"), {"timeUnit", 0}, engine::Unlimited("count", 1)})
        .Method("DelTask", &TimerSvc::DelTask, {"tid"})
        .Method("GetNowTime", &TimerSvc::GetNowTime);
}
