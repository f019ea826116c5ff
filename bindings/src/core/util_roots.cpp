/*
 * Registers the host's path helpers, its start-up enums and a by-name call into script. The path
 * functions are direct bindings of `Util`, while `CallMethod` goes through a small lambda that
 * unpacks its variable arguments. The roots differ by platform, so scripts should take them from
 * here rather than build them.
 */
#include "bindings/bindings.h"
#include "src/core/folder_roots.h"
#include "src/core/game_settings.h"
#include "src/core/script_route.h"

using namespace GameHost;

BINDINGS(lua) {
    // The numbers are what `--mode` accepts, so renumbering the enum would change the meaning of
    // existing command lines.
    lua.Enum<E_DebugMode>("GameHost.E_DebugMode",
                          "The resource mode, as `--mode` gives it: 0 scripts and assets from files, 1 local bundles, "
                          "2 the package's bundles, 3 the resource server's bundles.");
    lua.Enum<VersionType_Type>("GameHost.VersionType_Type",
                               "The build kind, which chooses the resource server's folder `GameMain.WebUrl`.");

    // `DataPath` and `GetDataPath` do not share a root: off a phone, `GetDataPath("Logs")` gives
    // "out/logs/".
    lua.Static("GameHost.Util",
               "The host's utility library: files and folders, texts and numbers, scene objects, UI layout, tweens, "
               "the world and the handset. Paths that it gives end in \"/\".")
        .StaticProperty("DataPath", &Util::DataPath,
                        "The writable root: the persistent data folder and \"/gamehost/\". The first use creates it.")
        .Function(
            "AppContentPath", &Util::AppContentPath, {},
            "The package root. On Android it is an address inside the package, which only the host's loaders can read.")
        .Function("GetDataPath", &Util::GetDataPath, {"folder"},
                  "`folder` in lowercase, with \"/\" after it, below the persistent data folder on a phone and below "
                  "the relative folder \"out/\" elsewhere; logged as a warning.")
        .Function("GetRelativePath", &Util::GetRelativePath, {},
                  "A \"file://\" address for what is shipped or downloaded: the writable root on a phone or console, "
                  "else the package's streaming assets folder.")
        .Function(
            "CallMethod",
            [](std::string module, std::string func, engine::VarArgs args) {
                // `VarArgs` collects everything after the two names, so `CallMethod("Login",
                // "Open", 1, 2)` passes 1 and 2 in `args.values`. Callers must test the result for
                // nil before indexing it.
                return Util::CallMethod(module, func, args.values);
            },
            {"module", "func", "args"},
            "Calls the script function `module`.`func` with `args`, looked up anew each time, and returns its results "
            "as a plain array; nil when there is no `LuaManager`, or the function is missing (a warning in the log) or "
            "fails (logged with its traceback).");
}
