#include "bindings/bindings.h"
#include "src/core/folder_roots.h"
#include "src/core/game_settings.h"
#include "src/core/script_route.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Enum<E_DebugMode>("GameHost.E_DebugMode");
    lua.Enum<VersionType_Type>("GameHost.VersionType_Type");

    lua.Static("GameHost.Util")
        .StaticProperty("DataPath", &Util::DataPath)
        .Function("AppContentPath", &Util::AppContentPath)
        .Function("GetDataPath", &Util::GetDataPath, {"folder"})
        .Function("GetRelativePath", &Util::GetRelativePath)
        .Function("CallMethod",
                  [](std::string module, std::string func, engine::VarArgs args) {
                      return Util::CallMethod(module, func, args.values);
                  },
                  {"module", "func", "args"});
}
