/*
 * Builds a label's mesh from the laid-out text quads, followed by its marks. The scale comes from
 * a remembered canvas root, which is forgotten on enabling and on a change of parent.
 * `PopulateMesh` notes the scale it used, so that a plain label can later be found stale.
 */
#include "engine/ui/text/label.h"

#include "engine/ui/canvas.h"

namespace engine {

ENGINE_COMPONENT(Label);
ENGINE_COMPONENT(Text);
ENGINE_COMPONENT(RichText);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeText(fields);
}

float Label::PixelsPerUnit() const {
    // Without a canvas the handle stays null, so each call searches again and meanwhile answers 1.
    if (!root_) {
        const Canvas* canvas = GetCanvas();
        root_ = canvas ? &canvas->Root() : nullptr;
    }
    return root_ ? root_->scaleFactor : 1;
}

void Label::OnEnable() {
    root_ = nullptr;
    Graphic::OnEnable();
}

void Label::OnParentChanged() {
    root_ = nullptr;
    Graphic::OnParentChanged();
}

void Label::OnTextChanged() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Label::PopulateMesh(VertexList& mesh) {
    builtScale_ = PixelsPerUnit();
    const TextQuads quads = CurrentLayout().BuildQuads(GetColor(), builtScale_);
    texture_ = quads.texture;
    // Kept for as long as the label does not change, so without room to grow.
    const size_t quadCount = quads.vertices.size() / 4 + marks_.size();
    mesh.vertices.reserve(quadCount * 4);
    mesh.indices.reserve(quadCount * 6);
    for (size_t i = 0; i < quads.vertices.size(); ++i) {
        mesh.vertices.push_back(quads.vertices[i]);
        // Vertices come in fours, so indices 3, 7, 11 and so on each complete a quad.
        if (i % 4 == 3) mesh.CloseQuad();
    }

    if (!marks_.empty()) mesh.BeginSection(nullptr, &Material::BuiltIn("UI/Default"));
    for (const Mark& mark : marks_) mesh.AddQuad(mark.rect.Min(), mark.rect.Max(), mark.color, Vec2(0), Vec2(1));
}

}  // namespace engine
