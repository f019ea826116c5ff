/*
 * Places children in a row, a column or a grid, and reports the size they need together. Each
 * group gathers its children anew whenever it measures or places, so no list has to be kept in
 * step with the hierarchy. Placing starts from the padding and the alignment, then hands each
 * child its position and size along one axis. Widths have to be settled before heights, since a
 * flexible grid derives its rows from its width.
 */
#include "engine/ui/layout/layout_groups.h"

namespace engine {

ENGINE_COMPONENT(LayoutGroup);
ENGINE_COMPONENT(HorizontalLayoutGroup);
ENGINE_COMPONENT(VerticalLayoutGroup);
ENGINE_COMPONENT(GridLayoutGroup);

std::vector<UIRect*> LayoutGroup::Children() const {
    std::vector<UIRect*> children;
    for (const Transform* child : GetTransform().Children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        // `ignoreLayout` counts only while its element is enabled.
        if (!child->GetObject().ActiveSelf() || (element && element->IsEnabled() && element->ignoreLayout)) continue;
        if (UIRect* rect = UIRect::Of(*child)) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::StartOf(int axis, float length) const {
    // A size of 200 with padding of 10 on each side and a length of 100 leaves 80; a fraction of
    // 0.5 then starts at 10 + 40 = 50. Content that is too long makes this negative, and a centred
    // one sticks out on both sides.
    const float spare = GetUIRect().Size()[axis] - PaddingAlong(axis) - length;
    return (axis == 0 ? padding.left : padding.top) + spare * AnchorFractions(childAlignment)[axis];
}

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("childControlWidth", childControlWidth)("childControlHeight", childControlHeight);
    fields("childForceExpandWidth", childForceExpandWidth)("childForceExpandHeight", childForceExpandHeight);
}

LayoutSizes LinearLayoutGroup::SizesOf(const UIRect& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    // A child whose size is not controlled asks for its present one as minimum and preferred
    // alike, so its slot is not squeezed below it.
    LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(child, axis) : LayoutSizes{own, own, 0};
    if (axis == 0 ? childForceExpandWidth : childForceExpandHeight) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::GetLayoutSizes(int axis) {
    const std::vector<UIRect*> children = Children();
    Vec3 total(0);
    for (const UIRect* child : children) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const Vec3 asked(sizes.min, sizes.preferred, sizes.flexible);
        // Sizes add up along the main axis, and the largest counts across it. Widths of 50 and 70
        // with spacing 10 and padding 5 on each side ask for 140 in a row and 80 in a column.
        total = axis == mainAxis_ ? total + asked : glm::max(total, asked);
    }
    // Without the test for no children, the unsigned count less one would wrap to a huge number.
    const float gaps =
        PaddingAlong(axis) + (axis == mainAxis_ && !children.empty() ? spacing * float(children.size() - 1) : 0);
    return {total.x + gaps, total.y + gaps, total.z};
}

void LinearLayoutGroup::ApplyLayout(int axis) {
    const float room = GetUIRect().Size()[axis];
    const auto place = [&](UIRect& child, float start, float length) {
        // `length` is the child's slot. A child that keeps its own size is aligned within it: 60
        // in a slot of 100, at a fraction of 0.5, begins 20 in.
        const float size = Controls(axis) ? length : child.SizeDelta()[axis];
        child.PlaceFromStart(axis, start + (length - size) * AnchorFractions(childAlignment)[axis], size);
    };

    if (axis != mainAxis_) {
        for (UIRect* child : Children()) {
            const LayoutSizes sizes = SizesOf(*child, axis);
            const float inner = room - PaddingAlong(axis);
            // The minimum wins over the room: with 100 inside, a preferred 140 is cut to 100, but
            // a minimum of 120 makes it 120.
            const float length = std::max(sizes.flexible > 0 ? inner : std::min(inner, sizes.preferred), sizes.min);
            place(*child, StartOf(axis, length), length);
        }
        return;
    }

    // Each child gets its minimum, then an equal part of the way to its preferred size, then its share of the rest.
    const LayoutSizes total = GetLayoutSizes(axis);
    const float surplus = std::max(room - total.preferred, 0.f);
    // A room of 150 between a minimum of 100 and a preferred 200 gives 0.5, so a child with 40 and
    // 100 gets 70. Below the minimum it is 0, and the children run over the end.
    const float toPreferred =
        total.preferred > total.min ? std::clamp((room - total.min) / (total.preferred - total.min), 0.f, 1.f) : 0;
    // Alignment shifts the children only when room is left and none of them is flexible. Otherwise
    // the length is the whole inner room, and they start at the padding.
    float start = StartOf(axis, (surplus > 0 && total.flexible == 0 ? total.preferred : room) - PaddingAlong(axis));
    for (UIRect* child : Children()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        // A surplus of 60 over flexible sizes 1 and 2 is shared as 20 and 40.
        const float length = std::lerp(sizes.min, sizes.preferred, toPreferred) +
                             (total.flexible > 0 ? surplus * sizes.flexible / total.flexible : 0);
        place(*child, start, length);
        start += length + spacing;
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("constraint", constraint)("constraintCount", constraintCount);
}

glm::ivec2 GridLayoutGroup::Shape(int count) const {
    if (count == 0) return {0, 0};
    // Rounds up: 7 children at 3 to a line make 6 / 3 + 1 = 3 lines.
    const auto linesOf = [count](int perLine) { return (count - 1) / std::max(perLine, 1) + 1; };
    // The last column has no gap after it, so one spacing is added before dividing by cell and
    // gap: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an
    // exact fit from falling just short.
    const float room = GetUIRect().Size().x - PaddingAlong(0) + spacing.x + 0.001f;
    const int wanted = constraint == GridConstraint::FixedColumnCount ? constraintCount
                       : constraint == GridConstraint::FixedRowCount  ? linesOf(constraintCount)
                                                                      : ToInt(room / (cellSize.x + spacing.x));
    // Needs at least one child, hence the early return. Five children in 2 fixed rows give 3
    // columns.
    const int columns = std::clamp(wanted, 1, count);
    return {columns, linesOf(columns)};
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(int axis) {
    const int count = int(Children().size());
    // The minimum is one column; 10 children prefer 4, the root rounded up.
    if (axis == 0 && constraint == GridConstraint::Flexible) {
        // Its columns follow its width, so that cannot follow them: it asks for a square.
        return {PaddingAlong(0) + Length(0, 1), PaddingAlong(0) + Length(0, int(std::ceil(std::sqrt(count))))};
    }
    const float length = PaddingAlong(axis) + Length(axis, Shape(count)[axis]);
    return {length, length};
}

void GridLayoutGroup::ApplyLayout(int axis) {
    const std::vector<UIRect*> children = Children();
    const glm::ivec2 shape = Shape(int(children.size()));
    // Measured over the full shape, so a short last row lines up with the others instead of being
    // aligned by itself.
    const float start = StartOf(axis, Length(axis, shape[axis]));
    for (int i = 0; i < int(children.size()); ++i) {
        // Fills row by row: with 3 columns, child 4 goes to column 1 of row 1.
        const int cell = axis == 0 ? i % shape.x : i / shape.x;
        children[size_t(i)]->PlaceFromStart(axis, start + float(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

}  // namespace engine
