#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

namespace gl {
class Device;
struct Program;
}  // namespace gl

/// GLSL ES 3.0 source, compiled when it is first drawn with. Most shaders are only a fragment stage:
///
///     #pragma queue 3000
///     #pragma default _SrcBlend 5
///     #pragma default _DstBlend 10
///     #pragma default _ZWrite 0
///     #pragma default _Cull 0
///     #pragma default _Color 1 1 1 1
///     uniform sampler2D _MainTex;
///     uniform vec4 _Color;
///     void main() { fragColor = texture(_MainTex, v_uv) * v_color * _Color; }
///
/// It is given `v_color`, `v_uv`, `v_uv1`, `v_normal`, `v_local`, `v_world` and `u_time`; docs/formats.md has the rest.
class Shader final : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;

    /// Throws `Error` for a bad `#pragma`.
    explicit Shader(std::string source);

    /// A built-in shader, or null. This folder has "UI/Default", "Sprites/Default", "Unlit" and "Lit".
    static Shader* Find(std::string_view name);

    const std::string& Source() const { return source_; }
    bool HasVertexStage() const { return hasVertexStage_; }
    /// Whether it draws a mesh alike when the mesh's vertices are first moved into the world: it has no vertex stage of
    /// its own, and reads neither `v_local` nor `u_model`.
    bool IgnoresModelSpace() const { return ignoresModelSpace_; }
    bool ReadsNormals() const { return readsNormals_; }
    int Queue() const { return queue_; }
    /// Whether it has a uniform or a default of that name.
    bool Declares(std::string_view property) const;
    /// Null when it gives none.
    const Vec4* Default(std::string_view property) const;
    std::string Tag(std::string_view tag) const;

private:
    friend class gl::Device;

    void ReadPragma(const std::vector<std::string>& words);

    std::string source_;
    int queue_ = kOpaqueQueue;
    bool hasVertexStage_ = false;
    bool ignoresModelSpace_ = false;
    bool readsNormals_ = true;
    std::set<std::string, std::less<>> uniforms_;
    std::map<std::string, Vec4, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> tags_;
    mutable std::map<std::string, std::shared_ptr<gl::Program>> programs_;  ///< By their `#define` lines.
};

/// Names a file that a folder lists under EMBED as a built-in shader. Define one at namespace scope:
///
///     const BuiltInShader kShine("UI/Shine", "src/ui/shaders/shine.shader");
struct BuiltInShader {
    BuiltInShader(std::string_view name, std::string_view embeddedPath);
};

}  // namespace engine
