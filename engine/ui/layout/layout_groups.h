#pragma once

#include "engine/text/text_anchor.h"
#include "engine/ui/layout/layout.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    void Describe(Fields& fields) { fields("left", left)("right", right)("top", top)("bottom", bottom); }
};

/// Places its active children, from the upper left. Call `SetDirty` after a change of its fields.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    bool PlacesChildren() const override { return true; }
    void Describe(Fields& fields) override { fields("padding", padding)("childAlignment", childAlignment); }

protected:
    std::vector<UIRect*> Children() const;
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    /// Where content of that length begins, by padding and alignment.
    float StartOf(int axis, float length) const;
};

/// Children in a row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Whether it gives the children the sizes they ask for; otherwise they keep theirs.
    bool childControlWidth = false, childControlHeight = false;
    /// Whether the children share the room that is left over.
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    LayoutSizes GetLayoutSizes(int axis) override;
    void ApplyLayout(int axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayoutGroup(int axis) : mainAxis_(axis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    LayoutSizes SizesOf(const UIRect& child, int axis) const;

    int mainAxis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Children in cells of one size, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100}, spacing{0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    LayoutSizes GetLayoutSizes(int axis) override;
    void ApplyLayout(int axis) override;
    void Describe(Fields& fields) override;

private:
    /// The columns and rows that so many cells take.
    glm::ivec2 Shape(int count) const;
    float Length(int axis, int cells) const {
        return std::max(float(cells) * (cellSize + spacing)[axis] - spacing[axis], 0.f);
    }
};

}  // namespace engine
