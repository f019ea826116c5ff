#include "engine/scene/time.h"

#include "bindings/bindings.h"

using namespace engine;

BINDINGS(lua) {
    lua.Static("Time")
        .ReadOnlyStaticField("time", &Time::time)
        .ReadOnlyStaticField("deltaTime", &Time::deltaTime)
        .ReadOnlyStaticField("unscaledTime", &Time::unscaledTime)
        .ReadOnlyStaticField("frameCount", &Time::frameCount)
        .StaticProperty("timeScale", &Time::Scale, &Time::SetScale);
}
