#include "bindings/engine/ui/watched_field.h"
#include "engine/ui/layout/layout_groups.h"

using namespace engine;
using bindings::Watch;

BINDINGS(lua) {
    auto element = lua.Class<LayoutElement, Component>("LayoutElement");
    Watch<&LayoutElement::ignoreLayout, &LayoutElement::SetDirty>(element, "ignoreLayout");
    Watch<&LayoutElement::minWidth, &LayoutElement::SetDirty>(element, "minWidth");
    Watch<&LayoutElement::minHeight, &LayoutElement::SetDirty>(element, "minHeight");
    Watch<&LayoutElement::preferredWidth, &LayoutElement::SetDirty>(element, "preferredWidth");
    Watch<&LayoutElement::preferredHeight, &LayoutElement::SetDirty>(element, "preferredHeight");
    Watch<&LayoutElement::flexibleWidth, &LayoutElement::SetDirty>(element, "flexibleWidth");
    Watch<&LayoutElement::flexibleHeight, &LayoutElement::SetDirty>(element, "flexibleHeight");

    lua.Enum<FitMode>("FitMode");
    auto fitter = lua.Class<ContentSizeFitter, Component>("ContentSizeFitter");
    Watch<&ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetDirty>(fitter, "horizontalFit");
    Watch<&ContentSizeFitter::verticalFit, &ContentSizeFitter::SetDirty>(fitter, "verticalFit");

    auto group = lua.Class<LayoutGroup, Component>("LayoutGroup");
    Watch<&LayoutGroup::padding, &LayoutGroup::SetDirty>(group, "padding");
    Watch<&LayoutGroup::childAlignment, &LayoutGroup::SetDirty>(group, "childAlignment");

    auto linear = lua.Class<LinearLayoutGroup, LayoutGroup>("LinearLayoutGroup");
    Watch<&LinearLayoutGroup::spacing, &LinearLayoutGroup::SetDirty>(linear, "spacing");
    Watch<&LinearLayoutGroup::childControlWidth, &LinearLayoutGroup::SetDirty>(linear, "childControlWidth");
    Watch<&LinearLayoutGroup::childControlHeight, &LinearLayoutGroup::SetDirty>(linear, "childControlHeight");
    Watch<&LinearLayoutGroup::childForceExpandWidth, &LinearLayoutGroup::SetDirty>(linear, "childForceExpandWidth");
    Watch<&LinearLayoutGroup::childForceExpandHeight, &LinearLayoutGroup::SetDirty>(linear, "childForceExpandHeight");
    lua.Class<HorizontalLayoutGroup, LinearLayoutGroup>("HorizontalLayoutGroup");
    lua.Class<VerticalLayoutGroup, LinearLayoutGroup>("VerticalLayoutGroup");

    lua.Enum<GridConstraint>("GridConstraint");
    auto grid = lua.Class<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    Watch<&GridLayoutGroup::cellSize, &GridLayoutGroup::SetDirty>(grid, "cellSize");
    Watch<&GridLayoutGroup::spacing, &GridLayoutGroup::SetDirty>(grid, "spacing");
    Watch<&GridLayoutGroup::constraint, &GridLayoutGroup::SetDirty>(grid, "constraint");
    Watch<&GridLayoutGroup::constraintCount, &GridLayoutGroup::SetDirty>(grid, "constraintCount");
}
