/*
 * Adds scene switching, object lookup and memory clearing to the script class `GameHost.Util`,
 * tying script names to native functions with their parameter names and help text.
 */
#include "src/services/util/scenes.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    // `GetSceneObj_Path` never goes back to try another branch: with two roots named "Root", of
    // which the second alone has a child "Panel", the path "Root/Panel" gives nil.
    lua.Static("GameHost.Util")
        .Function("ChangeScene", &Util::ChangeScene, {"sceneName"},
                  "Replaces every loaded scene by `sceneName`, at once; kept objects stay. A missing or bad scene is "
                  "an error.")
        .Function("GetCurSceneName", &Util::GetCurSceneName, {}, "The name of the active scene.")
        .Function("GetSceneObj_Path", &Util::GetSceneObj_Path, {"objPath"},
                  "The object at the path of names `objPath` (\"Root/Panel/Button\"), active or not, in the loaded "
                  "scenes (not among the kept objects); nil when there is none. Only the first object of each name is "
                  "followed: the first root of the first name, in the first scene that has one, then the first child "
                  "of each next name.")
        .Function("ClearMemory", &Util::ClearMemory, {},
                  "Runs a full script garbage collection, then unloads the assets that nothing holds any more.");
}
