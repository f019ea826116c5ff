#pragma once

#include "engine/ui/pointer/pointer_events.h"

namespace GameHost {

class WheelPicker;

/// One of the fixed objects of a wheel picker. It knows its neighbours in the ring, and shows one entry of a cyclic
/// list.
class CircleScrollRectItemBase : public engine::Component {
public:
    int currPosIndex = 0;      ///< The slot it stands on, 0 at the top.
    int contentListIndex = 0;  ///< The entry it shows.

    virtual void UpdateContent(const engine::Value& data) = 0;
    virtual engine::Value GetContentListItem(int index) = 0;
    virtual int GetContentListLength() = 0;

    void SetItemConfig(int id, CircleScrollRectItemBase* nItem, CircleScrollRectItemBase* pItem);
    /// The middle one of that many items shows entry 0.
    void RefreshContentListLength(int itemListLen);
    void UpdateToCurrentContent() { UpdateContent(GetContentListItem(contentListIndex)); }
    /// The entry after that of the item before it; and the one before that of the item after it.
    void UpdateToNextContent();
    void UpdateToPrevContent();

private:
    engine::Handle<CircleScrollRectItemBase> prevItem, nextItem;
    int itemListIndex = 0, contentListLength = 0;
};

/// Shows one of the martial-art categories, in its children "Text" and "icon". A click selects it.
class FormationLeftItem final : public CircleScrollRectItemBase,
                                public engine::DragHandler,
                                public engine::BeginDragHandler,
                                public engine::EndDragHandler,
                                public engine::PointerClickHandler {
public:
    engine::Handle<engine::Transform> tran_Select;  ///< Shown on the selected item only.
    std::vector<std::string> mType{"拳法", "剑法", "刀法", "槌法", "枪法", "弓法",
                                   "投法", "步法", "心法", "护法", "辅助"};
    bool mTag = true;  ///< False freezes what it shows.
    int max = 11;

    /// A negative index keeps the selection.
    void UpdateShow(int index);

    void UpdateContent(const engine::Value& data) override;
    engine::Value GetContentListItem(int index) override { return mIndex = index; }
    int GetContentListLength() override { return max; }

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Describe(engine::Fields& fields) override {
        fields("tran_Select", tran_Select)("mType", mType)("mTag", mTag)("max", max);
    }

private:
    void Start() override;

    engine::Handle<WheelPicker> circleScrollRect;
    int mIndex = 0, defIndex = 0;
};

}  // namespace GameHost
