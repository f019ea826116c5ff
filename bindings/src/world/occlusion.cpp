#include "src/world/occlusion/occlusion.h"

#include "bindings/bindings.h"

using namespace GameHost;

namespace {

template <class Check>
void BindCheck(engine::Binder& lua, const char* name) {
    lua.Class<Check, engine::Component>(name)
        .StaticField("s_MainCamera", &Check::s_MainCamera)
        .StaticField("s_Check", &Check::s_Check)
        .StaticField("s_posPlayer", &Check::s_posPlayer)
        .Function("Clear", &Check::Clear);
}

}  // namespace

BINDINGS(lua) {
    BindCheck<ObstructAlpha>(lua, "ObstructAlpha");
    BindCheck<RaycastCheck>(lua, "RaycastCheck");
}
