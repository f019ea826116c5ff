#include "src/services/effect_manager.h"

#include "bindings/bindings.h"

using GameHost::EffectManager;

BINDINGS(lua) {
    lua.Class<EffectManager, engine::Component>("GameHost.EffectManager")
        .Function("GetInstance", &EffectManager::GetInstance)
        .StaticField("s_ClickEffect", &EffectManager::s_ClickEffect)
        .Method("LoadEffect", &EffectManager::LoadEffect, {"resPath"})
        .Method("LoadEffect_Async", &EffectManager::LoadEffect_Async, {"resPath", "callBack"})
        .Method("PlayUIEffect", &EffectManager::PlayUIEffect, {"name", "pos"})
        .Method("PlayEffectForPath", &EffectManager::PlayEffectForPath, {"name", "resPath", "pos"})
        .Method("PlayEffectForPath_Async", &EffectManager::PlayEffectForPath_Async,
                {"name", "resPath", "pos", "callBack"})
        .Method("LoadUIClickEffect", &EffectManager::LoadUIClickEffect)
        .Method("PlayUIClickEffect",
                [](EffectManager& self, float x, float y) { self.PlayUIClickEffect(nullptr, x, y); },
                {"screenPosX", "screenPosY"})
        .Method("PlayUIClickEffect", &EffectManager::PlayUIClickEffect, {"bindTarget", "screenPosX", "screenPosY"})
        .Method("PlayWareEquipEffect", &EffectManager::PlayWareEquipEffect, {"pos"})
        .Method("LoadAndMoveEffect", &EffectManager::LoadAndMoveEffect,
                {"effect_Name", "effect_Path", "startPoint", "targetPoint", "time", "callback"})
        .Method("PlaySpineAnim2D", &EffectManager::PlaySpineAnim2D,
                {"go", "name", "trackIndex", "isLoop", "callBack", "isAdd"});
}
