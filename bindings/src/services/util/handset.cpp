/*
 * Lets scripts query the network, vibrate the handset, ask for storage permissions and save a
 * camera's picture, all through "GameHost.Util".
 */
#include "src/services/util/handset.h"

#include "bindings/bindings.h"
#include "engine/render/camera.h"

using namespace GameHost;

namespace {

/// What `Util()` makes. It carries nothing.
class UtilInstance final : public engine::Object {};

}  // namespace

BINDINGS(lua) {
    // `StaticProperty` takes functions, so the network state is asked for at each read, while
    // `Event_Drag` is a plain variable that keeps what scripts put in it. `Vibrate` accepts a
    // number or nil and drops it, because `Util::Vibrate` takes no argument.
    // `RequestReadWritePermission` returns before the user has answered, so a save right after it
    // may still lack the permission.
    lua.Class<UtilInstance>("GameHost.Util")
        .Constructor<>({}, "An empty object, for older scripts that make one; all of `Util` is class-wide.")
        .StaticField("Event_Drag", &Util::Event_Drag, "False at first; for the scripts' own use.")
        .StaticProperty("NetAvailable", &Util::NetAvailable, "Whether the device reaches the internet at all.")
        .StaticProperty("IsWifi", &Util::IsWifi,
                        "Whether the internet is reached through a local network, rather than a mobile one.")
        .Function(
            "Vibrate", [](std::optional<float>) { Util::Vibrate(); }, {"time"},
            "Vibrates the handset once, for as long as the platform's short vibration lasts; `time` is not used.")
        .Function(
            "RequestReadWritePermission", &Util::RequestReadWritePermission, {},
            "Asks for both storage permissions unless both are granted, and returns without waiting for the answer.")
        .Function("SaveCameraPng", &Util::SaveCameraPng, {"camera"},
                  "Renders `camera` at the screen's size and, despite the name, writes a JPEG to the writable root, "
                  "named after the local time (\"2027_01_04_09_30_00.jpg\"); then hands it to `UHelper` for the photo "
                  "album, which is an error before `UHelper` has started.");
}
