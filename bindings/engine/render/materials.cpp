#include "bindings/bindings.h"
#include "engine/render/material.h"

using namespace engine;

using Name = std::string_view;

BINDINGS(lua) {
    lua.Class<Shader, Asset>("Shader").Function("Find", &Shader::Find, {"name"});

    lua.Class<Material, Asset>("Material")
        .Factory([](Shader& shader) { return New<Material>(&shader); }, {"shader"})
        .Method("Copy", &Material::Copy)
        .Field("shader", &Material::shader)
        .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
        .Property("mainTexture", &Material::MainTexture,
                  [](Material& material, Texture* texture) { material.SetTexture("_MainTex", texture); })
        .Method("HasProperty", &Material::HasProperty, {"name"})
        .Method("GetFloat", &Material::GetFloat, {"name"})
        .Method("GetInt", &Material::GetInt, {"name"})
        .Method("GetColor", &Material::GetColor, {"name"})
        .Method("GetVector", &Material::GetVector, {"name"})
        .Method("GetTexture", &Material::GetTexture, {"name"})
        .Method("GetVectorArray",
                [](Material& material, Name name) {
                    const auto values = material.GetVectorArray(name);
                    return std::vector(values.begin(), values.end());
                },
                {"name"})
        .Method("SetFloat", &Material::SetFloat, {"name", "value"})
        .Method("SetInt", &Material::SetInt, {"name", "value"})
        .Method("SetColor", &Material::SetColor, {"name", "value"})
        .Method("SetVector", &Material::SetVector, {"name", "value"})
        .Method("SetTexture", &Material::SetTexture, {"name", "texture"})
        .Method("SetVectorArray",
                [](Material& material, Name name, const std::vector<Vec4>& values) {
                    material.SetVectorArray(name, values);
                },
                {"name", "values"})
        .Method("EnableKeyword", &Material::EnableKeyword, {"keyword"})
        .Method("DisableKeyword", &Material::DisableKeyword, {"keyword"})
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled, {"keyword"})
        .Method("GetTag", &Material::GetTag, {"tag"})
        .Method("SetOverrideTag", &Material::SetOverrideTag, {"tag", "value"});
}
