/*
 * Adds tone and shine to a graphic's mesh through material values and, for the shine, a second set
 * of texture coordinates. Both effects write to one material, which `EffectMaterial` finds or
 * makes.
 */
#include "engine/ui/graphics/effects.h"

namespace engine {
namespace {

const BuiltInShader kShader("UI/Effect", "engine/ui/shaders/effect.shader");

/// The material of the mesh's effects. It lives in the mesh, so copies of the object never share it.
Material& EffectMaterial(VertexList& mesh, const MeshModifier& effect) {
    Shader* shader = Shader::Find("UI/Effect");
    // The first effect to run puts the section in front; a second recognises it there by its
    // shader and adds its own values.
    if (mesh.sections.empty() || !mesh.sections.front().material || mesh.sections.front().material->shader != shader) {
        auto* texture = const_cast<Texture*>(effect.Require<Graphic>()->MainTexture());
        mesh.sections.insert(mesh.sections.begin(), {0, texture, New<Material>(shader)});
    }
    return *mesh.sections.front().material;
}

}  // namespace

ENGINE_COMPONENT(ToneEffect);
ENGINE_COMPONENT(ShineEffect);

void ToneEffect::ModifyMesh(VertexList& mesh) {
    if (customEffect || toneMode == ToneMode::None || toneLevel <= 0) return;
    Material& material = EffectMaterial(mesh, *this);
    material.SetInt("_ToneMode", int(toneMode));
    material.SetFloat("_ToneLevel", std::min(toneLevel, 1.f));
}

void ShineEffect::ModifyMesh(VertexList& mesh) {
    EffectMaterial(mesh, *this).SetVector("_Shine", {width, brightness, duration, std::max(interval, 0.f)});
    const Rect rect = GetUIRect().GetRect();
    // Gives the place within the rectangle: x = 0 in one from -50 to 150 becomes 0.25. The minimum
    // size of 1 prevents division by zero.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv1 = (Vec2(vertex.position) - rect.Min()) / glm::max(rect.Size(), Vec2(1));
}

}  // namespace engine
