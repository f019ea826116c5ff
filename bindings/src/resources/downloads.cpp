#include "bindings/bindings.h"
#include "src/resources/update/thread_new_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<DownData>(
           "GameHost.DownData",
           "One download job for `ThreadNewManager`: a file fetched from `urlFile` and saved whole at `saveFile`.")
        .Constructor<>({}, "An empty job at level 1.")
        .Field("fileName", &DownData::fileName,
               "Jobs with the same name are one job while it waits, runs or saves: a later one only adds its "
               "callback, and may raise the level, which moves a waiting job to that level's queue.")
        .Field("urlFile", &DownData::urlFile, "The full address to fetch.")
        .Field("saveFile", &DownData::saveFile,
               "The full path to save at; a file already there is not fetched, and the job calls back when its "
               "turn comes, not at once.")
        .Field("lv", &DownData::lv, "The priority, 1 by default: higher runs first, and 0 or below never runs.")
        .Field("showLoading", &DownData::showLoading, "False by default; for the scripts' own use.")
        .Field("assetData_P", &DownData::assetData_P, "The first argument given to every callback.")
        .Field("assetData_V", &DownData::assetData_V, "The second argument given to every callback.")
        .Field("callBack", &DownData::callBack,
               "`callBack(assetData_P, assetData_V)` runs once the file is whole on disk. A job that fails otherwise "
               "than for want of a connection calls nothing, and frees its file name for a new job.")
        .Field("listCallBack", &DownData::listCallBack,
               "A host list of the callbacks of later jobs for the same file, which run after `callBack`.")
        .Method("AddEvent", &DownData::AddEvent, {},
                "Hands the job to `ThreadNewManager.Instance`; an error while there is none.");

    using T = ThreadNewManager;
    lua.Class<T, engine::Component>(
           "GameHost.ThreadNewManager",
           "Runs download jobs by level and then in order, at most `SetDownFileMax` at once and one more each frame. A "
           "job that fails for want of a connection waits its turn again without limit, 1 s after the first failure, "
           "doubling up to 30 s (up to a fifth less, at random); a download that succeeds and a new version manifest "
           "end these waits. Its object stays across scenes.")
        .ReadOnlyStaticField("Instance", &T::Instance, "The component last awoken, or nil.")
        .Method(
            "AddEvent", [](T& self, DownData& job) { self.AddEvent(job); }, {"job"},
            "Queues the `DownData`, or joins it to the job of its `fileName`.")
        .Method(
            "AddEvent", [](T& self, std::vector<engine::Ref<DownData>> jobs) { self.AddEvent(jobs); }, {"jobs"},
            "Queues each `DownData` of the array, in order.")
        .Method("RemoveEvent", &T::RemoveEvent, {"lv"},
                "Drops the jobs that wait at level `lv`, without calling them back, and frees their file names; those "
                "that run go on.")
        .Method("SetDownFileMax", &T::SetDownFileMax, {engine::Unlimited("v")},
                "The downloads that run at once, 5 by default; 0 or less starts none.")
        .Method("GetDownValue", &T::GetDownValue, {},
                "Kibibytes received since the last `ResetDownValue`, those of running downloads included; it never "
                "falls back while they end.")
        .Method("ResetDownValue", &T::ResetDownValue, {},
                "Counts `GetDownValue` from 0 again; the bytes of downloads still running go on counting whole.")
        .Method("GetDownCount", &T::GetDownCount, {},
                "The fetches under way, and those that ended since the last frame began.");
}
