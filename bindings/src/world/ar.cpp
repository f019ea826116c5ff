#include "bindings/bindings.h"
#include "engine/scene/scene_object.h"
#include "src/world/ar/image_target_controller.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<AR_NPC, engine::Component>("AR_NPC", "Holds the names of a figure's animations for the scripts.")
        .Field("arrAnimName", &AR_NPC::arrAnimName, "The names, empty at first; the host does not read them.");

    lua.Static("GameHost.Util")
        .Function("Set_AR_ImgTarget", &Util::Set_AR_ImgTarget, {"obj", "strPath"},
                  "Makes the image target on `obj` look for the picture `strPath` (PNG or JPEG): the file "
                  "`ab_no_ab_` followed by `strPath` in the writable folder, or else in the package, whatever the "
                  "target's path type. It is read at once and tracked from the next frame; while the camera sees it, "
                  "the target's object is active. A missing file is logged for each folder and leaves the target as "
                  "it was; a file that cannot be read, or a path that leads out of the folders, is an error; `obj` "
                  "without an image target is ignored. An `ImgCallBack` on the target's object calls "
                  "`AR_CallBack.ImageCallBack(strPath)` once, "
                  "when it is first shown.");
}
