#include "src/services/util/scenes.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Static("GameHost.Util")
        .Function("ChangeScene", &Util::ChangeScene, {"sceneName"})
        .Function("GetCurSceneName", &Util::GetCurSceneName)
        .Function("GetSceneObj_Path", &Util::GetSceneObj_Path, {"objPath"})
        .Function("ClearMemory", &Util::ClearMemory);
}
