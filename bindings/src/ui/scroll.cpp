#include "bindings/bindings.h"
#include "src/ui/scroll/chat_view.h"
#include "src/ui/scroll/foldable_menu.h"
#include "src/ui/scroll/recycling_view.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    using View = UICircularScrollView;
    using Cell = View::CellCallback;
    lua.Enum<e_Direction>("CircularScrollView.e_Direction");
    lua.Class<View, Component>("CircularScrollView.UICircularScrollView")
        .Method("Init", [](View& view, Cell fill, Cell click) { view.Init(fill, click); },
                {"callBack", "onClickCallBack"})
        .Method("Init", [](View& view, Cell fill, bool keep, bool toEnd) { view.Init(fill, keep, toEnd); },
                {"callBack", "isKeepPos", "isMoveToMaxPos"})
        .Method("Init",
                [](View& view, Cell fill, Cell click, View::ButtonCallback button) { view.Init(fill, click, button); },
                {"callBack", "onClickCallBack", "onButtonClickCallBack"})
        .Method("Set_RecycleObjFuncCB", &View::Set_RecycleObjFuncCB, {"func"})
        .Method("AddValueChange", &View::AddValueChange, {"action"})
        .Method("AddEndDrag", &View::AddEndDrag, {"action"})
        .Method("SetInitFunc", &View::SetInitFunc, {"initFuncItem"})
        .Method("SetIsCoroutine", &View::SetIsCoroutine, {"isCoroutine"})
        .Method("SetNewItemFunc", &View::SetNewItemFunc, {"newFunc"})
        .Method("ShowList",
                [](View& view, int num, View::InitCallback init, std::optional<int>) { view.ShowList(num, init); },
                {"num", "initFunc", "m_ReIndex"})
        .Method("ShowList", [](View& view, const std::string& text) { view.ShowList(text); }, {"numStr"})
        .Method("UpdateList", &View::UpdateList)
        .Method("UpdateCell", &View::UpdateCell, {"index"})
        .Method("ItemChangePos", &View::ItemChangePos, {"UpOrButtom", "value", "index"})
        .Method("UpdateSize", &View::UpdateSize)
        .Method("DisposeAll", &View::DisposeAll)
        .Method("OnClickCell", &View::OnClickCell, {"cell"})
        .Method("OnClickExpand", &View::OnClickExpand, {"index"})
        .Method("SetToPageIndex", &View::SetToPageIndex, {"index"})
        .Method("OnBeginDrag", &View::OnBeginDrag, {"eventData"})
        .Method("OnDrag", &View::OnDrag, {"eventData"})
        .Method("OnEndDrag", &View::OnEndDrag, {"eventData"})
        .Property("M_Row", &View::M_Row, [](View& view, int row) { view.m_Row = row; })
        .Field("m_PointingFirstArrow", &View::m_PointingFirstArrow)
        .Field("m_PointingEndArrow", &View::m_PointingEndArrow)
        .Field("m_Direction", &View::m_Direction)
        .Field("m_IsShowArrow", &View::m_IsShowArrow)
        .Field("m_Row", &View::m_Row)
        .Field("m_Spacing", &View::m_Spacing)
        .Field("m_CellGameObject", &View::m_CellGameObject)
        .Field("m_stageCode", &View::m_stageCode)
        .Field("m_ContentRectTrans", &View::m_ContentRectTrans)
        .Field("m_CellInfos", &View::m_CellInfos);

    lua.Class<UIChatScrollView, Component>("UIChatScrollView")
        .Method("SetCount", &UIChatScrollView::SetCount, {"count"})
        .Method("GetCount", &UIChatScrollView::GetCount)
        .Method("SetCallback", &UIChatScrollView::SetCallback, {"callback"})
        .Method("AddItem", &UIChatScrollView::AddItem, {"count"})
        .Method("StopMove", &UIChatScrollView::StopMove)
        .Property("itemTemplet", &UIChatScrollView::GetItemTemplet, &UIChatScrollView::SetItemTemplet)
        .Field("spacing", &UIChatScrollView::_spacing);

    using Menu = UIFoldableMenuScrollView;
    lua.Class<Menu, Component>("UIFoldableMenuScrollView")
        .Method("Init", &Menu::Init, {"callBack", "doneCallBack"})
        .Method("ShowList", &Menu::ShowList, {"num"})
        .Method("OnButtonClick", &Menu::OnButtonClick, {"i", "delayTime", "_btnClickDoneCBFunc"})
        .Field("intChildCount", &Menu::intChildCount)
        .Field("textAsset", &Menu::textAsset)
        .Field("parentRect", &Menu::parentRect)
        .Field("childRect", &Menu::childRect);

    lua.Class<ParentMenu, Component>("ParentMenu")
        .Method("Init", &ParentMenu::Init, {"rect", "count"})
        .Method("OnButtonClick", &ParentMenu::OnButtonClick)
        .Method("OnButtonClick_Self", &ParentMenu::OnButtonClick_Self, {"int_State"})
        .Field("isOpening", &ParentMenu::isOpening)
        .Field("isCanClick", &ParentMenu::isCanClick)
        .Field("isMove", &ParentMenu::isMove);
}
