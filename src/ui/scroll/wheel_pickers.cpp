/*
 * Turns a ring of items through fixed slots, by drag, tween or button. Set-up sorts the items by
 * height, links them and records where they stand as the slots. A drag draws the items towards
 * their neighbouring slots until a whole step is due; a step then moves the slot numbers on by one
 * and gives the item that wraps a new entry. When a drag ends between slots, the items are settled
 * by one more step. One picker adds a selected entry, the other goes on with a chain of animated
 * steps.
 */
#include "src/ui/scroll/wheel_pickers.h"

#include "engine/base/strings.h"
#include "engine/tween/motions.h"

namespace GameHost {

using engine::Vec2;
using engine::Vec3;

namespace {

/// Where the top item is lifted aside to while the others come up.
constexpr float kAsideX = 65;

float HeightOf(const engine::Component& item) { return item.GetTransform().LocalPosition().y; }

}  // namespace

ENGINE_COMPONENT(CircleScrollRect);
ENGINE_COMPONENT(HalfCircleScrollRect);

void WheelPicker::Init() {
    std::vector<Item*> items;
    if (GetTransform().ChildCount() > 0) {
        for (const engine::Transform* child : GetTransform().GetChild(0).Children()) {
            if (Item* item = child->GetComponent<Item>()) items.push_back(item);
        }
    }
    if (!items.empty()) InitValue(std::move(items));
}

void WheelPicker::InitValue(std::vector<Item*> items) {
    // On a repeated set-up the items first return to the recorded slots. Otherwise positions left
    // half way through a step would be recorded as the new slots.
    for (size_t k = 0; k < std::min(items.size(), itemPositions.size()); ++k)
        items[k]->GetTransform().SetLocalPosition(itemPositions[k]);
    std::stable_sort(items.begin(), items.end(),
                     [](const Item* a, const Item* b) { return HeightOf(*a) > HeightOf(*b); });

    listItems.assign(items.begin(), items.end());
    itemPositions.clear();
    for (size_t k = 0, n = items.size(); k < n; ++k) {
        // With 5 items, item 0 has item 1 after it and item 4 before it. A single item is its own
        // neighbour on both sides.
        items[k]->SetItemConfig(int(k), items[(k + 1) % n], items[(k + n - 1) % n]);
        items[k]->currPosIndex = int(k);
        itemPositions.push_back(items[k]->GetTransform().LocalPosition());
    }
    RefreshContentListLength();
}

void WheelPicker::RefreshContentListLength() {
    // Walks a copy, because the virtual content update could set up the list again.
    for (const auto& item : std::vector(listItems)) item->RefreshContentListLength(int(listItems.size()));
}

void WheelPicker::OnBeginDrag(engine::PointerEventData& eventData) {
    dragging = true;
    needAdjust = false;
    dragStartPostion = eventData.position;
}

void WheelPicker::OnDrag(engine::PointerEventData& eventData) {
    // The start moves on only after a whole step, so until then the distance is measured from
    // where the last step ended.
    if (ShiftListVertical(eventData.position - dragStartPostion)) dragStartPostion = eventData.position;
}

// A drag of 45 with a threshold of 90 moves each item half of its remaining way. As the way is
// measured from the present position, a second such call leaves a quarter. The step is complete at
// the full threshold, or as soon as an item is within 1 of its slot's height.
bool WheelPicker::ShiftListVertical(Vec2 delta) {
    if (listItems.size() <= 1 || delta.y == 0) return false;
    needAdjust = true;
    const float t = std::abs(delta.y) / oneShiftThreshold;
    for (const auto& item : listItems) {
        engine::Transform& transform = item->GetTransform();
        const int target = item->currPosIndex + (delta.y < 0 ? 1 : -1);
        if (target < 0) transform.SetLocalPosition({kAsideX, HeightOf(*item), 0});
        // Skips the item that is about to wrap: a target of -1 becomes huge in the cast, and one
        // past the last slot equals the size.
        if (size_t(target) >= itemPositions.size()) continue;

        const Vec3 slot = itemPositions[size_t(target)];
        if (t <= 1) transform.SetLocalPosition(glm::mix(transform.LocalPosition(), slot, std::max(t, 0.f)));
        if (t < 1 && std::abs(HeightOf(*item) - slot.y) > 1) continue;
        ShiftOneTime(delta.y > 0);
        // The slot numbers have changed, so going on with the loop would draw the remaining items
        // towards a further step.
        return true;
    }
    return false;
}

void WheelPicker::Step(bool reverse, const std::function<void(Item&, Vec3)>& place) {
    // The items are about to stand on slots again, so releasing a drag straight after a step does
    // not add another.
    needAdjust = false;
    for (const auto& item : std::vector(listItems)) {
        const int count = int(itemPositions.size()), next = item->currPosIndex + (reverse ? -1 : 1);
        // With 5 slots, going up from slot 0 gives (-1 + 5) % 5 = 4, and going down from slot 4
        // gives 10 % 5 = 0.
        item->currPosIndex = (next + count) % count;
        place(*item, itemPositions[size_t(item->currPosIndex)]);
        if (next < 0) item->UpdateToNextContent();
        if (next >= count) item->UpdateToPrevContent();
    }
}

void WheelPicker::ShiftOneTime(bool reverse) {
    Step(reverse, [](Item& item, Vec3 slot) { item.GetTransform().SetLocalPosition(slot); });
}

// With slots at 90, 0 and -90, a middle item at 30 is 60 from the upper and 120 from the lower, so
// the step goes up. A tie goes down. Two slots have none below the middle and also go down; a
// single one goes up.
bool WheelPicker::AdjustLocationY() {
    const size_t middle = itemPositions.size() / 2;
    bool reverse = itemPositions.size() <= 1;
    if (!reverse && middle + 1 < itemPositions.size()) {
        float y = HeightOf(*listItems.front());
        for (const auto& item : listItems) {
            if (item->currPosIndex == int(middle)) y = HeightOf(*item);
        }
        reverse = std::abs(y - itemPositions[middle - 1].y) < std::abs(y - itemPositions[middle + 1].y);
    }
    ShiftOneTime(reverse);
    return reverse;
}

// Each enabling lays out the wheel afresh, with entry 0 in the middle and selected.
void CircleScrollRect::OnEnable() {
    Init();
    SetCurrIndex(0);
}

void CircleScrollRect::Start() {
    Init();
    // Unlike enabling, this keeps the index that was selected last.
    SetCurrIndex(mCurrIndex);
}

void CircleScrollRect::SetCurrIndex(int index) {
    mCurrIndex = index;
    for (const auto& item : std::vector(listItems)) {
        if (auto* formation = engine::Cast<FormationLeftItem>(item.Get())) formation->UpdateShow(index);
    }
}

void CircleScrollRect::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    if (needAdjust) AdjustLocationY();
}

