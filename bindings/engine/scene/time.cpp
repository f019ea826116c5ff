/*
 * Exposes the engine's clock to scripts as read-only values, with `timeScale` as the one entry
 * that they can set.
 */
#include "engine/scene/time.h"

#include "bindings/bindings.h"

using namespace engine;

BINDINGS(lua) {
    // At a `timeScale` of 0.5, a frame of 0.02 real seconds adds 0.01 to `time` and 0.02 to
    // `unscaledTime`. At 0 `time` stops, so whatever must move during a pause should go by
    // `unscaledTime`. Setting the scale goes through SetScale, which checks the range.
    lua.Static("Time", "The game's clock, in seconds; it stands still within a frame.")
        .ReadOnlyStaticField("time", &Time::time, "Game time since the start, in seconds, scaled by `timeScale`.")
        .ReadOnlyStaticField(
            "deltaTime", &Time::deltaTime,
            "Game seconds since the last frame, scaled by `timeScale`; 0.02 inside a fixed (physics) step.")
        .ReadOnlyStaticField("unscaledTime", &Time::unscaledTime, "Seconds since the start, whatever `timeScale` is.")
        .ReadOnlyStaticField("frameCount", &Time::frameCount, "Frames begun since the start; 1 in the first frame.")
        .StaticProperty("timeScale", &Time::Scale, &Time::SetScale,
                        "How fast game time runs against real time: 1 by default, 0 stops it (and the fixed steps). "
                        "Outside 0 to 100 is an error.");
}
