/*
 * Gives Lua scripts two scrolling lists that keep objects just for what is in view, and a foldable
 * menu that builds all its rows. `UICircularScrollView` places cells of one size by arithmetic,
 * whereas `UIChatScrollView` measures each item on a template because heights differ.
 * `UIFoldableMenuScrollView` works with a `ParentMenu` on each row: the menu moves the rows below,
 * and the row shows its own children. In each, scripts hand over callbacks first and then ask for
 * a count, since the building calls them. Indices start at 0 in some members and at 1 in others,
 * so check each one's help before passing a number on.
 */
#include "bindings/bindings.h"
#include "src/ui/scroll/chat_view.h"
#include "src/ui/scroll/foldable_menu.h"
#include "src/ui/scroll/recycling_view.h"

using namespace GameHost;
using engine::Component;

namespace {

// Shared by members of both list classes that scripts can call without effect; `StopMove`, for
// one, leaves a moving list moving. A member that gains an effect needs its own text, since an
// edit here changes the help of all the others.
constexpr const char* kNothing = "Does nothing.";

}  // namespace

// `Init` and `ShowList` are overloaded in C++, so a bare `&View::Init` would not say which one is
// meant; each lambda spells out its parameter types and so picks one. Two of the `Init` forms take
// three arguments, and just the types tell them apart: two booleans after the fill callback, or
// two more functions. The `ShowList` lambda accepts a third, optional number and drops it, so
// calls with and without it do the same. The setter of `M_Row` is a lambda because it writes the
// field `m_Row`, while the getter works out the count in effect.
BINDINGS(lua) {
    using View = UICircularScrollView;
    using Cell = View::CellCallback;
    // The direction settles which edge the anchors may keep, which axis the arrows go by and what
    // `m_Row` counts. With `m_Row` 3 and 7 cells, a vertical view has lines of 3, 3 and 1 cells,
    // one below the other; a horizontal view has the same three lines as columns, side by side.
    // Since `Init` sets the anchors and measures by it, a later change would leave the view set up
    // for the old direction.
    lua.Enum<e_Direction>("CircularScrollView.e_Direction", "The direction in which a `UICircularScrollView` scrolls.");
    // Mind the two ways of counting: the fifth cell is 5 for the fill callback, its object's name
    // and `UpdateCell`, but 4 for the recycle callback, `ItemChangePos` and `m_CellInfos`. The
    // 1,180 in the help is 300 + 880: between stretched anchors a width is added to the parent's.
    // With `m_Row` 0, spacing 0 and a content 880 wide, cells 300 wide give 3 columns, as 280 of
    // the third's 300 units show (93%); cells 200 wide give 4, as just 80 of the fifth's 200 would
    // show (40%).
    lua.Class<View, Component>(
           "CircularScrollView.UICircularScrollView",
           "Makes the scroll rectangle on its object a list or grid of any number of cells, of which only those in "
           "view hold an object; objects are pooled, never destroyed. Call `Init`, then the setters, then `ShowList` "
           "for each new count. The fill callback counts cells from 1, the recycle callback from 0. `Init` gives the "
           "template and the content their top left corner as pivot, and keeps their anchors only when they are that "
           "corner or the edge along the scroll direction (top edge for a vertical view, left edge for a horizontal "
           "one); other anchors, such as a centred template's, become that edge, so the cells are stretched across "
           "the content: a centred template 300 wide in a content 880 wide gives cells 1,180 wide. Anchor the "
           "template at the top left, minimum and maximum both (0, 1), before `Init`.")
        .Method(
            "Init", [](View& view, Cell fill, Cell click) { view.Init(fill, click); }, {"callBack", "onClickCallBack"},
            "Sets the view up, once before `ShowList`: keeps the fill callback (the click callback is kept and "
            "never called), takes the template (`m_CellGameObject`, else the content's first child; an error "
            "when there is neither), sets the anchors as the class says, and measures the template, the view and "
            "the content.")
        .Method(
            "Init", [](View& view, Cell fill, bool keep, bool toEnd) { view.Init(fill, keep, toEnd); },
            {"callBack", "isKeepPos", "isMoveToMaxPos"},
            "As `Init(callBack)`, and says where a vertical view scrolls when `ShowList` changes the count: it "
            "keeps its offset with `isKeepPos` (else goes to the top), and shows the end with `isMoveToMaxPos` "
            "when the list is longer than the view. A horizontal view goes to its start.")
        .Method(
            "Init",
            [](View& view, Cell fill, Cell click, View::ButtonCallback button) { view.Init(fill, click, button); },
            {"callBack", "onClickCallBack", "onButtonClickCallBack"},
            "As `Init(callBack, onClickCallBack)`; the button callback is kept and never called.")
        .Method("Set_RecycleObjFuncCB", &View::Set_RecycleObjFuncCB, {"func"},
                "Called with (the cell's object, its index from 0) when scrolling takes an object from a cell, before "
                "the object goes back to the pool. `ShowList` pools objects without calling it.")
        .Method("AddValueChange", &View::AddValueChange, {"action"},
                "Called with the scroll rectangle's normalised position (x, y; 0 to 1) at each scroll, after the "
                "cells have been updated; replaces the one before.")
        .Method("AddEndDrag", &View::AddEndDrag, {"action"},
                "Called with the normalised position at the end of each drag, once a list has been shown; replaces "
                "the one before.")
        .Method("SetInitFunc", &View::SetInitFunc, {"initFuncItem"},
                "Called with each object that the view makes for a cell, once it is under the content and active; "
                "and once with the template.")
        .Method("SetIsCoroutine", &View::SetIsCoroutine, {"isCoroutine"},
                "Whether `ShowList` places one new cell a frame, the first at once, rather than all at once. A new "
                "`ShowList` stops such a fill, and places anew the cells that it had not reached.")
        .Method("SetNewItemFunc", &View::SetNewItemFunc, {"newFunc"},
                "Makes the objects for cells, in place of copies of the template; it must return one, or the view "
                "raises an error.")
        .Method(
            "ShowList",
            [](View& view, int num, View::InitCallback init, std::optional<int>) { view.ShowList(num, init); },
            {"num", "initFunc", "m_ReIndex"},
            "Shows `num` cells (0 to 2,000,000): sizes the content, gives the objects of cells out of view back "
            "to the pool, and calls the fill callback with (the cell's object, its number from 1) for each cell "
            "in view, whose object is named with its number (a script that renames it makes the next fill an "
            "error). `initFunc` replaces the init callback (nil clears "
            "it); `m_ReIndex` is ignored. The same count again keeps the scroll offset and fills the same "
            "objects. The view takes the scroll rectangle's value-changed event over: other listeners are "
            "removed. Before `Init`, or with more than 10,000 cell objects, it is an error.")
        .Method(
            "ShowList", [](View& view, const std::string& text) { view.ShowList(text); }, {"numStr"}, kNothing)
        .Method("UpdateList", &View::UpdateList, {}, "Calls the fill callback again for every cell in view.")
        .Method("UpdateCell", &View::UpdateCell, {"index"},
                "Calls the fill callback again for cell `index`, counted from 1, when it is in view; a number outside "
                "the list is an error.")
        .Method("ItemChangePos", &View::ItemChangePos, {"UpOrButtom", "value", "index"},
                "Moves the object of the cell at `index`, counted from 0, down (`UpOrButtom` 1) or up (0) by `value` "
                "units until the cell is next placed; other values do nothing. A cell without an object, or outside "
                "the list, is an error.")
        .Method("UpdateSize", &View::UpdateSize, {}, "Measures the view's size again, which `isMoveToMaxPos` goes by.")
        .Method("DisposeAll", &View::DisposeAll, {}, "Drops the fill and click callbacks; the others stay.")
        .Method("OnClickCell", &View::OnClickCell, {"cell"}, kNothing)
        .Method("OnClickExpand", &View::OnClickExpand, {"index"}, kNothing)
        .Method("SetToPageIndex", &View::SetToPageIndex, {"index"}, kNothing)
        .Method("OnBeginDrag", &View::OnBeginDrag, {"eventData"}, kNothing)
        .Method("OnDrag", &View::OnDrag, {"eventData"}, kNothing)
        .Method("OnEndDrag", &View::OnEndDrag, {"eventData"},
                "Calls the end-of-drag callback with the scroll rectangle's normalised position.")
        .Property(
            "M_Row", &View::M_Row, [](View& view, int row) { view.m_Row = row; },
            "The cells to a line in effect, at least 1: `m_Row`, or, when that is 0 in a vertical view, as many "
            "columns as the content's width holds (a last column more than 85% of which would show counts). "
            "Writing sets `m_Row`.")
        .Field("m_PointingFirstArrow", &View::m_PointingFirstArrow,
               "Shown while the normalised position along the scroll direction is below 0.9: that is 1 at the top of "
               "a vertical view and 0 at the left of a horizontal one. Both arrows are hidden while the cells are less "
               "than 10 units longer than the view.")
        .Field("m_PointingEndArrow", &View::m_PointingEndArrow,
               "Shown while the normalised position along the scroll direction is above 0.1.")
        .Field("m_Direction", &View::m_Direction, "`Horizontal` (default) or `Vertical`; set it before `Init`.")
        .Field("m_IsShowArrow", &View::m_IsShowArrow, "Only scripts read it; default true.")
        .Field("m_Row", &View::m_Row,
               "Cells to a line across the scroll direction (columns of a vertical list); default 1. 0 in a vertical "
               "view takes as many as fit.")
        .Field("m_Spacing", &View::m_Spacing, "The gap between cells in units, the same on both axes; default 0.")
        .Field("m_CellGameObject", &View::m_CellGameObject,
               "The cell template. When it is unset at `Init` the content's first child is taken, which then becomes "
               "a pooled cell object at the first fill, like every child of the content.")
        .Field("m_stageCode", &View::m_stageCode,
               "Unless 0, an at-once fill of a vertical view steps columns by the template's size-delta width rather "
               "than its width.")
        .Field("m_ContentRectTrans", &View::m_ContentRectTrans, "The content's rectangle, taken by `Init`.")
        .Field(
            "m_CellInfos", &View::m_CellInfos,
            "One record a cell, index 0 first, each a table of `pos` (its top left corner from the content's; y is 0 "
            "or below, falling downwards) and `obj` (its object, nil while it is out of view).");

    // Set the callback before the count, or the items are first built 0 high. It runs more than
    // once for an item that is shown, so it must not count calls or append to anything. With
    // heights 40, 60 and 30 and spacing 10, `SetCount(3)` makes the content 130 + 20 = 150 high;
    // `AddItem(1)` with height 20 then places it at 160 and ends at 180. On an empty list the two
    // differ: an item 40 high ends at 40 with `SetCount(1)` but at 50 with `AddItem(1)`. `spacing`
    // is a plain field, so writing it moves nothing already placed.
    lua.Class<UIChatScrollView, Component>(
           "UIChatScrollView",
           "Makes the scroll rectangle on its object a vertical list of items of different heights, such as a chat, "
           "of which only those in view hold an object. One callback fills an item: first on the template, to measure "
           "it, then on the object that shows it. Indices count from 0. The rectangle scrolls vertically only, "
           "elastically; what is in view is found from where the content's top lies below the viewport's top, "
           "whatever the content's pivot. More than 10,000 items in view at once is an error.")
        .Method("SetCount", &UIChatScrollView::SetCount, {"count"},
                "Rebuilds the list with `count` items (0 to 100,000): measures each on the template, makes the content "
                "as high as their heights and the spacings between them, and shows the bottom. Without a callback "
                "every item is 0 high.")
        .Method("GetCount", &UIChatScrollView::GetCount, {}, "The number of items.")
        .Method("SetCallback", &UIChatScrollView::SetCallback, {"callback"},
                "The fill callback, called with (a rectangle, the item's index). On the template it must fill it and "
                "leave its size-delta height at the item's height; on a shown object (named with the index) it fills "
                "it. Setting it rebuilds the list with the present count.")
        .Method("AddItem", &UIChatScrollView::AddItem, {"count"},
                "Appends `count` items one by one, each measured and placed one spacing below the content's end (so "
                "the first of an empty list lies one spacing down). The list stays at its bottom when its last item "
                "was in view. Without a callback it is an error, and nothing is added.")
        .Method("StopMove", &UIChatScrollView::StopMove, {}, kNothing)
        .Property("itemTemplet", &UIChatScrollView::GetItemTemplet, &UIChatScrollView::SetItemTemplet,
                  "The template, measured by the callback and copied for shown items. It is kept active, with its top "
                  "left corner as pivot, just off the screen; one set here is prepared so at once.")
        .Field("spacing", &UIChatScrollView::_spacing, "The gap between items in units; default 0.");

    using Menu = UIFoldableMenuScrollView;
    // Set both templates and `intChildCount` before `ShowList`, which builds from them. The two
    // limits act together: 1,000 parent rows allow 20 child rows each, and 30 child rows allow 666
    // parents (19,980 in all). With 5 child rows and `delayTime` 0.2, unfolding takes 5 steps of
    // 0.2 + 0.1 s, 1.5 s together. `_btnClickDoneCBFunc` comes after the first step, so it does
    // not mark the end, and a new press can overlap the steps still running. The row that
    // `callBack` gets as number 3 is index 2 for `OnButtonClick`.
    lua.Class<Menu, Component>("UIFoldableMenuScrollView",
                               "A menu of parent rows in its child \"Viewport/Content\", each of which unfolds its "
                               "own child rows: a press on a row's button at \"imgBg/imgMap\" moves the rows below it "
                               "one child row's height at a time.")
        .Method("Init", &Menu::Init, {"callBack", "doneCallBack"},
                "Keeps the callbacks, and fades the template's image `ia` to clear over 1 s. `callBack` gets each new "
                "parent row with its number, from 1; `doneCallBack` runs when `ShowList` has built the rows.")
        .Method(
            "ShowList", &Menu::ShowList, {"num"},
            "Builds `num` parent rows (0 to 1,000; 20,000 child rows in all at most) from `parentRect`, one "
            "below the other, each folded with `intChildCount` child rows from `childRect`. A parent template "
            "without a `ParentMenu` or a button at \"imgBg/imgMap\", or one that contains the content, is an error.")
        .Method("OnButtonClick", &Menu::OnButtonClick, {"i", "delayTime", "_btnClickDoneCBFunc"},
                "Unfolds or folds the row at `i`, counted from 0: in each step the rows below move one child row's "
                "height over `delayTime` seconds (by a distance, so that rows folding at once add up), then 0.1 s "
                "pass. The row can be pressed again, and "
                "`_btnClickDoneCBFunc` is called, after the first step (at once for a row without child rows); until "
                "then a press does nothing. An index outside the rows is an error.")
        .Field("intChildCount", &Menu::intChildCount, "The child rows of every parent row.")
        .Field("textAsset", &Menu::textAsset, "Only scripts read it.")
        .Field("parentRect", &Menu::parentRect, "The parent-row template.")
        .Field("childRect", &Menu::childRect, "The child-row template.");

    // The row reads its flags but leaves changing them after a press to its caller: a script that
    // calls `OnButtonClick` itself must also flip `isOpening`, or the next call shows the rows
    // again instead of hiding them. `OnButtonClick_Self` on a pressable folded row: 0 does nothing
    // and gives false, 1 and 2 show the rows and give true. On an unfolded one: 0 hides them and
    // gives true, 1 does nothing and gives false, and 2 hides them but gives false. So false does
    // not prove that nothing changed. While `isCanClick` is false, both methods leave the rows
    // alone.
    lua.Class<ParentMenu, Component>("ParentMenu",
                                     "A parent row of a foldable menu: shows and hides its child rows, below its "
                                     "child \"childMenu\", one a frame. The menu, or the scripts, keep its flags.")
        .Method("Init", &ParentMenu::Init, {"rect", "count"},
                "Makes `count` copies of `rect` (0 to 1,000; an error when `rect` contains \"childMenu\") under "
                "\"childMenu\" and hides them, marks the row folded "
                "and pressable, and listens to its button at \"imgBg/imgMap\".")
        .Method("OnButtonClick", &ParentMenu::OnButtonClick, {},
                "When the row is pressable, hides the child rows if it is unfolded, else shows them; the flags stay.")
        .Method("OnButtonClick_Self", &ParentMenu::OnButtonClick_Self, {"int_State"},
                "When the row is pressable: 0 hides unfolded rows, 1 shows folded ones, any other does whichever is "
                "due. True when it has shown rows, or 0 has hidden them; false otherwise.")
        .Field("isOpening", &ParentMenu::isOpening, "Whether the child rows are unfolded.")
        .Field("isCanClick", &ParentMenu::isCanClick, "Whether the row takes presses.")
        .Field("isMove", &ParentMenu::isMove, "Only scripts read it.");
}
