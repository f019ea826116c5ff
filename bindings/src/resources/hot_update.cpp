#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;
using engine::Callback;

BINDINGS(lua) {
    lua.Class<SaveResData>("SaveResData", "One file to write, whole or not at all; its folder must exist.")
        .Constructor<>({}, "No path, no bytes and no callback.")
        .Constructor<std::string, std::string, Callback<void()>>(
            {"path", "data", "callBack"},
            "The bytes `data` for the full path `path`; `callBack` runs once they are on disk.")
        .Field("str_path", &SaveResData::str_path, "The full path of the file.")
        .Property(
            "byte_Data", [](SaveResData& job) { return *job.byte_Data; }, &SaveResData::SetData,
            "The bytes to write, a copy; assigning replaces them.")
        .Field("act_callBack", &SaveResData::act_callBack, "Runs, without arguments, once the file is on disk.");

    lua.Class<GetResData>("GetResData", "One query for the size of a file on a server.")
        .Constructor<>({}, "No address and no callback.")
        .Constructor<std::string, Callback<void(double)>>({"path", "callBack"}, "A query for the full address `path`.")
        .Field("str_path", &GetResData::str_path, "The full address of the file.")
        .Field("act_callBack", &GetResData::act_callBack,
               "Gets the size in kibibytes, in single precision; -1/1024 when the server names no size.");

    using R = ResourceManager;
    lua.Class<R, engine::Component>("GameHost.ResourceManager")
        .Function("SaveRes_AddSaveData", &R::SaveRes_AddSaveData, {"path", "data", "callBack"},
                  "Queues the bytes `data` for the full path `path`. One queued save starts each frame and is written "
                  "on a worker; `callBack` runs once the file is on disk. Saves to one path finish in the order they "
                  "began; one that fails is logged, and calls nothing.")
        .Function("SaveRes_SetMax", &R::SaveRes_SetMax, {engine::Unlimited("v")},
                  "Sets `SaveRes_CountMax`: above 0 queued saves go on, one a frame; 0 or less holds them back.")
        .Function("SaveRes_LocalDownload", &R::SaveRes_LocalDownload, {"job"},
                  "Writes the `SaveResData` at once, after any earlier save to its path, and then calls its "
                  "`act_callBack`. A write that fails is an error.")
        .Function(
            "SaveRes_LocalDownload_Task",
            [](SaveResData& job) { return R::Instance->StartRoutine(R::SaveRes_LocalDownload_Task(&job)); }, {"job"},
            "Starts writing the `SaveResData` on a worker, past the queue, and returns the routine; `act_callBack` "
            "runs once it is on disk, and a failure is an error in the routine, which is logged.")
        .Function("SaveRes_String", &R::SaveRes_String, {"filepath", "content"},
                  "Writes the text `content` at once to the full path `filepath`, with bytes that are not UTF-8 as "
                  "U+FFFD. A write that fails is an error.")
        .StaticField("SaveRes_CountMax", &R::SaveRes_CountMax,
                     "50 by default; above 0 one queued save starts each frame, and at 0 or less none does.")

        .Method("SetVersionData", &R::SetVersionData, {"strData"},
                "Replaces the version manifest, groups and all, by the JSON text `strData`, and lets downloads that "
                "wait for a server that was down try again at once. A text that is not a manifest, names a file "
                "twice in one group or has a path that leaves its folder is an error, and changes nothing.")
        .Method("GetVersionData", &R::GetVersionData, {}, "The current version manifest, empty until `SetVersionData`.")
        .Method("StartLoadSelf_F", &R::StartLoadSelf_F, {},
                "Downloads the bundles of the manifest's first-priority group that are not current (file there, "
                "stored version the manifest's, bare or behind \"ab_\") into the writable root; the second-priority "
                "pass follows by itself. A pass in which a download fails never finishes, "
                "and may be started again.")
        .Method("isDownAB_Slef_F_Over", &R::isDownAB_Slef_F_Over, {},
                "False while a first-priority pass is under way; true before any, and once one has finished.")
        .Method("StartLoadSelf_B", &R::StartLoadSelf_B, {},
                "Downloads the bundles of the second-priority group that are not current, at a lower priority than the "
                "first pass.")
        .Method("isDownAB_Slef_B_Over", &R::isDownAB_Slef_B_Over, {},
                "False while a second-priority pass is under way; true before any, and once one has finished.")
        .Method(
            "LoadRes_NetAB", &R::LoadRes_NetAB, {"fileName", "load", "lv", "callBack"},
            "Fetches the bundle \"ab_\" .. `fileName` (slashes as underscores, lowercase) unless it is current, at "
            "priority `lv` (higher first), and opens it if `load`. `callBack(folder, bundle)` then gets the folder "
            "under which it names its assets, and the bundle (nil unless `load`, or if it does not open). There is no "
            "call for a bundle outside the "
            "second-priority and on-demand groups, nor for one whose download fails; a bundle that does not "
            "open loses its stored version, so that the next request fetches it again.")
        .Method("ABPathName", &R::ABPathName, {"AbName"},
                "The address from which the bundle `AbName` is fetched: the resource server's (in resource mode 1, the "
                "local bundle folder), the version folder, and the name.")

        .Method(
            "LoadRes_NetWork", &R::LoadRes_NetWork, {"path", "savePath", "callBack"},
            "Fetches `path`, below the version folder, from the resource server (in resource mode 1 from the local "
            "bundle folder, in mode 2 from the package), and gives `callBack` its bytes once the save queue has "
            "written them at the full path `savePath`, or at once if that is empty. An empty file gives nil, unsaved. "
            "A fetch without a whole 2xx answer is logged, and calls nothing.")
        .Method("LoadLua_Local", &R::LoadLua_Local, {"path", "callBack"},
                "Runs the script `path`, whose last four characters (\".lua\") are dropped, through the script loader, "
                "then calls `callBack`. A missing or failing script is an error.")
        .Method("LoadLua_NetWork", &R::LoadLua_NetWork, {"path", "callBack"},
                "Fetches the script `path` as `LoadRes_NetWork` does, saves it through the save queue at that path in "
                "the writable root (without a byte-order mark, bytes that are not UTF-8 as U+FFFD), runs it and calls "
                "`callBack`; in resource mode 0 it is `LoadLua_Local`. A path that leaves its folder, and a server "
                "that is neither https nor on this machine, are errors.")
        .Method(
            "LoadNet_Text", &R::LoadNet_Text, {"path", "callBack"},
            "Fetches the full address `path` and gives `callBack` the body as text, without a byte-order mark and with "
            "bytes that are not UTF-8 as U+FFFD. A fetch without a whole 2xx answer is logged, and calls nothing.")

        // The size queries answer on the class and on the instance alike.
        .Function("GetResSize", &R::GetResSize, {"resPath", "callBack"},
                  "Queues a query (a HEAD request) for the size of the file at the full address `resPath`; one queued "
                  "query starts each frame. `callBack` gets kibibytes, -1/1024 when the server names no size; a query "
                  "that fails or gets an error status is logged, and calls nothing.")
        .Method(
            "GetResSize", [](R&, std::string url, Callback<void(double)> done) { R::GetResSize(url, done); },
            {"resPath", "callBack"}, "The same as `ResourceManager.GetResSize`.")
        .Function("GetResSize_SetMax", &R::GetResSize_SetMax, {engine::Unlimited("v")},
                  "Sets `GetResSize_CountMax`: above 0 queued queries go on, one a frame; 0 or less holds them back.")
        .Method(
            "GetResSize_SetMax", [](R&, int v) { R::GetResSize_SetMax(v); }, {engine::Unlimited("v")},
            "The same as `ResourceManager.GetResSize_SetMax`.")
        .Function(
            "GetResSize_Task", [](GetResData& query) { return R::Instance->StartRoutine(R::GetResSize_Task(&query)); },
            {"query"},
            "Starts the `GetResData` query at once, past the queue, and returns the routine; a failure is an error in "
            "the routine, which is logged.")
        .Method(
            "GetResSize_Task", [](R& self, GetResData& query) { return self.StartRoutine(R::GetResSize_Task(&query)); },
            {"query"}, "The same as `ResourceManager.GetResSize_Task`, as a routine of this component.")
        .StaticField("GetResSize_CountMax", &R::GetResSize_CountMax,
                     "20 by default; above 0 one queued size query starts each frame, and at 0 or less none does.");
}
