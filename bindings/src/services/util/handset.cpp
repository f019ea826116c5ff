#include "src/services/util/handset.h"

#include "bindings/bindings.h"
#include "engine/render/camera.h"

using namespace GameHost;

namespace {

/// What `Util()` makes. It carries nothing.
class UtilInstance final : public engine::Object {};

}  // namespace

BINDINGS(lua) {
    lua.Class<UtilInstance>("GameHost.Util")
        .Constructor<>()
        .StaticField("Event_Drag", &Util::Event_Drag)
        .StaticProperty("NetAvailable", &Util::NetAvailable)
        .StaticProperty("IsWifi", &Util::IsWifi)
        .Function("Vibrate", [](std::optional<float>) { Util::Vibrate(); }, {"time"})
        .Function("RequestReadWritePermission", &Util::RequestReadWritePermission)
        .Function("SaveCameraPng", &Util::SaveCameraPng, {"camera"});
}
