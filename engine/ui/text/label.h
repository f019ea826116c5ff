#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// Text in a rectangle. Its mesh has the quads of `TextQuads`, in the order of the characters.
class Label : public Graphic, public TextBlock, public LayoutSource {
public:
    /// A plain rectangle over the text, such as a caret.
    struct Mark {
        Rect rect;
        Color color;

        friend bool operator==(const Mark&, const Mark&) = default;
    };

    /// Without wrapping; and wrapped at the present width.
    float PreferredWidth() const { return MeasureWidth(ShownText()); }
    float PreferredHeight() const { return MeasureHeight(ShownText(), GetUIRect().Size().x); }
    /// Of its own text in its own rectangle.
    TextLayout CurrentLayout() const { return LayOut(ShownText(), GetUIRect().GetRect()); }
    /// Screen pixels to a unit, by its canvas.
    float PixelsPerUnit() const;

    void SetMarks(std::vector<Mark> marks) { Graphic::Change(marks_, std::move(marks)); }

    const Texture* MainTexture() const override { return texture_.Get(); }
    const Material* MaterialForRendering() const override { return material ? material.Get() : FontMaterial(); }
    LayoutSizes GetLayoutSizes(int axis) override { return {0, axis == 0 ? PreferredWidth() : PreferredHeight()}; }
    void Describe(Fields& fields) override;

protected:
    explicit Label(Kind kind) : TextBlock(kind) {}

    void PopulateMesh(VertexList& mesh) override;
    bool IsMeshStale() const override { return !IsRich() && builtScale_ != PixelsPerUnit(); }
    void OnTextChanged() override;
    void OnEnable() override;
    void OnParentChanged() override;

    /// For a subclass that shows another text than it holds.
    virtual std::string ShownText() const { return GetText(); }

private:
    Ref<Texture> texture_;
    std::vector<Mark> marks_;
    /// The root of its canvas, which is asked for its scale in every drawn frame; looked for again after a move in the
    /// hierarchy.
    mutable Handle<const Canvas> root_;
    float builtScale_ = 1;
};

/// The plain label.
class Text : public Label {
public:
    Text() : Label(Kind::Plain) {}
};

/// The distance-field label.
class RichText : public Label {
public:
    RichText() : Label(Kind::Rich) {}
};

}  // namespace engine
