/*
 * Shows a list of items of differing heights while keeping live objects only for those in view.
 * SetCount and AddItem have the callback fill the template to measure each item, record its top
 * and height in `itemInfos`, resize the content and call Refresh, which scrolling triggers too.
 * Refresh compares these positions with the visible range, and Show and Hide move objects between
 * the content and `uiPool`. The callback may call back into the view, so `changes_` and
 * `rebuilds_` tell an outer call when its data has been overtaken.
 */
#include "src/ui/scroll/chat_view.h"

#include "engine/render/screen.h"

namespace GameHost {

using engine::Error;
using engine::UIRect;

ENGINE_COMPONENT(UIChatScrollView);

void UIChatScrollView::Awake() {
    scrollRect = Require<engine::ScrollRect>();
    viewport = &scrollRect->View();
    content = scrollRect->content;
    viewHeight_ = viewport->Size().y;
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    scrollRect->movementType = engine::MovementType::Elastic;
    scrollRect->onValueChanged.Add(this, [this](engine::Vec2) { Refresh(); });
    // A view that scripts add gets its template afterwards.
    if (itemTemplet) PrepareTemplate(*itemTemplet);
}

void UIChatScrollView::SetItemTemplet(UIRect* item) {
    itemTemplet = item;
    if (item) PrepareTemplate(*item);
}

void UIChatScrollView::PrepareTemplate(UIRect& item) {
    // It stays active, to be measured, just off the screen.
    item.GetObject().SetActive(true);
    // With the pivot at the top left an item extends downward from its position, which Show relies
    // on when it places it at `-posY`.
    item.SetPivot({0, 1});
    item.SetAnchorMin({item.AnchorMin().x, 1});
    item.SetAnchorMax({item.AnchorMax().x, 1});
    item.GetTransform().SetPosition({engine::Screen::Size(), 0});
}

void UIChatScrollView::SetCallback(ItemCallback callback) {
    itemUpdateCallback = std::move(callback);
    // Heights depend on the callback, so a new one requires measuring every item again.
    SetCount(GetCount());
}

float UIChatScrollView::Measure(int index) const {
    itemUpdateCallback(&Need(itemTemplet, "itemTemplet"), index);
    // The callback has run since the check above and may have taken the template away; the height
    // is then 0.
    return itemTemplet ? itemTemplet->SizeDelta().y : 0;
}

void UIChatScrollView::CheckOrder(size_t index) {
    if (index == 0) return;
    const ItemInfo &above = itemInfos[index - 1], &item = itemInfos[index];
    // The binary searches in Refresh need tops and bottoms that never decrease. Heights of 50 and
    // 20 with a spacing of -40 break this: the second item spans 10 to 30 and ends above the
    // first. One such pair turns the searches off until the next SetCount.
    ordered_ = ordered_ && item.posY >= above.posY && item.Bottom() >= above.Bottom();
}

void UIChatScrollView::SetContentHeight(float height) const {
    Content().SetSizeDelta({Content().SizeDelta().x, height});
}

void UIChatScrollView::SetCount(int count) {
    if (count < 0 || count > kMaxItems) throw Error("{} items are not between 0 and {}", count, kMaxItems);
    if (!content && !content.Expired()) throw Error("it has no content, or has never been active");
    Content();
    const uint64_t change = ++changes_;
    // Those that are dropped go to the pool first.
    for (size_t first : {size_t(count), size_t(0)}) {
        while (shown_.lower_bound(first) != shown_.end()) Hide(*shown_.lower_bound(first));
    }

    // Results are collected apart, so `itemInfos` stays whole while callbacks run. If one of them
    // changes the list, the counter differs and this outdated pass is dropped.
    std::vector<ItemInfo> measured;
    float sum = 0;
    for (int index = 0; index < count && change == changes_; ++index) {
        measured.push_back(itemUpdateCallback ? ItemInfo{sum, Measure(index)} : ItemInfo());
        sum += measured.back().height + _spacing;
    }
    if (change != changes_) return;

    itemInfos = std::move(measured);
    ++rebuilds_;
    ordered_ = true;
    for (size_t index = 0; index < itemInfos.size(); ++index) CheckOrder(index);
    // The spacing after the last item is taken off: heights 30 and 50 with spacing 10 give tops 0
    // and 40, a sum of 100 and a content height of 90.
    SetContentHeight(count > 0 ? sum - _spacing : 0);
    scrollRect->SetNormalizedPositionAlong(1, 0);
    Refresh();
}

void UIChatScrollView::AddItem(int count) {
    if (!itemUpdateCallback) throw Error("it has no callback");
    // Subtracting from the maximum avoids the overflow that adding a huge `count` to the present
    // one could cause.
    if (count > kMaxItems - GetCount()) throw Error("a list holds at most {} items", kMaxItems);
    if (count > 0) {
        Content();
        Need(itemTemplet, "itemTemplet");
    }
    for (int added = 0; added < count && IsAlive(); ++added) {
        ++changes_;
        // The callback sees the item counted already.
        const size_t index = itemInfos.size();
        const uint64_t rebuild = rebuilds_;
        itemInfos.push_back({Content().SizeDelta().y + _spacing});
        const float height = Measure(int(index));
        // A rebuild during the callback has replaced `itemInfos`, so `index` may no longer mean
        // this item.
        if (!IsAlive() || rebuild != rebuilds_) continue;

        // The content height is read again because items added by the callback have increased it.
        itemInfos[index].posY = Content().SizeDelta().y + _spacing;
        itemInfos[index].height = height;
        CheckOrder(index);
        // Items that the callback has added meanwhile lie above this one.
        if (index + 1 < itemInfos.size()) ordered_ = false;
        SetContentHeight(itemInfos[index].Bottom());
        // The view follows the new item only if the one before it is shown, so somebody reading
        // further up is not pulled away.
        if (index > 0 && shown_.contains(index - 1)) {
            scrollRect->StopMovement();
            scrollRect->SetNormalizedPositionAlong(1, 0);
        }
        Refresh();
    }
}

void UIChatScrollView::Refresh() {
    // The visible range, measured downward from the content's top. Content scrolled up by 200 in a
    // view 600 high gives 200 to 800.
    const float top = Content().RectIn(viewport->GetTransform()).Max().y - viewport->GetRect().Max().y,
                bottom = top + viewHeight_;
    auto first = itemInfos.begin(), end = itemInfos.end();
    // The first search skips items that end above the view, the second stops at the first that
    // starts below it. Unordered lists keep the full range and rely on the test in the loop.
    if (ordered_) {
        first = std::partition_point(first, end, [&](const ItemInfo& item) { return item.Bottom() < top; });
        end = std::partition_point(first, end, [&](const ItemInfo& item) { return item.posY <= bottom; });
    }
    // Shown items are included because those that have left the range must be visited to be
    // hidden. The copy is needed since Show and Hide alter `shown_` during the loop.
    std::set<size_t> candidates = shown_;
    for (auto item = first; item != end; ++item) candidates.insert(size_t(item - itemInfos.begin()));

    const uint64_t change = changes_;
    for (size_t index : candidates) {
        // Show runs the callback, which may change the list and make the gathered indexes stale.
        if (change != changes_) return;
        const bool inView = top <= itemInfos[index].Bottom() && itemInfos[index].posY <= bottom;
        if (inView != shown_.contains(index)) inView ? Show(index) : Hide(index);
    }
}

void UIChatScrollView::Show(size_t index) {
    if (shown_.size() >= kMaxShown) throw Error("more than {} items are in view", kMaxShown);
    engine::Handle<UIRect> ui;
    // Handles whose object is gone are discarded until a live one turns up, and that one leaves
    // the pool too.
    for (; !ui && !uiPool.empty(); uiPool.pop_back()) ui = uiPool.back();
    if (!ui)
        ui = &engine::SceneObject::Instantiate(Need(itemTemplet, "itemTemplet").GetObject(), &Content().GetTransform())
                  .Require<UIRect>();
    if (index >= itemInfos.size()) return;

    // The bookkeeping comes before activation and the callback, as both can run code that uses
    // this view. The callback is last, so it finds the object named, placed and active.
    shown_.insert(index);
    itemInfos[index].ui = ui;
    ui->GetObject().name = std::to_string(index);
    ui->GetTransform().SetLocalPosition({0, -itemInfos[index].posY, 0});
    ui->GetObject().SetActive(true);
    itemUpdateCallback(ui.Get(), int(index));
}

void UIChatScrollView::Hide(size_t index) {
    shown_.erase(index);
    // The object is unlinked and pooled before it is deactivated, so code that reacts to the
    // deactivation finds the lists already settled.
    const engine::Handle<UIRect> ui = std::exchange(itemInfos.at(index).ui, nullptr);
    if (!ui) return;
    uiPool.push_back(ui);
    ui->GetObject().SetActive(false);
}

}  // namespace GameHost
