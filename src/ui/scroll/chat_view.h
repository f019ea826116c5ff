#pragma once

#include <set>
#include <vector>

#include "engine/ui/controls/scroll_rect.h"

namespace GameHost {

/// Makes the scroll rectangle on its object a list of items of different heights, of which only those in view hold an
/// object. The content's pivot is its top left corner. Indices count from 0.
class UIChatScrollView final : public engine::Component {
public:
    /// Fills a rectangle with an item. It is first called on the template, and must leave that at the item's height.
    using ItemCallback = engine::Callback<void(engine::UIRect*, int)>;

    static constexpr int kMaxItems = 100'000;
    static constexpr size_t kMaxShown = 10'000;

    engine::Handle<engine::UIRect> itemTemplet;
    float _spacing = 0;

    engine::UIRect* GetItemTemplet() const { return itemTemplet.Get(); }
    /// Takes `item` as the template, as one set before the component was created is taken.
    void SetItemTemplet(engine::UIRect* item);
    void SetCallback(ItemCallback callback);
    /// Measures every item anew, and shows the end.
    void SetCount(int count);
    int GetCount() const { return int(itemInfos.size()); }
    /// The list follows its end only if the last item is in view. Throws `Error` without a callback.
    void AddItem(int count);
    /// Has no effect; scripts still call it.
    void StopMove() const {}

    void Describe(engine::Fields& fields) override { fields("itemTemplet", itemTemplet)("_spacing", _spacing); }

private:
    engine::UIRect& Content() const { return Need(content, "content"); }

    struct ItemInfo {
        float posY = 0;  ///< Of its top, down from the content's.
        float height = 0;
        engine::Handle<engine::UIRect> ui;

        float Bottom() const { return posY + height; }
    };

    void Awake() override;
    void OnDestroy() override { ++changes_; }
    static void PrepareTemplate(engine::UIRect& item);

    float Measure(int index) const;
    void CheckOrder(size_t index);
    void SetContentHeight(float height) const;
    void Refresh();
    void Show(size_t index);
    void Hide(size_t index);

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::UIRect> viewport, content;
    float viewHeight_ = 0;  ///< As it was when the component was created.
    ItemCallback itemUpdateCallback;

    std::vector<ItemInfo> itemInfos;
    std::set<size_t> shown_;
    bool ordered_ = true;    ///< Tops and bottoms only ever go down, so that those in view can be searched for.
    uint64_t changes_ = 0;   ///< By this a walk knows that a callback has overtaken it.
    uint64_t rebuilds_ = 0;  ///< How often `itemInfos` has been replaced.
    std::vector<engine::Handle<engine::UIRect>> uiPool;
};

}  // namespace GameHost
