#include "engine/device/device.h"

#include "bindings/bindings.h"
#include "engine/device/java.h"

using namespace engine;

BINDINGS(lua) {
    lua.Enum<Reachability>("Reachability");
    lua.Enum<LocationStatus>("LocationStatus");
    lua.Class<JavaObject>("JavaObject");

    lua.Static("Device")
        .Function("SetLocation",
                  [](double latitude, double longitude) { Device::Get().SetLocation(latitude, longitude); },
                  {"latitude", "longitude"})
        .Function("SetHeading", [](float degrees) { Device::Get().SetHeading(degrees, degrees, 0); }, {"degrees"})
        .Function("SetCameraFeed", [](std::string file) { Device::Get().SetCameraFeed(file); }, {"file"})
        .Function("SetReachability", [](std::optional<Reachability> state) { Device::Get().SetReachability(state); },
                  {"state"});
}
