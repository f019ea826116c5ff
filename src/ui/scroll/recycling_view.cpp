/*
 * Shows a long list or grid of equal cells with objects only for those in view, which come from a
 * pool and go back to it. `Init` measures the template and the view and must precede `ShowList`,
 * which sizes the content, gives every cell a record with its position, fills those in view and
 * then hooks up the scroll listener. From there on, scrolling checks only the records that hold an
 * object or lie near the view. Callbacks may show another list at any moment, so the walks that
 * call them compare `fill_` with its value at their start and stop when it differs.
 */
#include "src/ui/scroll/recycling_view.h"

#include "engine/base/strings.h"
#include "engine/ui/canvas.h"
#include "src/services/util/ui_layout.h"

namespace GameHost {

using engine::Error;
using engine::SceneObject;
using engine::UIRect;
using engine::Vec2;
using engine::Vec3;

namespace {

/// A last column counts when more than this much of it would show.
constexpr float kColumnThreshold = 0.85f;
/// With less to scroll than this there are no arrows.
constexpr float kArrowThreshold = 10;

}  // namespace

ENGINE_COMPONENT(UICircularScrollView);

void UICircularScrollView::Describe(engine::Fields& fields) {
    fields("m_PointingFirstArrow", m_PointingFirstArrow)("m_PointingEndArrow", m_PointingEndArrow);
    fields("m_Direction", m_Direction)("m_IsShowArrow", m_IsShowArrow)("m_Row", m_Row)("m_Spacing", m_Spacing);
    fields("m_CellGameObject", m_CellGameObject)("m_stageCode", m_stageCode);
}

void UICircularScrollView::Awake() {
    auto* mask =
        GetTransform().ChildCount() > 0 ? GetTransform().GetChild(0).GetComponent<engine::RectMask>() : nullptr;
    if (mask) mask->SetEnabled(true);
}

void UICircularScrollView::OnDestroy() {
    DisposeAll();
    // Ends a walk that is still under way when one of its callbacks destroys the component.
    ++fill_;
}

void UICircularScrollView::Init(CellCallback callBack, bool isKeepPos, bool isMoveToMaxPos) {
    isShowListKeepPos = isKeepPos;
    isMoveToMaxPos_ = isMoveToMaxPos;
    Init(std::move(callBack), nullptr);
}

void UICircularScrollView::Init(CellCallback callBack, CellCallback onClickCallBack,
                                ButtonCallback onButtonClickCallBack) {
    // An empty button callback keeps the one set before, whereas the other two are replaced each
    // time.
    if (onButtonClickCallBack) m_FuncOnButtonClickCallBack = std::move(onButtonClickCallBack);
    Init(std::move(callBack), std::move(onClickCallBack));
}

void UICircularScrollView::Init(CellCallback callBack, CellCallback onClickCallBack) {
    m_FuncCallBackFunc = std::move(callBack);
    m_FuncOnClickCallBack = std::move(onClickCallBack);
    UIRect& content = *Require<engine::ScrollRect>()->content;
    if (!m_CellGameObject) {
        if (content.GetTransform().ChildCount() == 0) throw Error("it has no cell template, and its content no child");
        // It stays a child of the content, so the first fill also puts it into the pool as a cell.
        m_CellGameObject = &content.GetTransform().GetChild(0).GetObject();
        InitTemplate();
    }

    auto& cell = m_CellGameObject->Require<UIRect>();
    cell.SetPivot({0, 1});
    NormaliseAnchors(cell);
    cell.SetAnchoredPosition(Vec2(0));
    cellSize_ = cell.Size();
    cellSizeDelta_ = cell.SizeDelta();

    rectTrans = Require<UIRect>();
    UpdateSize();
    m_ContentRectTrans = &content;
    contentLength_ = content.Size()[Axis()];
    content.SetPivot({0, 1});
    NormaliseAnchors(content);
}

void UICircularScrollView::NormaliseAnchors(UIRect& rect) const {
    const auto has = [&](Vec2 min, Vec2 max) {
        return glm::distance(rect.AnchorMin(), min) < 1e-5f && glm::distance(rect.AnchorMax(), max) < 1e-5f;
    };
    // Stretched across the direction of scrolling, unless it is pinned to the top left corner.
    const Vec2 min(0, Axis()), max(Axis(), 1);
    // For vertical scrolling these are (0, 1) and (1, 1), the whole top edge; for horizontal, (0,
    // 0) and (0, 1), the left edge.
    if (has({0, 1}, {0, 1}) || has(min, max)) return;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

void UICircularScrollView::SetInitFunc(InitCallback initFuncItem) {
    m_initFuncItem = std::move(initFuncItem);
    InitTemplate();
}

void UICircularScrollView::InitTemplate() {
    // The exchange stands last, so the flag is set only once both template and function are there.
    // A function set later is not run on the template again.
    if (m_CellGameObject && m_initFuncItem && !std::exchange(m_bInitFuncItem, true))
        m_initFuncItem(m_CellGameObject.Get());
}

void UICircularScrollView::UpdateSize() { planeSize_ = Require<UIRect>()->Size(); }

int UICircularScrollView::M_Row() const {
    // A `m_Row` of 0 asks for as many columns as fit, when scrolling vertically. With cells of 100
    // and a spacing of 10, a width of 480 gives 4.36 and so 4 columns, and 540 gives 4.91 and so
    // 5.
    if (m_Row != 0 || Axis() == 0 || !m_ContentRectTrans) return std::max(m_Row, 1);
    const float fitting = m_ContentRectTrans->Size().x / (cellSize_.x + m_Spacing), whole = std::floor(fitting);
    return std::max(engine::ToInt(whole + (fitting - whole > kColumnThreshold ? 1 : 0)), 1);
}

void UICircularScrollView::ShowList(int num, InitCallback initFunc) {
    if (num < 0 || num > kMaxCells) throw Error("{} cells are not between 0 and {}", num, kMaxCells);
    if (!rectTrans) throw Error("Init has not been called");
    SetInitFunc(std::move(initFunc));
    // Comes before the fill, which decides by the content's position what is in view.
    SizeContent(num);

    if (m_InitShowUI_Coroutine) m_InitShowUI_Coroutine->Stop();
    // Stopping the routine does not reach a walk further up the stack whose callback has led here;
    // the new number does.
    const uint64_t fill = ++fill_;
    if (m_isCoroutine) {
        engine::Routine routine = FillByFrames(num);
        // The handle has to be taken before the routine is moved away.
        m_InitShowUI_Coroutine = routine.Run();
        StartRoutine(std::move(routine));
        return;
    }

    // Records about to be cut off return their objects first, or these would stay visible outside
    // the pool. Going from 50 cells to 20 empties the records 20 to 49.
    for (size_t index = BeginFill(num); fill == fill_ && index < m_CellInfos.size(); ++index) GiveBack(index);
    if (fill != fill_) return;
    m_CellInfos.resize(size_t(num));
    const float columnWidth = m_stageCode != 0 && Axis() == 1 ? cellSizeDelta_.x : cellSize_.x;
    for (size_t index = 0; fill == fill_ && index < m_CellInfos.size(); ++index) FillCell(index, columnWidth);
    if (fill == fill_) EndFill(num);
}

void UICircularScrollView::SizeContent(int num) {
    UIRect& content = Content();
    const int axis = Axis();
    // Ten cells at 3 to a line take 4 lines, which at a height of 100 and a spacing of 10 makes
    // 440.
    contentLength_ = (m_Spacing + cellSize_[axis]) * float(std::ceil(double(num) / M_Row()));
    Vec2 size = content.SizeDelta(), position = content.AnchoredPosition();
    // The content is never shorter than the view, while `contentLength_` keeps the true length for
    // the arrows.
    size[axis] = std::max(contentLength_, rectTrans->Size()[axis]);
    content.SetSizeDelta(size);
    // `m_MaxCount` is still the count of the last completed fill. Showing as many cells again
    // leaves the scroll position alone.
    if (num == m_MaxCount) return;

    if (axis == 0 || !isShowListKeepPos) position[axis] = 0;
    if (axis == 1 && isMoveToMaxPos_ && size.y > planeSize_.y) position.y = size.y - planeSize_.y;
    content.SetAnchoredPosition(position);
}

// Returns how many records are reused.
size_t UICircularScrollView::BeginFill(int num) {
    if (!std::exchange(tookChildren_, true)) {
        for (const engine::Transform* child : std::vector(Content().GetTransform().Children()))
            SetPoolsObj(&child->GetObject());
    }
    // Records below `placed_` have their position. A fill that was cut short leaves it below the
    // number of records, and the next one places the rest.
    return placed_ = std::min({placed_, m_CellInfos.size(), size_t(num)});
}

engine::Routine UICircularScrollView::FillByFrames(int num) {
    const uint64_t fill = fill_;
    for (size_t index = BeginFill(num); index < m_CellInfos.size(); ++index) {
        if (!m_CellInfos[index].obj) continue;
        GiveBack(index);
        co_await engine::EndOfFrame();
    }
    if (fill != fill_) co_return;
    m_CellInfos.resize(size_t(num));
    for (size_t index = 0; fill == fill_ && index < m_CellInfos.size(); ++index) {
        // Only a new cell in view costs a frame, so a list of 5000 with 12 in view doesn't take
        // 5000 frames to fill.
        if (FillCell(index, cellSize_.x)) co_await engine::EndOfFrame();
    }
    if (fill == fill_) EndFill(num);
}

// Returns whether a new record was given an object.
bool UICircularScrollView::FillCell(size_t index, float columnWidth) {
    const bool isNew = index >= placed_;
    if (isNew) {
        const auto perLine = size_t(M_Row());
        const size_t line = index / perLine, across = index % perLine;
        const Vec2 cell = Axis() == 1 ? Vec2(across, line) : Vec2(line, across);
        const Vec2 offset = cell * Vec2(columnWidth, cellSize_.y) + cell * m_Spacing;
        m_CellInfos[index] = {{offset.x, -offset.y, 0}};
        placed_ = index + 1;
    }
    // `Show` stands first so that it also runs for a reused record, whose cell is filled again.
    if (IsInView(m_CellInfos[index].pos)) return Show(index, false) && isNew;
    GiveBack(index);
    return false;
}

void UICircularScrollView::EndFill(int num) {
    m_ScrollRect = Require<engine::ScrollRect>();
    // Without this each new list would add another pair of listeners. It removes those added from
    // elsewhere too.
    m_ScrollRect->onValueChanged.Clear();
    m_ScrollRect->onValueChanged.Add(this, [this](Vec2 value) { ScrollRectListener(value); });
    if (m_PointingFirstArrow || m_PointingEndArrow)
        m_ScrollRect->onValueChanged.Add(this, [this](Vec2) { UpdateArrows(); });
    m_MaxCount = num;
    UpdateArrows();
}

bool UICircularScrollView::IsInView(Vec3 pos) const {
    const Vec2 place = Content().AnchoredPosition() + Vec2(pos), view = rectTrans->Size();
    // Scrolled down by 240 with cells 100 high, a cell at -120 comes to 120 and is out above,
    // while one at -180 comes to 60 and is partly in view. A cell that just touches an edge counts
    // as in view.
    return Axis() == 1 ? place.y <= cellSize_.y && place.y >= -view.y : place.x >= -cellSize_.x && place.x <= view.x;
}

bool UICircularScrollView::Show(size_t index, bool byLocalPosition) {
    const uint64_t fill = fill_;
    SceneObject* cell = m_CellInfos[index].obj ? m_CellInfos[index].obj.Get() : GetPoolsObj();
    // The factory or the init function may have shown another list meanwhile. The object then goes
    // to the pool, not into a record that has changed its meaning.
    if (!cell || fill != fill_ || index >= m_CellInfos.size()) {
        SetPoolsObj(cell);
        return false;
    }
    m_CellInfos[index].obj = cell;
    holders_.insert(index);
    const Vec3 pos = m_CellInfos[index].pos;
    byLocalPosition ? cell->GetTransform().SetLocalPosition(pos)
                    : cell->GetOrAddComponent<UIRect>().SetAnchoredPosition(pos);
    // `CallFill` reads the cell's number back from this name, so it must be set before.
    cell->name = std::to_string(index + 1);
    cell->SetActive(true);
    // Comes last, since the callback may replace the records.
    CallFill(*cell);
    return true;
}

void UICircularScrollView::GiveBack(size_t index) {
    if (index >= m_CellInfos.size()) return;
    holders_.erase(index);
    SetPoolsObj(std::exchange(m_CellInfos[index].obj, nullptr).Get());
}

void UICircularScrollView::CallFill(SceneObject& cell) const {
    if (!m_FuncCallBackFunc) return;
    const std::optional<int> number = engine::ParseNumber<int>(cell.name);
    if (!number) throw Error("the cell \"{}\" has lost its number for a name", cell.name);
    m_FuncCallBackFunc(&cell, *number);
}

SceneObject* UICircularScrollView::GetPoolsObj() {
    engine::Handle<SceneObject> cell;
    if (!poolsObj.empty()) {
        cell = poolsObj.back();
        poolsObj.pop_back();
    }
    // A pooled object may have been destroyed since, and then counts as none.
    const bool isNew = !cell;
    if (isNew && Content().GetTransform().ChildCount() >= kMaxCellObjects) {
        throw Error("more than {} cells are in view", kMaxCellObjects);
    }
    if (isNew && m_FuncNewItem) {
        cell = m_FuncNewItem();
        if (!cell) throw Error("the cell factory gave no object");
    } else if (isNew) {
        cell = &SceneObject::Instantiate(Need(m_CellGameObject, "m_CellGameObject"), &Content().GetTransform());
        Util::RefreshTextFont(cell->GetTransform());
    }
    // The factory may have destroyed the content; `Show` copes with the null.
    if (!m_ContentRectTrans) return nullptr;

    engine::Transform& transform = cell->GetTransform();
    transform.SetParent(&m_ContentRectTrans->GetTransform(), false);
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalPosition(Vec3(0));
    cell->SetActive(true);
    if (isNew) m_initFuncItem(cell.Get());
    return cell.Get();
}

void UICircularScrollView::SetPoolsObj(SceneObject* cell) {
    if (!cell) return;
    poolsObj.emplace_back(cell);
    UIUtils::SetActive(cell, false);
}

// In index order, and a superset of those for which a walk over all records would do anything.
std::vector<size_t> UICircularScrollView::CellsToCheck() {
    const size_t count = std::min(placed_, m_CellInfos.size());
    const int axis = Axis();
    // Positions are sorted anew only when one of these four has changed. Otherwise a scroll event
    // costs a binary search and the few cells it finds.
    if (const std::tuple now(fill_, CellInfo::writes, count, axis); std::exchange(indexedAt_, now) != now) {
        byPosition_.clear();
        holders_.clear();
        for (size_t index = 0; index < count; ++index) {
            const float along = m_CellInfos[index].pos[axis];
            // Distances grow in the direction of scrolling, so a y of -120 becomes 120. A NaN
            // would break the sort order, and a position that isn't finite is never in view
            // anyway.
            if (std::isfinite(along)) byPosition_.emplace_back(axis == 1 ? -along : along, index);
            if (m_CellInfos[index].obj) holders_.insert(holders_.end(), index);
        }
        if (!std::is_sorted(byPosition_.begin(), byPosition_.end())) std::sort(byPosition_.begin(), byPosition_.end());
    }

    const float scrolled = Content().AnchoredPosition()[axis] * (axis == 1 ? 1.f : -1.f);
    // Makes up for rounding that differs from that in `IsInView`, and grows as floats get coarser:
    // 2 at a distance of 1,000,000.
    const float slack = 1 + std::abs(scrolled) * 1e-6f;
    // Cells holding an object are included wherever they are, because those out of view must give
    // it back.
    std::vector<size_t> cells(holders_.begin(), holders_.end());
    const float end = scrolled + rectTrans->Size()[axis] + slack;
    auto near = std::lower_bound(byPosition_.begin(), byPosition_.end(),
                                 std::pair(scrolled - cellSize_[axis] - slack, size_t(0)));
    for (; near != byPosition_.end() && near->first <= end; ++near) cells.push_back(near->second);
    std::sort(cells.begin(), cells.end());
    // A cell that holds an object and is near the view was added twice.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

void UICircularScrollView::ScrollRectListener(Vec2 value) {
    const uint64_t fill = fill_;
    // Walks a copy, as `Show` and `GiveBack` change `holders_` on the way.
    for (size_t index : CellsToCheck()) {
        if (fill != fill_ || index >= m_CellInfos.size()) break;
        SceneObject* cell = m_CellInfos[index].obj.Get();
        const bool inView = IsInView(m_CellInfos[index].pos);
        if (inView && !cell) Show(index, true);
        if (inView || !cell) continue;
        // Called while the cell still has its object. It may show another list, after which the
        // index no longer means this cell.
        m_FuncOn_RecycleObj(cell, int(index));
        if (fill == fill_) GiveBack(index);
    }
    m_OnValueChange(value);
}

void UICircularScrollView::UpdateArrows() const {
    const bool scrolls = contentLength_ - rectTrans->Size()[Axis()] >= kArrowThreshold;
    const float position = m_ScrollRect->NormalizedPosition()[Axis()];
    // Between 0.1 and 0.9 both arrows show, and close to either end only one does.
    UIUtils::SetActive(m_PointingFirstArrow.Get(), scrolls && position < 0.9f);
    UIUtils::SetActive(m_PointingEndArrow.Get(), scrolls && position > 0.1f);
}

void UICircularScrollView::UpdateList() {
    if (!rectTrans) return;
    Content();  // Named, when it has gone, rather than only its class.
    const uint64_t fill = fill_;
    for (size_t index : CellsToCheck()) {
        if (fill == fill_ && index < m_CellInfos.size()) UpdateCell(int(index) + 1);
    }
}

void UICircularScrollView::UpdateCell(int index) {
    if (index < 1 || size_t(index) > m_CellInfos.size())
        throw Error("there is no cell {} of {}", index, m_CellInfos.size());
    // Copied, so that a callback which replaces the records doesn't pull this one away.
    const CellInfo info = m_CellInfos[size_t(index - 1)];
    if (info.obj && IsInView(info.pos)) CallFill(*info.obj);
}

void UICircularScrollView::ItemChangePos(int UpOrButtom, float value, int index) {
    if (size_t(index) >= m_CellInfos.size() || !m_CellInfos[size_t(index)].obj)
        throw Error("the cell at index {} holds no object", index);
    if (UpOrButtom != 0 && UpOrButtom != 1) return;
    engine::Transform& cell = m_CellInfos[size_t(index)].obj->GetTransform();
    // Moves the object up for 0 and down for 1. The record keeps its position, so the next `Show`
    // puts the cell back there.
    cell.SetLocalPosition({cell.LocalPosition().x, cell.LocalPosition().y + (UpOrButtom == 1 ? -value : value), 0});
}

void UICircularScrollView::OnEndDrag(engine::PointerEventData&) {
    // `EndFill` sets `m_ScrollRect`, so a drag that ends before the first fill is complete goes
    // unreported.
    if (m_ScrollRect) m_OnEndDrag(m_ScrollRect->NormalizedPosition());
}

}  // namespace GameHost
