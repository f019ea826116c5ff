#include "bindings/bindings.h"
#include "src/world/materials/light_map_manager.h"
#include "src/world/materials/surface_drivers.h"
#include "src/world/materials/weather.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    lua.Class<LightMapManager, Component>("LightMapManager")
        .Function("GetInstance", &LightMapManager::GetInstance)
        .Method("AddMaterial", &LightMapManager::AddMaterial, {"mat", "strProperty", "min"})
        .Method("DelMaterial", &LightMapManager::DelMaterial, {"mat"})
        .Method("ClearMaterial", &LightMapManager::ClearMaterial)
        .Method("Clear", &LightMapManager::ClearMaterial)
        .Method("ResetLightMap", &LightMapManager::ResetLightMap)
        .Method("InitLightMap", &LightMapManager::InitLightMap, {"count"})
        .Method("OpenLightMap", &LightMapManager::OpenLightMap, {"index", "light", "dir"})
        .Method("CloseLightMap", &LightMapManager::CloseLightMap, {"index"})
        .Method("SetIntensity", &LightMapManager::SetIntensity, {"dest", "time", "checkTime"})
        .Method("IsChangeEnd", &LightMapManager::IsChangeEnd)
        .Method("SetLateUpdate", &LightMapManager::SetLateUpdate, {"func"});

    lua.Class<WeatherManager, Component>("WeatherManager")
        .Function("Instance", &WeatherManager::GetInstance)
        .Method("AddMaterial", &WeatherManager::AddMaterial, {"m"})
        .Method("DelMaterial", &WeatherManager::DelMaterial, {"m"})
        .Method("SetWeather", &WeatherManager::SetWeather, {"strength", "strengthName"});

    lua.Class<Water_Rippling, Component>("Water_Rippling")
        .Function("GetInstance", &Water_Rippling::GetInstance)
        .Method("AddPosition", &Water_Rippling::AddPosition, {"v3"});

    lua.Class<GrassObstructManager, Component>("GrassObstructManager")
        .StaticField("s_PlayerTrans", &GrassObstructManager::s_PlayerTrans);
}
