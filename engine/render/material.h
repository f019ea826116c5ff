#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// The values of "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// A shader with values for its uniforms. The properties "_SrcBlend", "_DstBlend", "_ZWrite", "_ZTest" (0 or 1) and
/// "_Cull" (0 none, 1 front, 2 back) set how it is drawn. A property that was never set has the shader's default, or 0.
class Material final : public Asset {
public:
    static constexpr int kLastOpaqueQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(Ref<Shader> materialShader = nullptr) : shader(std::move(materialShader)) {}

    /// The shared material of a built-in shader. Throws `Error` when there is no such shader.
    static Material& BuiltIn(std::string_view shaderName);
    Ref<Material> Copy() const;

    Ref<Shader> shader;  ///< Without one it draws magenta.

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    int GetInt(std::string_view property) const { return ToInt(GetFloat(property)); }
    Color GetColor(std::string_view property) const { return Color::FromVec4(GetVector(property)); }
    Vec4 GetVector(std::string_view property) const;
    /// Empty for a property that was never set and has no default.
    std::span<const Vec4> GetVectorArray(std::string_view property) const;
    /// May be null, which draws as white.
    Texture* GetTexture(std::string_view property) const;

    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, float(value)); }
    void SetColor(std::string_view property, Color value) { SetVector(property, value.ToVec4()); }
    void SetVector(std::string_view property, Vec4 value) { SetVectorArray(property, {&value, 1}); }
    void SetVectorArray(std::string_view property, std::span<const Vec4> values);
    void SetTexture(std::string_view property, Ref<Texture> texture);
    void SetBlend(BlendFactor source, BlendFactor destination);

    Texture* MainTexture() const { return GetTexture("_MainTex"); }

    /// An enabled keyword is a `#define` in the shader. Throws `Error` for what is no identifier.
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }
    const std::set<std::string>& Keywords() const { return keywords_; }

    /// Its own, else the shader's, else empty.
    std::string GetTag(const std::string& tag) const;
    void SetOverrideTag(const std::string& tag, std::string value) { tags_[tag] = std::move(value); }

    int RenderQueue() const;
    /// -1 for the shader's.
    void SetRenderQueue(int queue) { queue_ = queue; }

private:
    std::map<std::string, std::vector<Vec4>, std::less<>> numbers_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::set<std::string> keywords_;
    std::map<std::string, std::string> tags_;
    int queue_ = -1;
};

}  // namespace engine
