/*
 * Exposes two checks to Lua that clear the view between camera and player, one by fading scenery
 * and one by deactivating it. Both have the same script surface, so one template binds them and
 * only the name and help text differ.
 */
#include "src/world/occlusion/occlusion.h"

#include "bindings/bindings.h"

using namespace GameHost;

namespace {

// Any `Check` has to offer these three static fields and a static `Clear`, or the instantiation
// does not compile. A member bound here appears on both script classes.
template <class Check>
void BindCheck(engine::Binder& lua, const char* name, engine::Doc doc) {
    lua.Class<Check, engine::Component>(name, doc)
        .StaticField("s_MainCamera", &Check::s_MainCamera,
                     "The camera's object, whose position is the eye; the check needs it.")
        .StaticField("s_Check", &Check::s_Check, "The check runs only while this is true; false at first.")
        .StaticField("s_posPlayer", &Check::s_posPlayer, "The player's object; the check needs it.")
        .Function("Clear", &Check::Clear, {},
                  "Forgets the player and the scenery changed so far, without restoring it: what is changed stays "
                  "so.");
}

}  // namespace

// Scripts switch each check on separately, since the fields are bound by the address taken from
// each type.
BINDINGS(lua) {
    // Each group keeps its faded look until a later check misses it, so switching off or calling
    // `Clear` in between leaves it faded.
    BindCheck<ObstructAlpha>(
        lua, "ObstructAlpha",
        "Fades the scenery between camera and player: every tenth frame while it is switched on, each "
        "`ObstructAlphaObject` group hit on the line from ten units behind the camera to the player gets a "
        "transparent copy of its materials, and each group no longer hit gets them back. A renderer in several "
        "groups comes back with the last of them. These fields are its own, apart from `RaycastCheck`'s.");
    BindCheck<RaycastCheck>(
        lua, "RaycastCheck",
        "Hides the scenery between camera and player: every tenth frame while it is switched on, the objects of "
        "each `ObstructObject` group hit on the line from ten units behind the camera to the player are made "
        "inactive, and those of groups no longer hit active again. At every check it calls the script function "
        "`LightSys.SetState(2, data)` for each hit object tagged \"Cave\" that carries a `CaveObject`, or "
        "`LightSys.SetState(-1)` once when there is none. These fields are its own, apart from `ObstructAlpha`'s.");
}
