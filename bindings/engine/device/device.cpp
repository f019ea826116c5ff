/*
 * Gives scripts the device's state enums, the handle for Java objects, and functions that replace
 * what the sensors and the network report. Those functions write to the engine's single `Device`
 * object and return nothing.
 */
#include "engine/device/device.h"

#include "bindings/bindings.h"
#include "engine/device/java.h"

using namespace engine;

BINDINGS(lua) {
    // The values are described by hand in this text, so one added to the enum has to be added here
    // too.
    lua.Enum<Reachability>("Reachability",
                           "How the network can be reached: `NotReachable`, `ViaCarrier` (a mobile network) or "
                           "`ViaLocalNetwork` (Wi-Fi or a cable).");
    lua.Enum<LocationStatus>("LocationStatus",
                             "The state of the location service: `Stopped`, `Initializing` (started, with no reading "
                             "yet), `Running` or `Failed`.");
    lua.Class<JavaObject>("JavaObject",
                          "An object or a class of the Java side on Android, kept alive for as long as it is held.");

    // Latitude and longitude stay doubles: near 180 degrees neighbouring floats lie about 0.000015
    // degrees apart, which is some 1.7 metres on the equator. `SetHeading` passes one number as
    // both headings, so 90 becomes (90, 90, 0), and a script cannot make the two differ. In
    // `SetReachability` nil arrives as an empty optional, which lifts the override; that is not
    // the same as `NotReachable`, which forces the network to read as absent.
    lua.Static("Device",
               "Stands in for the handset's sensors and network where there are none, as on a desktop; what is set "
               "here is what the host then reads.")
        .Function(
            "SetLocation", [](double latitude, double longitude) { Device::Get().SetLocation(latitude, longitude); },
            {"latitude", "longitude"},
            "The place that the location service reports once it runs, in WGS-84 degrees; until then a started "
            "service stays `Initializing`. A place off the globe is an error.")
        .Function(
            "SetHeading", [](float degrees) { Device::Get().SetHeading(degrees, degrees, 0); }, {"degrees"},
            "The compass reading once the compass is on: true and magnetic heading alike, in degrees clockwise from "
            "north, read in [0, 360). A number that is not finite is an error.")
        .Function(
            "SetCameraFeed", [](std::string file) { Device::Get().SetCameraFeed(file); }, {"file"},
            "A picture or video file that stands for the camera, as image tracking sees it; a relative path starts at "
            "the game folder, and \"\" "
            "takes the feed away. A missing file is an error.")
        .Function(
            "SetReachability", [](std::optional<Reachability> state) { Device::Get().SetReachability(state); },
            {"state"},
            "What the network's reachability reads from now on, in place of what the network interfaces say; nil "
            "goes back to them.");
}
