#include "bindings/bindings.h"
#include "engine/scene/scene_object.h"
#include "src/world/ar/image_target_controller.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<AR_NPC, engine::Component>("AR_NPC").Field("arrAnimName", &AR_NPC::arrAnimName);

    lua.Static("GameHost.Util").Function("Set_AR_ImgTarget", &Util::Set_AR_ImgTarget, {"obj", "strPath"});
}
