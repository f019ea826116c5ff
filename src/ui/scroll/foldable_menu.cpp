/*
 * Builds a column of parent rows from one template and folds their child rows in and out.
 * `ShowList` hooks two listeners to the button of each row: the row's own shows or hides its
 * children, and the menu's moves the rows below and resizes the content. Both go by `isCanClick`
 * and `isOpening`, but only the menu's changes them on a click, so it has to run second. `Init`
 * stores the callbacks that `ShowList` uses, so it goes first.
 */
#include "src/ui/scroll/foldable_menu.h"

#include "engine/tween/motions.h"
#include "engine/ui/controls/selectable.h"

namespace GameHost {

using engine::Error;
using engine::SceneObject;
using engine::UIRect;
using engine::Vec3;

namespace {

constexpr float kPauseBetweenSteps = 0.1f;

SceneObject& Below(const engine::Component& component, const char* path) {
    const engine::Transform* found = component.GetTransform().Find(path);
    if (!found) throw Error("\"{}\" has no child \"{}\"", component.GetObject().Path(), path);
    return found->GetObject();
}

engine::Button& ButtonOf(const engine::Component& row) { return Below(row, "imgBg/imgMap").Require<engine::Button>(); }

void CheckRows(int count) {
    if (count < 0 || count > ParentMenu::kMaxRows)
        throw Error("{} rows are not between 0 and {}", count, ParentMenu::kMaxRows);
}

}  // namespace

ENGINE_COMPONENT(ParentMenu);
ENGINE_COMPONENT(UIFoldableMenuScrollView);

void ParentMenu::Init(UIRect& rect, int count) {
    CheckRows(count);
    engine::Button& button = ButtonOf(*this);
    childMenu = &Below(*this, "childMenu");
    // Each copy would otherwise contain the copies made before it, so that their number could
    // double with every row.
    if (childMenu->GetTransform().IsWithin(rect.GetTransform())) throw Error("the child rows' template contains them");
    childHeight_ = rect.Size().y;
    childs.clear();
    for (int i = 0; i < count; ++i)
        childs.emplace_back(&SceneObject::Instantiate(rect.GetObject(), &childMenu->GetTransform()).GetTransform());
    childMenu->SetActive(false);
    isOpening = false;
    isCanClick = true;
    button.onClick.Add(this, [this] { OnButtonClick(); });
}

bool ParentMenu::OnButtonClick_Self(int int_State) {
    // `isOpening` is still the state before the click, as the menu updates it later. So 1 on an
    // open row and 0 on a closed one do nothing, while -1 matches neither and goes ahead whenever
    // the row can be clicked.
    if (!isCanClick || int_State == (isOpening ? 1 : 0)) return false;
    const bool shows = !isOpening;
    StartRoutine(shows ? ShowChildren() : HideChildren());
    return shows || int_State == 0;
}

void ParentMenu::Shift(size_t child, float direction) const {
    if (child >= childs.size() || !childs[child]) return;
    // Every child starts at the template's place, so child 3 of height 40 moves 120 down on
    // showing and as much up on hiding, and child 0 stays put.
    childs[child]->SetLocalPosition(childs[child]->LocalPosition() +
                                    Vec3(0, direction * childHeight_ * float(child), 0));
}

engine::Routine ParentMenu::ShowChildren() {
    childMenu->SetActive(true);
    for (size_t child = 0; child < childs.size(); ++child) {
        Shift(child, -1);
        co_await engine::NextFrame();
    }
}

engine::Routine ParentMenu::HideChildren() {
    for (size_t child = childs.size(); child-- > 0;) {
        Shift(child, 1);
        co_await engine::NextFrame();
    }
    childMenu->SetActive(false);
}

void UIFoldableMenuScrollView::Describe(engine::Fields& fields) {
    fields("intChildCount", intChildCount)("textAsset", textAsset)("parentRect", parentRect)("childRect", childRect)(
        "ia", ia);
}

void UIFoldableMenuScrollView::Init(engine::Callback<void(UIRect*, int)> callBack,
                                    engine::Callback<void()> doneCallBack) {
    if (ia)
        engine::TweenProperty(*ia, &engine::Image::GetColor, &engine::Image::SetColor, engine::Color{0, 0, 0, 0}, 1);
    m_FuncCallBackFunc = std::move(callBack);
    doneFuncCallBack = std::move(doneCallBack);
}

void UIFoldableMenuScrollView::ShowList(int num) {
    CheckRows(num);
    CheckRows(intChildCount);
    // Neither factor exceeds 1000 by now, so the product fits an int.
    if (num * intChildCount > kMaxChildRows) throw Error("a menu has at most {} child rows", kMaxChildRows);
    UIRect &parentRow = Need(parentRect, "parentRect"), &childRow = Need(childRect, "childRect");
    // Called only for its exception: a template without the button is refused before the old rows
    // are forgotten.
    ButtonOf(*parentRow.Require<ParentMenu>());
    content = &Below(*this, "Viewport/Content").Require<UIRect>();
    if (content->GetTransform().IsWithin(parentRow.GetTransform()))
        throw Error("the parent rows' template contains them");
    const float parentHeight = parentRow.Size().y;
    childHeight_ = childRow.Size().y;
    content->SetSizeDelta({content->Size().x, parentHeight * float(num)});

    parentArr.clear();
    cntArr.clear();
    // A callback that shows the list again has built it all by the time it returns.
    for (int index = 0; index < num && IsAlive() && parentArr.size() == size_t(index); ++index) {
        SceneObject& row =
            SceneObject::Instantiate(Need(parentRect, "parentRect").GetObject(), &content->GetTransform());
        row.GetTransform().SetLocalPosition(row.GetTransform().LocalPosition() -
                                            Vec3(0, parentHeight * float(index), 0));
        auto& menu = row.Require<ParentMenu>();
        parentArr.emplace_back(&menu);
        cntArr.push_back(intChildCount);
        // The row's own listener comes first, while the row can still be clicked.
        menu.Init(Need(childRect, "childRect"), intChildCount);
        ButtonOf(menu).onClick.Add(this, [this, index] { OnButtonClick(index, 0, nullptr); });
        m_FuncCallBackFunc(&row.Require<UIRect>(), index + 1);
    }
    doneFuncCallBack();
}

void UIFoldableMenuScrollView::OnButtonClick(int i, float delayTime, engine::Callback<void()> done) {
    // A negative index turns into a huge `size_t`, so one comparison rejects both ends.
    if (size_t(i) >= parentArr.size()) throw Error("there is no row at index {} of {}", i, parentArr.size());
    ParentMenu& menu = *parentArr[size_t(i)];
    // The flag locks the row until `settle` in `Fold` sets it again. A call in between does
    // nothing and drops its `done`.
    if (std::exchange(menu.isCanClick, false))
        StartRoutine(Fold(size_t(i), !menu.isOpening, delayTime, std::move(done)));
}

engine::Routine UIFoldableMenuScrollView::Fold(size_t row, bool opens, float delayTime, engine::Callback<void()> done) {
    // Copied, because `ShowList` may replace `parentArr` while the routine waits. The number of
    // steps is read ahead for the same reason.
    const engine::Handle<ParentMenu> menu = parentArr[row];
    const float growth = opens ? childHeight_ : -childHeight_;
    const auto settle = [&] {
        if (menu) menu->isCanClick = true;
        if (menu) menu->isOpening = opens;
        // The first call takes `done` away, so that later steps don't repeat it.
        std::exchange(done, nullptr)();
    };

    const int steps = cntArr[row];
    // Without child rows the loop never runs, and the row would stay locked.
    if (steps == 0) settle();
    for (int step = 0; step < steps && IsAlive(); ++step) {
        content->SetSizeDelta(content->Size() + engine::Vec2(0, growth));
        for (size_t below = row + 1; below < parentArr.size(); ++below) {
            if (!parentArr[below]) continue;
            // By a distance and not to a place, so that the moves of two rows that fold at once add up.
            engine::Transform* moved = &parentArr[below]->GetTransform();
            engine::TweenValue(moved, 0.f, growth, delayTime, [moved, shown = std::make_shared<float>()](float way) {
                // `way` is the whole distance so far and `shown` the part already applied: when it
                // reaches 10 and then 25, the row moves by 10 and then by 15.
                moved->SetLocalPosition(moved->LocalPosition() - Vec3(0, way - std::exchange(*shown, way), 0));
            });
        }
        co_await engine::Seconds(delayTime + kPauseBetweenSteps);
        settle();
    }
}

}  // namespace GameHost
