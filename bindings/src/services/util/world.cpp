#include "bindings/bindings.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "src/services/util/animation.h"
#include "src/services/util/ray_casts.h"
#include "src/services/util/renderers.h"

using namespace engine;
using namespace GameHost;

BINDINGS(lua) {
    lua.Class<PhysicsRayHitData>("GameHost.PhysicsRayHitData")
        .Constructor<>()
        .Field("hits", &PhysicsRayHitData::hits)
        .Field("count", &PhysicsRayHitData::count);

    using Name = std::string_view;
    using Util::SharedMaterialAt;
    lua.Static("GameHost.Util")
        .StaticField("s_PhysicsRayHitData", &Util::s_PhysicsRayHitData)
        .Function("Ray_PosToPos", &Util::Ray_PosToPos, {"startPos", "endPos"})
        .Function("Ray_ToHit", &Util::Ray_ToHit, {"camera_trans"})
        .Function("IsTouchUGUIObj", &Util::IsTouchUGUIObj, {"touchPos"})
        .Function("IsRaycastUI", &Util::IsRaycastUI)
        .Function("SetSpineColliderSize", &Util::SetSpineColliderSize, {"trs"})

        .Function("ScaleParticleSystem", &Util::ScaleParticleSystem, {"gameObj", "scale"})
        .Function("ParticleSystemSort", &Util::ParticleSystemSort, {"gameObj", "layerName"})
        .Function("PlayParticleSystem", &Util::PlayParticleSystem, {"gameObj"})
        .Function("StopParticleSystem", &Util::StopParticleSystem, {"gameObj"})
        .Function("SetParticleSystemSpeed", &Util::SetParticleSystemSpeed, {"gameObj", "speed"})
        .Function("SetParticle_RateOverTime", [](ParticleSystem& ps, int v) { ps.rateOverTime = float(v); },
                  {"ps", "v"})
        .Function("GetSpineBoneLocalPos", &Util::GetSpineBoneLocalPos, {"name", "gObj"})
        .Function("PlaySpine", &Util::PlaySpine, {"spineObj", "func"})
        .Function("GetAnimationLength", &Util::GetAnimationLength, {"name", "ani"})
        .Function("GetAnimationClipsLen", [](Animator& ani, Name name) { return Util::GetAnimationLength(name, ani); },
                  {"animator", "name"})
        // Scripts have only ever had 0 from this one.
        .Function("GetAnimationStateLength", [](Animator*, Name) { return 0.f; }, {"ani", "state_name"})

        .Function("SetMaterial_Texture",
                  [](Renderer& r, int i, Name attr, Texture* v) { SharedMaterialAt(r, i).SetTexture(attr, v); },
                  {"r", "index", "attr", "texture"})
        .Function("SetMaterial_Float",
                  [](Renderer& r, int i, Name attr, float v) { SharedMaterialAt(r, i).SetFloat(attr, v); },
                  {"r", "index", "attr", "v"})
        .Function("SetMaterial_Int",
                  [](Renderer& r, int i, Name attr, int v) { SharedMaterialAt(r, i).SetInt(attr, v); },
                  {"r", "index", "attr", "v"})
        .Function("SetMaterial_Color",
                  [](Renderer& r, int i, Name attr, Color v) { SharedMaterialAt(r, i).SetColor(attr, v); },
                  {"r", "index", "attr", "v"})
        .Function("SetMaterial_Vector",
                  [](Renderer& r, int i, Name attr, Vec3 v) {
                      SharedMaterialAt(r, i).SetVector(attr, {v, 0});
                  },
                  {"r", "index", "attr", "v"})
        .Function("SetLineRenererPosition", &Util::SetLineRenererPosition, {"trans", "v3"})
        .Function("SetLineRenererPosition_0", &Util::SetLineRenererPosition_0, {"trans", "x", "y", "z"})
        .Function("GetSpriteColor", [](SpriteRenderer& render) { return render.color; }, {"render"})
        .Function("SetSpriteColor", [](SpriteRenderer& render, Color color) { render.color = color; },
                  {"render", "color"})
        .Function("SetAmbientMode", [](AmbientMode value) { Lighting::Get().ambientMode = value; }, {"value"});
}
