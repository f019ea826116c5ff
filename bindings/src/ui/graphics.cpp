#include "bindings/bindings.h"
#include "src/ui/graphics/coin_animation.h"
#include "src/ui/graphics/material_effects.h"
#include "src/ui/graphics/mesh_modifiers.h"
#include "src/ui/graphics/util_graphics.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    lua.Class<UIGray, Component>("UIGray")
        .Method("SetGray", &UIGray::SetGray, {"isGray"})
        .Method("SetTextGray", &UIGray::SetTextGray, {"isGray"})
        .Property("isGray", &UIGray::IsGray, &UIGray::SetIsGray)
        .Property("isSetText", &UIGray::IsSetText, &UIGray::SetIsSetText);

    lua.Class<UICoinAnimation, Component>("UICoinAnimation")
        .Method("Animate", &UICoinAnimation::Animate, {"sprite", "spawnPos", "destPos"})
        .Field("spawnDuration", &UICoinAnimation::spawnDuration);

    lua.Enum<GradientType>("GradientType");
    lua.Class<Gradient, Component>("Gradient")
        .Method("ModifyMesh", &Gradient::ModifyMesh, {"mesh"})
        .Field("m_GradientType", &Gradient::m_GradientType)
        .Field("m_TopColor", &Gradient::m_TopColor)
        .Field("m_BottomColor", &Gradient::m_BottomColor);

    lua.Static("GameHost.Util")
        .Function("SetImageIsGray", &Util::SetImageIsGray, {"img", "state"})
        .Function("SetIamgeUIEffctIsCustom", &Util::SetIamgeUIEffctIsCustom, {"trans", "state"})
        .Function("SetState_UIShiny", &Util::SetState_UIShiny, {"obj", "state"})
        .Function("GetRadarPo", &Util::GetRadarPo, {"obj", "v1", "v2", "v3", "v4", "v5", "v6"})
        .Function("SetReporter", &Util::SetReporter, {"bShow"});
}
