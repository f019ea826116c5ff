/*
 * Holds the values, textures, keywords and tags that go with a shader. Numbers of every kind share
 * one map of `Vec4` lists, where a float is the x of the first entry. A number, a tag or the queue
 * that was not set here comes from the shader, and without a shader from a neutral value. The
 * built-in materials are made when first asked for, then shared.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cctype>

#include "engine/render/render_system.h"

namespace engine {
namespace {

/// Makes no key for a name that is there already: properties are set every frame.
template <class Map>
auto& Slot(Map& map, std::string_view name) {
    auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

Material& Material::BuiltIn(std::string_view shaderName) {
    // A reference into the map, so that filling it below stores the material for later calls.
    // After a throw the slot stays there empty, and the next call looks for the shader again.
    Ref<Material>& material = Slot(RenderSystem::Get().materials_, shaderName);
    if (!material) {
        Shader* builtIn = Shader::Find(shaderName);
        if (!builtIn) throw Error("there is no built-in shader \"{}\"", shaderName);
        material = New<Material>(builtIn);
        material->name = shaderName;
    }
    return *material;
}

Ref<Material> Material::Copy() const { return New<Material>(*this); }

bool Material::HasProperty(std::string_view property) const {
    return numbers_.contains(property) || textures_.contains(property) || (shader && shader->Declares(property));
}

Vec4 Material::GetVector(std::string_view property) const {
    const std::span<const Vec4> values = GetVectorArray(property);
    return values.empty() ? Vec4(0) : values.front();
}

// The span is a view of the material's own list or of the shader's default, not a copy: do not
// keep it past the next change to the property.
std::span<const Vec4> Material::GetVectorArray(std::string_view property) const {
    if (auto found = numbers_.find(property); found != numbers_.end()) return found->second;
    const Vec4* fallback = shader ? shader->Default(property) : nullptr;
    return {fallback, fallback ? 1u : 0u};
}

Texture* Material::GetTexture(std::string_view property) const {
    auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : found->second.Get();
}

void Material::SetVectorArray(std::string_view property, std::span<const Vec4> values) {
    // `assign` reuses the list's storage, so setting as many values again allocates nothing.
    Slot(numbers_, property).assign(values.begin(), values.end());
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
    Slot(textures_, property) = std::move(texture);
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
    SetInt("_SrcBlend", int(source));
    SetInt("_DstBlend", int(destination));
}

void Material::EnableKeyword(const std::string& keyword) {
    // Takes an `unsigned char` because `std::isalnum` is undefined for the negative values that a
    // `char` may have. "_A2" fits; "2A" and "A-B" throw.
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (keyword.empty() || std::isdigit(uint8_t(keyword[0])) || !std::all_of(keyword.begin(), keyword.end(), fits)) {
        throw Error("\"{}\" cannot be a keyword", keyword);
    }
    keywords_.insert(keyword);
}

std::string Material::GetTag(const std::string& tag) const {
    if (auto found = tags_.find(tag); found != tags_.end()) return found->second;
    return shader ? shader->Tag(tag) : "";
}

int Material::RenderQueue() const {
    // Any negative number leaves the choice to the shader, while 0 is a queue like others.
    if (queue_ >= 0) return queue_;
    return shader ? shader->Queue() : Shader::kOpaqueQueue;
}

}  // namespace engine
