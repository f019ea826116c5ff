/*
 * Feeds changing values into shader parameters: ripples on water, a position for grass and a
 * dissolve value. Water keeps its ripples in a ring of `MaxRippling` slots, which `AddPosition`
 * fills and `FixedUpdate` advances and sends to the material. `Start` has to come before
 * `AddPosition`, since it clears the slots and works out the scale.
 */
#include "src/world/materials/surface_drivers.h"

#include "engine/animation/clips/animated_property.h"
#include "engine/render/mesh_renderer.h"

namespace GameHost {
namespace {

constexpr float kSurfaceSize = 10;

const engine::BuiltInShader kShaders[] = {{"World/Surface", "src/world/shaders/surface.shader"},
                                          {"World/Water", "src/world/shaders/water.shader"},
                                          {"World/Grass", "src/world/shaders/grass.shader"},
                                          {"World/Dissolve", "src/world/shaders/dissolve.shader"}};

// The initialiser does the registering. The accessors work in `Vec4`, so the single float comes
// back from `x`.
[[maybe_unused]] const bool kAnimated = engine::AnimatedProperty::Register(
    {"animSet1", [](engine::SceneObject& object) -> engine::Component* { return object.GetComponent<ShaderAnim>(); },
     [](engine::Component& holder, std::string_view) {
         return engine::Vec4(static_cast<ShaderAnim&>(holder).animSet1);
     },
     [](engine::Component& holder, std::string_view, engine::Vec4 value) {
         static_cast<ShaderAnim&>(holder).animSet1 = value.x;
     }});

}  // namespace

ENGINE_COMPONENT(Water_Rippling);
ENGINE_COMPONENT(GrassObstructManager);
ENGINE_COMPONENT(ShaderAnim);

void Water_Rippling::Start() {
    m_ripplingData = {};
    // At a scale of 2 the surface is 20 units wide, so one unit is 1 / 2 / 10 = 0.05 of the
    // texture.
    textureUnitsPerUnit_ = 1 / GetTransform().LocalScale().x / kSurfaceSize;
    m_Material = Require<engine::Renderer>()->SharedMaterial();
    m_Material->SetVectorArray("_RipplingArrayParams", m_ripplingData);
    m_Material->SetFloat("_RipplingMaxDis", MaxDistance * textureUnitsPerUnit_);
    m_Material->SetFloat("_RipplingWidth", Width * textureUnitsPerUnit_);
}

void Water_Rippling::AddPosition(engine::Vec3 v3) {
    const engine::Vec3 offset = v3 - GetTransform().Position();
    if (offset.y > 0) return;
    // The texture runs against the axes: at scale 1, an offset of 5 gives 0, the centre 0.5, and
    // -5 gives 1.
    const engine::Vec3 place = offset / GetTransform().LocalScale() / -kSurfaceSize + 0.5f;
    // Holds the place, the radius so far and its growth per fixed step; a growth of 0 marks a free
    // slot. When all slots are in use, the oldest ripple is replaced.
    m_ripplingData[size_t(ripplingIndex)] = {place.x, place.z, 0, Speed * textureUnitsPerUnit_};
    ripplingIndex = (ripplingIndex + 1) % MaxRippling;
}

void Water_Rippling::FixedUpdate() {
    for (engine::Vec4& ripple : m_ripplingData) {
        if (ripple.w <= 0) continue;
        ripple =
            ripple.z > MaxDistance * textureUnitsPerUnit_ ? engine::Vec4(0) : ripple + engine::Vec4(0, 0, ripple.w, 0);
    }
    if (m_Material) m_Material->SetVectorArray("_RipplingArrayParams", m_ripplingData);
}

void GrassObstructManager::Start() { grassmat = Require<engine::MeshRenderer>()->SharedMaterial(); }

void GrassObstructManager::Update() {
    // The count drops after the comparison: 2 returns and leaves 1, then the next frame passes and
    // sets 2 again, so the position goes out every second frame.
    if (!s_PlayerTrans || !grassmat || checkTime-- >= 2) return;
    grassmat->SetVector("_Pos", engine::Vec4(s_PlayerTrans->GetTransform().Position(), 0));
    checkTime = 2;
}

void ShaderAnim::Update() {
    if (yourMate) yourMate->SetFloat("_DissolveCut", animSet1);
}

}  // namespace GameHost
