#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

/// A label that stands in the world, in its object's x-y plane. Ten of font size are one unit.
class WorldLabel : public Renderer, public TextBlock {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    /// Of the box around its object's origin, in units. Without a width nothing wraps, and the alignment says which
    /// point of the text lies at the origin.
    Vec2 GetSize() const { return size_; }
    void SetSize(Vec2 size);

    Bounds LocalBounds() override;
    void Describe(Fields& fields) override;

protected:
    explicit WorldLabel(Kind kind) : TextBlock(kind) {}

private:
    void AddBatches(DrawList& list) override;
    void OnTextChanged() override { stale_ = true; }
    const Mesh& CurrentMesh();

    Color color_;
    Vec2 size_{0};
    Ref<Mesh> mesh_ = New<Mesh>();
    Ref<Texture> texture_;
    bool stale_ = true;
};

class TextMesh final : public WorldLabel {
public:
    TextMesh() : WorldLabel(Kind::Plain) {}
};

class RichText3D final : public WorldLabel {
public:
    RichText3D() : WorldLabel(Kind::Rich) {}
};

}  // namespace engine
