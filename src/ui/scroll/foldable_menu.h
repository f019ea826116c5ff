#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/ui/graphics/image.h"

namespace GameHost {

/// One row of a foldable menu, with a button at "imgBg/imgMap". It shows and hides its child rows, below its child
/// "childMenu", one a frame; the menu or the scripts keep its flags.
class ParentMenu : public engine::Component {
public:
    static constexpr int kMaxRows = 1000;

    bool isOpening = false, isCanClick = false;
    bool isMove = false;  ///< Only scripts read it.

    /// Makes `count` copies of `rect`.
    void Init(engine::UIRect& rect, int count);
    virtual void OnButtonClick() { OnButtonClick_Self(-1); }
    /// 0 only hides, 1 only shows, and any other does whichever is due. Returns whether 0 has hidden, or any has shown.
    virtual bool OnButtonClick_Self(int int_State);

private:
    engine::Routine ShowChildren();
    engine::Routine HideChildren();
    void Shift(size_t child, float direction) const;

    engine::Handle<engine::SceneObject> childMenu;
    std::vector<engine::Handle<engine::Transform>> childs;
    float childHeight_ = 0;
};

/// A column of parent rows in "Viewport/Content", which move apart step by step when one of them unfolds.
class UIFoldableMenuScrollView : public engine::Component {
public:
    static constexpr int kMaxChildRows = 20'000;

    int intChildCount = 0;                                 ///< Of every parent row.
    engine::Ref<engine::TextAsset> textAsset;              ///< Only scripts read it.
    engine::Handle<engine::UIRect> parentRect, childRect;  ///< The templates.
    engine::Handle<engine::Image> ia;                      ///< `Init` fades it out.

    /// `callBack` gets each new parent row with its number, from 1.
    virtual void Init(engine::Callback<void(engine::UIRect*, int)> callBack, engine::Callback<void()> doneCallBack);
    virtual void ShowList(int num);
    /// Moves the rows below row `i`, counted from 0, by one child row in each step. The row can be clicked again, and
    /// `done` is called, after the first step.
    void OnButtonClick(int i, float delayTime, engine::Callback<void()> done);

    void Describe(engine::Fields& fields) override;

private:
    engine::Routine Fold(size_t row, bool opens, float delayTime, engine::Callback<void()> done);

    engine::Handle<engine::UIRect> content;
    std::vector<engine::Handle<ParentMenu>> parentArr;
    std::vector<int> cntArr;
    float childHeight_ = 0;
    engine::Callback<void(engine::UIRect*, int)> m_FuncCallBackFunc;
    engine::Callback<void()> doneFuncCallBack;
};

}  // namespace GameHost
