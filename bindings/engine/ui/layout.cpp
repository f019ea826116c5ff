/*
 * Registers the components that size and place UI children automatically. Every property here is
 * bound with `Watch`, so a write stores the value and then calls the component's `SetDirty`; the
 * layout itself follows in the frame's UI step, not during the assignment. Each binder with
 * properties is held in a local variable because `Watch` needs a reference to it. Settings shared
 * by several groups are bound once on their base, and the bases come before the groups built on
 * them.
 */
#include "bindings/engine/ui/watched_field.h"
#include "engine/ui/layout/layout_groups.h"

using namespace engine;
using bindings::Watch;

BINDINGS(lua) {
    // 0 is a real size here, not "unset": `minWidth = 0` overrides what a label or group on the
    // same object reports, and only a negative number hands that size back to them.
    auto element = lua.Class<LayoutElement, Component>(
        "LayoutElement",
        "Gives its object's layout sizes by hand, over those of its other components. A size below 0 (-1, the default) "
        "leaves that size to the other components.");
    // A change alters which children the group above has to place, so it must be reported even
    // though nothing about this object's own sizes has changed.
    Watch<&LayoutElement::ignoreLayout, &LayoutElement::SetDirty>(
        element, "ignoreLayout",
        "Whether the layout group above passes this object over, leaving it where it is; false by default.");
    Watch<&LayoutElement::minWidth, &LayoutElement::SetDirty>(element, "minWidth",
                                                              "The width it must at least have, in UI units.");
    Watch<&LayoutElement::minHeight, &LayoutElement::SetDirty>(element, "minHeight",
                                                               "The height it must at least have, in UI units.");
    Watch<&LayoutElement::preferredWidth, &LayoutElement::SetDirty>(element, "preferredWidth",
                                                                    "The width it asks for, in UI units.");
    Watch<&LayoutElement::preferredHeight, &LayoutElement::SetDirty>(element, "preferredHeight",
                                                                     "The height it asks for, in UI units.");
    // Shares are relative to those of the siblings: with 80 units left over, shares of 1 and 3
    // give 20 and 60.
    Watch<&LayoutElement::flexibleWidth, &LayoutElement::SetDirty>(
        element, "flexibleWidth", "Its share of the width left over beside its siblings'.");
    Watch<&LayoutElement::flexibleHeight, &LayoutElement::SetDirty>(
        element, "flexibleHeight", "Its share of the height left over beside its siblings'.");

    lua.Enum<FitMode>(
        "FitMode",
        "What a `ContentSizeFitter` sizes to: `Unconstrained` (leaves the size), `MinSize` or `PreferredSize`.");
    // The size changes in the UI step, so a script that sets a text and reads the rectangle
    // straight away still gets the old size; `Canvas.ForceUpdate` brings the step forward.
    auto fitter = lua.Class<ContentSizeFitter, Component>(
        "ContentSizeFitter",
        "Gives its rectangle the size its object's layout asks for (that of its text, or of its layout group's "
        "children), in the frame's UI step.");
    // The two axes are independent. A paragraph usually leaves the width `Unconstrained` and fits
    // only the height, since a label's preferred height is measured at its present width.
    Watch<&ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetDirty>(
        fitter, "horizontalFit", "How it sets the width, a `FitMode`; `Unconstrained` by default.");
    Watch<&ContentSizeFitter::verticalFit, &ContentSizeFitter::SetDirty>(
        fitter, "verticalFit", "How it sets the height, a `FitMode`; `Unconstrained` by default.");

    auto group = lua.Class<LayoutGroup, Component>(
        "LayoutGroup",
        "Places its children whose objects are active, in the frame's UI step; the base of the layout groups.");
    // The getter returns the struct by value, so `group.padding.left = 5` changes a copy and never
    // reaches the setter or `SetDirty`. Assigning `{left = 5}` replaces all four sides: an earlier
    // `top = 4` becomes 0.
    Watch<&LayoutGroup::padding, &LayoutGroup::SetDirty>(
        group, "padding",
        "Room kept free inside its edges, a table `{left, right, top, bottom}` in UI units, 0 each by default. Reading "
        "gives a copy: set a whole table (a key left out is 0, an unknown one an error).");
    Watch<&LayoutGroup::childAlignment, &LayoutGroup::SetDirty>(
        group, "childAlignment",
        "Where the children stand when they fill less than the room, a `TextAnchor`; `UpperLeft` by default.");

    // Rows and columns share all their settings, so a property bound on this class reaches both
    // `HorizontalLayoutGroup` and `VerticalLayoutGroup`, which add none of their own.
    auto linear = lua.Class<LinearLayoutGroup, LayoutGroup>(
        "LinearLayoutGroup", "Children in a row or a column, in the order of the hierarchy.");
    // Counted between children only, not at the ends: three children 50 wide with spacing 10 take
    // 3 * 50 + 2 * 10 = 170, and padding comes on top.
    Watch<&LinearLayoutGroup::spacing, &LinearLayoutGroup::SetDirty>(
        linear, "spacing", "The room between one child and the next, in UI units; 0 by default.");
    // While this is false, a `preferredWidth` on a child's `LayoutElement` does not change that
    // child's width.
    Watch<&LinearLayoutGroup::childControlWidth, &LinearLayoutGroup::SetDirty>(
        linear, "childControlWidth",
        "Whether it gives the children the widths they ask for; otherwise they keep theirs. False by default.");
    Watch<&LinearLayoutGroup::childControlHeight, &LinearLayoutGroup::SetDirty>(
        linear, "childControlHeight",
        "Whether it gives the children the heights they ask for; otherwise they keep theirs. False by default.");
    Watch<&LinearLayoutGroup::childForceExpandWidth, &LinearLayoutGroup::SetDirty>(
        linear, "childForceExpandWidth", "Whether the children share the width left over; false by default.");
    Watch<&LinearLayoutGroup::childForceExpandHeight, &LinearLayoutGroup::SetDirty>(
        linear, "childForceExpandHeight", "Whether the children share the height left over; false by default.");
    lua.Class<HorizontalLayoutGroup, LinearLayoutGroup>("HorizontalLayoutGroup", "Children in a row, from the left.");
    lua.Class<VerticalLayoutGroup, LinearLayoutGroup>("VerticalLayoutGroup", "Children in a column, from the top.");

    lua.Enum<GridConstraint>("GridConstraint",
                             "How a grid finds its columns: `Flexible` (as many as its width holds), "
                             "`FixedColumnCount` or `FixedRowCount`.");
    // The grid has its own `spacing` with one number for each direction, unlike the single number
    // of a linear group, so the property cannot move up to `LayoutGroup`.
    auto grid = lua.Class<GridLayoutGroup, LayoutGroup>(
        "GridLayoutGroup", "Children in cells of one size, row by row from the upper left.");
    Watch<&GridLayoutGroup::cellSize, &GridLayoutGroup::SetDirty>(
        grid, "cellSize", "Each cell's size, in UI units; (100, 100) by default.");
    Watch<&GridLayoutGroup::spacing, &GridLayoutGroup::SetDirty>(
        grid, "spacing", "The room between cells across and down, in UI units; (0, 0) by default.");
    // The gaps count when a `Flexible` grid finds its columns: in 340 units, cells of 100 with
    // gaps of 10 make three columns, which take 320, as a fourth would need 430.
    Watch<&GridLayoutGroup::constraint, &GridLayoutGroup::SetDirty>(
        grid, "constraint", "How it finds its columns, a `GridConstraint`; `Flexible` by default.");
    // `FixedRowCount` has to be turned into columns, rounding up: seven children in 2 rows need 4
    // columns, filled as 4 and 3, since 3 columns would run to a third row. `Flexible` takes its
    // columns from the width instead of this number.
    Watch<&GridLayoutGroup::constraintCount, &GridLayoutGroup::SetDirty>(
        grid, "constraintCount", "The columns or rows that `constraint` fixes; 2 by default.");
}
