#pragma once

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"

namespace engine::gl {

/// The vertex inputs of prelude.glsl, of which the normal is the last.
constexpr unsigned kVertexAttributes = 5, kNormalAttribute = 4;

/// All that speaks OpenGL ES. It keeps a copy of each texture, mesh and shader that it has drawn, inside that asset.
/// The screen's context must be open for as long as it lives.
class Device {
public:
    /// Null for the window.
    void SetTarget(const RenderTexture* target);
    /// Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color);
    /// Returns the number of draw calls. A batch that fails is logged, and the others are drawn.
    int Draw(const DrawList& list);

    /// Fetches the pixels of a texture that was drawn into.
    static void ReadBack(const Texture& texture);

private:
    bool DrawBatch(const DrawList& list, const Batch& batch);
    /// False when nothing is left to draw.
    bool SetClip(const DrawList& list, const Batch& batch) const;
    void SetPassUniforms(const Program& program, const DrawList& list) const;
    void SetProperties(const Program& program, const Material& material, const Batch& batch);
    void BindSampler(int unit, const Texture* texture);

    // These make or update the copy, and bind it.
    TextureCopy& Bind(const Texture& texture);
    void Bind(const Mesh& mesh);
    /// Puts the vertices from `begin` to `end` into the bound buffer: a mesh kept only here writes them, another's are
    /// packed, which is then what `packed` is.
    static void Write(const Mesh& mesh, size_t begin, size_t end, bool whole, bool packed);
    /// Null for a shader that does not compile, which is logged once.
    Program* Compiled(const Shader& shader, const std::set<std::string>& keywords);

    std::shared_ptr<void> alive_ = std::make_shared<char>();
    const RenderTexture* target_ = nullptr;
    Vec2 targetSize_{1};
    uint64_t pass_ = 0;
};

}  // namespace engine::gl