void CircleScrollRect::AutoMoveAllItem(const engine::SceneObject& go) {
    const float y = go.GetTransform().LocalPosition().y;
    if (!dragging && y != 0) UpdateItemMovePos(y > 0 ? 2 : 1);
}

void CircleScrollRect::UpdateItemMovePos(int status) {
    // The tweened value stands in for a drag distance. At the default threshold of 90, its full 18
    // draws the items a fifth of their remaining way per call, and the step on completion puts
    // them on slots.
    engine::TweenValue(this, 0.f, status == 2 ? -Interval_Y : Interval_Y, 0.3f, [this](float y) {
        ShiftListVertical({0, y});
    }).OnComplete([this] { AdjustLocationY(); });
}

void HalfCircleScrollRect::Describe(engine::Fields& fields) {
    WheelPicker::Describe(fields);
    fields("content", content)("btn", btn);
}

void HalfCircleScrollRect::Start() {
    Init();
    if (btn) btn->onClick.Add(this, [this] { UpdateItemMovePos(1); });
}

void HalfCircleScrollRect::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    if (!needAdjust) return;
    // Kept for the delayed turn, which goes on in the same direction.
    mReverse = AdjustLocationY();
    CallAfter(1, [this] { Func(); });
}

void HalfCircleScrollRect::UpdateItemMovePos(int status) {
    if (!dragging) Turn(status == 1, status != 2);
}

void HalfCircleScrollRect::Turn(bool up, bool reverse) {
    const std::optional<int> number = engine::ParseNumber<int>(content->GetText());
    if (!number) throw engine::Error("\"{}\" is no whole number", content->GetText());
    const int64_t a = *number;
    // Going up, 1, 2 and 3 give 3, 2 and 1, while 4 gives 4 and 5 gives 3. Going down, 4 gives 4
    // and 5 gives 1. The 64-bit value keeps the subtraction from overflowing for any int.
    mIndexId = up ? (a <= 3 ? 4 - a : std::abs(a - 8)) : (a < 5 ? a : std::abs(4 - a));
    ShiftOneTimeAA(reverse);
}

// Makes a step before it looks at the count, so even 0 makes one. A count of 3 makes 3 steps up,
// or 4 down, where the chain also runs at 0.
void HalfCircleScrollRect::ShiftOneTimeAA(bool reverse) {
    // The last of the tweens to be stepped, which all end in one frame: earlier, the next step would be undone by them.
    engine::Tween* last = nullptr;
    Step(reverse, [&](Item& item, Vec3 slot) {
        last = &engine::TweenMove(item.GetTransform(), engine::Space::Local, slot, 0.2f);
    });
    // Without items there is no tween to wait for, and the chain ends here.
    if (!last) return;
    last->OnComplete({this, [this, reverse] {
                          if (--mIndexId >= (reverse ? 1 : 0)) ShiftOneTimeAA(reverse);
                      }});
}

}  // namespace GameHost
