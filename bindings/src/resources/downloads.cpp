#include "bindings/bindings.h"
#include "src/resources/update/thread_new_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<DownData>("GameHost.DownData")
        .Constructor<>()
        .Field("fileName", &DownData::fileName)
        .Field("urlFile", &DownData::urlFile)
        .Field("saveFile", &DownData::saveFile)
        .Field("lv", &DownData::lv)
        .Field("showLoading", &DownData::showLoading)
        .Field("assetData_P", &DownData::assetData_P)
        .Field("assetData_V", &DownData::assetData_V)
        .Field("callBack", &DownData::callBack)
        .Field("listCallBack", &DownData::listCallBack)
        .Method("AddEvent", &DownData::AddEvent);

    using T = ThreadNewManager;
    lua.Class<T, engine::Component>("GameHost.ThreadNewManager")
        .ReadOnlyStaticField("Instance", &T::Instance)
        .Method("AddEvent", [](T& self, DownData& job) { self.AddEvent(job); }, {"job"})
        .Method("AddEvent", [](T& self, std::vector<engine::Ref<DownData>> jobs) { self.AddEvent(jobs); }, {"jobs"})
        .Method("RemoveEvent", &T::RemoveEvent, {"lv"})
        .Method("SetDownFileMax", &T::SetDownFileMax, {engine::Unlimited("v")})
        .Method("GetDownValue", &T::GetDownValue)
        .Method("ResetDownValue", &T::ResetDownValue)
        .Method("GetDownCount", &T::GetDownCount);
}
