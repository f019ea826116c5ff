#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    using R = ResourceManager;
    lua.Class<R, engine::Component>("GameHost.ResourceManager")
        .Function("GetInstance", &R::GetInstance)
        .ReadOnlyStaticField("Instance", &R::Instance)
        .Method("Initialize", &R::Initialize)
        .Method("Init_AB_Resource", &R::Init_AB_Resource)
        .Method("Load_AB", &R::Load_AB, {"fileName", "isAsync", "callBack"})
        .Method("Load_LocalAB", &R::Load_LocalAB, {"abName", "time", "localData", "isAsync", "callBack", "progress"})
        .Method("SetLoadABCountMax", &R::SetLoadABCountMax, {engine::Unlimited("count")})
        .Method("HasABFile", &R::HasABFile, {"abName"})
        .Method("HasFile", &R::HasFile, {"filePath"})
        .Method("DeleteFile", &R::DeleteFile, {"filePath"})
        .Method("AddAB_Always", &R::AddAB_Always, {"name"})
        .Method("UnloadRes_Single", &R::UnloadRes_Single, {"fileName"})
        .Method("UnloadRes", &R::UnloadRes)
        .Method("SetAsset_DontRelease", &R::SetAsset_DontRelease, {"path"})
        .Method("GC_Game", &R::GC_Game)
        .StaticField("s_ResourceManager", &R::s_ResourceManager)
        .StaticField("s_luaPaths_Base", &R::s_luaPaths_Base)
        .StaticField("s_luaPaths", &R::s_luaPaths)
        .StaticField("s_configPaths", &R::s_configPaths)
        .StaticField("s_AB_Lua", &R::s_AB_Lua)
        .StaticField("s_AB_Lua_Base", &R::s_AB_Lua_Base)
        .StaticField("s_AB_Config", &R::s_AB_Config)
        .StaticField("s_AB_Scene", &R::s_AB_Scene)
        .StaticField("s_AB_Role", &R::s_AB_Role)
        .StaticField("s_AB_Obb", &R::s_AB_Obb)
        .StaticField("s_AB_Res", &R::s_AB_Res)
        .StaticField("ab_LoadABCountMax", &R::ab_LoadABCountMax)
        .StaticField("isSimulateNetworkLoading", &R::isSimulateNetworkLoading)
        .StaticField("simulateNetworkLoadingMinTime", &R::simulateNetworkLoadingMinTime)
        .StaticField("simulateNetworkLoadingMaxTime", &R::simulateNetworkLoadingMaxTime);
}
