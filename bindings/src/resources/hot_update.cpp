#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;
using engine::Callback;

BINDINGS(lua) {
    lua.Class<SaveResData>("SaveResData")
        .Constructor<>()
        .Constructor<std::string, std::string, Callback<void()>>({"path", "data", "callBack"})
        .Field("str_path", &SaveResData::str_path)
        .Property(
            "byte_Data", [](SaveResData& job) { return *job.byte_Data; }, &SaveResData::SetData)
        .Field("act_callBack", &SaveResData::act_callBack);

    lua.Class<GetResData>("GetResData")
        .Constructor<>()
        .Constructor<std::string, Callback<void(double)>>({"path", "callBack"})
        .Field("str_path", &GetResData::str_path)
        .Field("act_callBack", &GetResData::act_callBack);

    using R = ResourceManager;
    lua.Class<R, engine::Component>("GameHost.ResourceManager")
        .Function("SaveRes_AddSaveData", &R::SaveRes_AddSaveData, {"path", "data", "callBack"})
        .Function("SaveRes_SetMax", &R::SaveRes_SetMax, {engine::Unlimited("v")})
        .Function("SaveRes_LocalDownload", &R::SaveRes_LocalDownload, {"job"})
        .Function("SaveRes_LocalDownload_Task",
                  [](SaveResData& job) { return R::Instance->StartRoutine(R::SaveRes_LocalDownload_Task(&job)); },
                  {"job"})
        .Function("SaveRes_String", &R::SaveRes_String, {"filepath", "content"})
        .StaticField("SaveRes_CountMax", &R::SaveRes_CountMax)

        .Method("SetVersionData", &R::SetVersionData, {"strData"})
        .Method("GetVersionData", &R::GetVersionData)
        .Method("StartLoadSelf_F", &R::StartLoadSelf_F)
        .Method("isDownAB_Slef_F_Over", &R::isDownAB_Slef_F_Over)
        .Method("StartLoadSelf_B", &R::StartLoadSelf_B)
        .Method("isDownAB_Slef_B_Over", &R::isDownAB_Slef_B_Over)
        .Method("LoadRes_NetAB", &R::LoadRes_NetAB, {"fileName", "load", "lv", "callBack"})
        .Method("ABPathName", &R::ABPathName, {"AbName"})

        .Method("LoadRes_NetWork", &R::LoadRes_NetWork, {"path", "savePath", "callBack"})
        .Method("LoadLua_Local", &R::LoadLua_Local, {"path", "callBack"})
        .Method("LoadLua_NetWork", &R::LoadLua_NetWork, {"path", "callBack"})
        .Method("LoadNet_Text", &R::LoadNet_Text, {"path", "callBack"})

        // The size queries answer on the class and on the instance alike.
        .Function("GetResSize", &R::GetResSize, {"resPath", "callBack"})
        .Method("GetResSize", [](R&, std::string url, Callback<void(double)> done) { R::GetResSize(url, done); },
                {"resPath", "callBack"})
        .Function("GetResSize_SetMax", &R::GetResSize_SetMax, {engine::Unlimited("v")})
        .Method("GetResSize_SetMax", [](R&, int v) { R::GetResSize_SetMax(v); }, {engine::Unlimited("v")})
        .Function("GetResSize_Task",
                  [](GetResData& query) { return R::Instance->StartRoutine(R::GetResSize_Task(&query)); }, {"query"})
        .Method("GetResSize_Task",
                [](R& self, GetResData& query) { return self.StartRoutine(R::GetResSize_Task(&query)); }, {"query"})
        .StaticField("GetResSize_CountMax", &R::GetResSize_CountMax);
}
