/*
 * Exposes four scene components to Lua: light map fading, weather strengths, rings on water and
 * grass that reacts to the player. Each `lua.Class` call ties a C++ type and its `Component` base
 * to a script name, and the chained calls then pair a script name with a member's address and a
 * help text. No game logic runs here, as a script's call goes through the bound address into the
 * component. None of the four is given a `Constructor`; three are reached through a static getter,
 * and the grass through one class-wide field.
 */
#include "bindings/bindings.h"
#include "src/world/materials/light_map_manager.h"
#include "src/world/materials/surface_drivers.h"
#include "src/world/materials/weather.h"

using namespace GameHost;
using engine::Component;

// The strings are the names scripts use, and the addresses decide what runs. A C++ member can
// therefore be renamed by changing its address here alone, while a changed string breaks the
// scripts that use it. The names in braces follow the order of the C++ parameters and have to be
// kept in step with them.
BINDINGS(lua) {
    // `InitLightMap` comes before `OpenLightMap`, because it makes the slots: after
    // `InitLightMap(2)` only indices 0 and 1 can be opened. Materials are counted, so two
    // `AddMaterial` calls need two `DelMaterial` calls before fades leave the material alone.
    // `ClearMaterial` and `Clear` share one C++ function, so a change to it reaches both script
    // names.
    lua.Class<LightMapManager, Component>(
           "LightMapManager",
           "Puts lightmaps into the scene, and fades them together with the brightness of the materials registered "
           "here. Runs only once a scene object carries it. When it is destroyed it resets, as `ResetLightMap`.")
        .Function("GetInstance", &LightMapManager::GetInstance, {},
                  "The manager made last; nil before one is made and after it is destroyed.")
        .Method("AddMaterial", &LightMapManager::AddMaterial, {"mat", "strProperty", "min"},
                "Registers `mat`, whose number property `strProperty` a fade moves between `min` (at brightness 0) "
                "and its present value (at 1). Registrations are counted; a second one keeps the first's property "
                "and values.")
        .Method("DelMaterial", &LightMapManager::DelMaterial, {"mat"},
                "Takes one registration of `mat` away, dropping it after the last; one that is not registered, or "
                "nil, is ignored.")
        .Method("ClearMaterial", &LightMapManager::ClearMaterial, {},
                "Forgets every registered material, leaving their properties as they are.")
        .Method("Clear", &LightMapManager::ClearMaterial, {}, "The same as `ClearMaterial`.")
        .Method("ResetLightMap", &LightMapManager::ResetLightMap, {},
                "Gives each open lightmap its pixels as it was opened with, and each registered material its first "
                "value.")
        .Method("InitLightMap", &LightMapManager::InitLightMap, {"count"},
                "Replaces the scene's lightmaps with `count` empty slots, 0 to 1024; another count is an error.")
        .Method("OpenLightMap", &LightMapManager::OpenLightMap, {"index", "light", "dir"},
                "Puts the colour texture `light` and the optional direction texture `dir` into slot `index`, from 0, "
                "and lets fades scale it. An index beyond the slots of `InitLightMap` is an error.")
        .Method("CloseLightMap", &LightMapManager::CloseLightMap, {"index"},
                "Leaves slot `index` as it is now, out of later fades and resets.")
        .Method("SetIntensity", &LightMapManager::SetIntensity, {"dest", "time", "checkTime"},
                "Fades from the present brightness (1 at first) to `dest` over `time` seconds, in steps `checkTime` "
                "seconds apart, the first at the end of this frame. A step scales the open lightmaps (one is "
                "uploaded a frame) and then the registered materials. A `dest` of 0 or less is never carried out, "
                "and `IsChangeEnd` stays false until another request.")
        .Method("IsChangeEnd", &LightMapManager::IsChangeEnd, {},
                "True when no fade is pending: at first, and from a fade's last step on.")
        .Method("SetLateUpdate", &LightMapManager::SetLateUpdate, {"func"},
                "Calls `func` without arguments every frame, after the other components' per-frame work; nil stops "
                "it.");

    // The getter's script name is `Instance` here, although the C++ function is `GetInstance` as
    // in the other classes. `SetWeather` takes the number first and the name second, as in
    // `SetWeather(0.5, "_Rain_Strength")`. A material added after that call receives 0.5 on
    // registration, so scripts may add materials and set strengths in either order.
    lua.Class<WeatherManager, Component>(
           "WeatherManager",
           "Holds named strengths (`_Rain_Strength` and `_Snow_Strength`, 0 at first, and any others set), and keeps "
           "each as the number property of that name in every registered material.")
        .Function("Instance", &WeatherManager::GetInstance, {},
                  "The manager made last; nil before one is made and after it is destroyed.")
        .Method("AddMaterial", &WeatherManager::AddMaterial, {"m"},
                "Registers `m` (registrations are counted) and gives it every strength at once.")
        .Method("DelMaterial", &WeatherManager::DelMaterial, {"m"},
                "Takes one registration of `m` away; one that is not registered, or nil, is ignored.")
        .Method("SetWeather", &WeatherManager::SetWeather, {"strength", "strengthName"},
                "Sets the strength `strengthName` (a new name is added) and gives it to every registered material "
                "that still exists.");

    // At the default speed a ring lives about 300 physics steps, 3 units at 0.01 a step; a speed
    // of 0.02 would halve that. `Speed` and `MaxDistance` appear in the help text but are not
    // bound here.
    lua.Class<Water_Rippling, Component>(
           "Water_Rippling",
           "Draws up to ten growing rings on a water surface of the shader World/Water, whose mesh is 10 units "
           "square at scale 1. The rings are the class's, shared by every surface.")
        .Function("GetInstance", &Water_Rippling::GetInstance, {},
                  "The surface made last; nil before one is made and after it is destroyed.")
        .Method("AddPosition", &Water_Rippling::AddPosition, {"v3"},
                "Starts a ring on the surface under the world point `v3`, in place of the oldest when ten are "
                "alive; a point above the surface starts none. A ring's radius grows by the surface's `Speed` (0.01 "
                "units by default) every physics step, and the ring ends once that passes `MaxDistance` (3 units).");

    // `StaticField` takes the address of a class-wide variable, so a script sets it once on the
    // class and needs no instance.
    lua.Class<GrassObstructManager, Component>(
           "GrassObstructManager",
           "Tells the grass material (shader World/Grass) of its object where the player is, so that the grass leans "
           "away.")
        .StaticField("s_PlayerTrans", &GrassObstructManager::s_PlayerTrans,
                     "The player's object, shared by all grass. While it is set, each grass sends its position every "
                     "second frame, from the first one on.");
}
