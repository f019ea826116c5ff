/*
 * Keeps wheel items on consecutive entries of a cyclic list and draws the category item. An item
 * works out its first entry from its place in the ring; after that, when the picker wraps it
 * round, it takes its entry from a neighbour. The category item notes the entry when it is asked
 * for it and draws it right afterwards. It passes drags to the picker, and a click selects its
 * entry there, which comes back to the items as a new highlight.
 */
#include "src/ui/scroll/wheel_items.h"

#include "src/resources/resource_manager.h"
#include "src/ui/scroll/wheel_pickers.h"

namespace GameHost {

ENGINE_COMPONENT(CircleScrollRectItemBase);
ENGINE_COMPONENT(FormationLeftItem);

void CircleScrollRectItemBase::SetItemConfig(int id, CircleScrollRectItemBase* nItem, CircleScrollRectItemBase* pItem) {
    itemListIndex = id;
    nextItem = nItem;
    prevItem = pItem;
}

// With 5 items and 11 entries, items 0 to 4 start at 9, 10, 0, 1 and 2. Item 0 gives (0 - 2) % 11
// = -2, since the remainder keeps the sign, and adding 11 makes it 9.
void CircleScrollRectItemBase::RefreshContentListLength(int itemListLen) {
    contentListLength = GetContentListLength();
    contentListIndex = 0;
    if (contentListLength <= 0) return;
    contentListIndex = (itemListIndex - itemListLen / 2) % contentListLength;
    if (contentListIndex < 0) contentListIndex += contentListLength;
    UpdateToCurrentContent();
}

void CircleScrollRectItemBase::UpdateToNextContent() {
    if (contentListLength <= 0) return;
    contentListIndex = (prevItem->contentListIndex + 1) % contentListLength;
    UpdateToCurrentContent();
}

void CircleScrollRectItemBase::UpdateToPrevContent() {
    if (contentListLength <= 0) return;
    // A neighbour on entry 0 stands for the length, so with 11 entries the result is 10 instead of
    // -1.
    contentListIndex = (nextItem->contentListIndex > 0 ? nextItem->contentListIndex : contentListLength) - 1;
    UpdateToCurrentContent();
}

void FormationLeftItem::Start() {
    // The picker takes its items from below its first child, so it is this object's grandparent.
    const engine::Transform* holder = GetTransform().Parent();
    circleScrollRect = holder && holder->Parent() ? holder->Parent()->GetComponent<WheelPicker>() : nullptr;
}

void FormationLeftItem::UpdateContent(const engine::Value&) {
    if (!mTag) return;
    // The cast turns a negative index into a huge one, so this test catches both ends.
    if (size_t(mIndex) >= mType.size()) throw engine::Error("there is no category {}", mIndex);
    if (const engine::Transform* text = GetTransform().Find("Text"))
        text->Require<engine::RichText>()->SetText(mType[size_t(mIndex)]);
    // Entry 0 names the object "1" but loads the sprite "wg_bot_0".
    GetObject().name = std::to_string(mIndex + 1);
    if (const engine::Transform* icon = GetTransform().Find("icon")) {
        ResourceManager::Instance->LoadSpriteImage(icon->GetComponent<engine::Image>(),
                                                   fmt::format("wg_bot_{}", mIndex));
    }
    // The entry has changed under an unchanged selection, so the highlight has to be worked out
    // again.
    UpdateShow(-1);
}

void FormationLeftItem::UpdateShow(int index) {
    if (index >= 0) defIndex = index;
    if (tran_Select) tran_Select->GetObject().SetActive(mIndex == defIndex);
}

void FormationLeftItem::OnDrag(engine::PointerEventData& eventData) {
    if (circleScrollRect) circleScrollRect->OnDrag(eventData);
}

void FormationLeftItem::OnBeginDrag(engine::PointerEventData& eventData) {
    if (circleScrollRect) circleScrollRect->OnBeginDrag(eventData);
}

void FormationLeftItem::OnEndDrag(engine::PointerEventData& eventData) {
    if (circleScrollRect) circleScrollRect->OnEndDrag(eventData);
}

void FormationLeftItem::OnPointerClick(engine::PointerEventData&) {
    // A picker of another kind has no selection, and the click then does nothing.
    if (auto* picker = engine::Cast<CircleScrollRect>(circleScrollRect.Get())) picker->SetCurrIndex(mIndex);
}

}  // namespace GameHost
