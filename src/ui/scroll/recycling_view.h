#pragma once

#include <set>
#include <vector>

#include "engine/ui/controls/scroll_rect.h"

namespace GameHost {

enum class e_Direction { Horizontal, Vertical };
ENGINE_ENUM(e_Direction, Horizontal, Vertical)

struct CellInfo {
    engine::Vec3 pos{0};                      ///< Of its top left corner, from the content's.
    engine::Handle<engine::SceneObject> obj;  ///< Null while it is out of view.

    /// Counts the records that scripts have written, which is how a view knows that its index is out of date.
    static inline uint64_t writes = 0;

    void Describe(engine::Fields& fields) {
        writes += fields.IsLoading();
        fields("pos", pos)("obj", obj);
    }
};

namespace UIUtils {

inline void SetActive(engine::SceneObject* obj, bool isActive) {
    if (obj) obj->SetActive(isActive);
}

}  // namespace UIUtils

/// Makes the scroll rectangle on its object a list or grid of any number of cells, of which only those in view hold an
/// object. Scripts call `Init`, the setters, and then `ShowList` for each new count.
///
/// Scripts count cells from 1 when filling and from 0 when recycling. Any callback may fill again or destroy the view.
class UICircularScrollView : public engine::Component,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler {
public:
    using CellCallback = engine::Callback<void(engine::SceneObject*, int)>;
    using ButtonCallback = engine::Callback<void(int, bool, engine::SceneObject*)>;
    using InitCallback = engine::Callback<void(engine::SceneObject*)>;
    using PositionCallback = engine::Callback<void(engine::Vec2)>;

    static constexpr int kMaxCells = 2'000'000;
    static constexpr int kMaxCellObjects = 10'000;

    engine::Handle<engine::SceneObject> m_PointingFirstArrow, m_PointingEndArrow;
    e_Direction m_Direction = e_Direction::Horizontal;
    bool m_IsShowArrow = true;  ///< Only scripts read it.
    int m_Row = 1;              ///< Cells to a line. At 0 a vertical view takes as many as fit.
    float m_Spacing = 0;
    engine::Handle<engine::SceneObject> m_CellGameObject;  ///< The template; the content's first child, unless set.
    int m_stageCode = 0;  ///< Unless 0, a fill at once steps columns by the template's size delta.
    engine::Handle<engine::UIRect> m_ContentRectTrans;
    std::vector<CellInfo> m_CellInfos;

    /// The click callbacks are kept, and never called.
    virtual void Init(CellCallback callBack, CellCallback onClickCallBack);
    virtual void Init(CellCallback callBack, bool isKeepPos, bool isMoveToMaxPos);
    virtual void Init(CellCallback callBack, CellCallback onClickCallBack, ButtonCallback onButtonClickCallBack);
    virtual void Set_RecycleObjFuncCB(CellCallback func) { m_FuncOn_RecycleObj = std::move(func); }
    virtual void AddValueChange(PositionCallback action) { m_OnValueChange = std::move(action); }
    virtual void AddEndDrag(PositionCallback action) { m_OnEndDrag = std::move(action); }
    /// For each object that the view makes, and once for the template.
    void SetInitFunc(InitCallback initFuncItem);
    /// Whether a fill places one new cell a frame.
    void SetIsCoroutine(bool isCoroutine) { m_isCoroutine = isCoroutine; }
    void SetNewItemFunc(engine::Callback<engine::Handle<engine::SceneObject>()> newFunc) {
        m_FuncNewItem = std::move(newFunc);
    }

    /// Takes over the scroll rectangle's value-changed event: other listeners are removed.
    virtual void ShowList(int num, InitCallback initFunc);
    virtual void UpdateList();
    /// Counted from 1.
    void UpdateCell(int index);
    /// Moves a cell's object down (1) or up (0), until it is next placed. Counted from 0.
    void ItemChangePos(int UpOrButtom, float value, int index);
    void UpdateSize();
    /// Clears the fill and click callbacks only.
    void DisposeAll() { m_FuncCallBackFunc = m_FuncOnClickCallBack = nullptr; }

    /// The cells to a line in effect; at least 1.
    int M_Row() const;

    // For subclasses; scripts call them too.
    virtual void ShowList(const std::string& /*numStr*/) {}
    virtual void OnClickCell(engine::SceneObject* /*cell*/) {}
    virtual void OnClickExpand(int /*index*/) {}
    virtual void SetToPageIndex(int /*index*/) {}
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Describe(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void ScrollRectListener(engine::Vec2 value);
    /// Null when a callback has destroyed the new object or the view.
    virtual engine::SceneObject* GetPoolsObj();
    virtual void SetPoolsObj(engine::SceneObject* cell);

private:
    engine::UIRect& Content() const { return Need(m_ContentRectTrans, "m_ContentRectTrans"); }
    /// 0 for a horizontal view, 1 for a vertical one.
    int Axis() const { return m_Direction == e_Direction::Vertical; }
    void InitTemplate();
    void NormaliseAnchors(engine::UIRect& rect) const;
    void SizeContent(int num);

    size_t BeginFill(int num);
    engine::Routine FillByFrames(int num);
    bool FillCell(size_t index, float columnWidth);
    void EndFill(int num);

    bool IsInView(engine::Vec3 pos) const;
    bool Show(size_t index, bool byLocalPosition);
    void GiveBack(size_t index);
    void CallFill(engine::SceneObject& cell) const;
    std::vector<size_t> CellsToCheck();
    void UpdateArrows() const;

    CellCallback m_FuncCallBackFunc, m_FuncOnClickCallBack, m_FuncOn_RecycleObj;
    ButtonCallback m_FuncOnButtonClickCallBack;
    InitCallback m_initFuncItem;
    engine::Callback<engine::Handle<engine::SceneObject>()> m_FuncNewItem;
    PositionCallback m_OnValueChange, m_OnEndDrag;
    bool m_bInitFuncItem = false, m_isCoroutine = false, isShowListKeepPos = false, isMoveToMaxPos_ = false;

    engine::Handle<engine::UIRect> rectTrans;
    engine::Handle<engine::ScrollRect> m_ScrollRect;
    engine::Vec2 planeSize_{0}, cellSize_{0}, cellSizeDelta_{0};
    float contentLength_ = 0;  ///< What the cells need, before it is enlarged to the view.

    int m_MaxCount = -1;  ///< Of the last fill that was completed.
    size_t placed_ = 0;   ///< The records that have their position; fewer while a fill runs or after one was stopped.
    bool tookChildren_ = false;
    /// Changes with each fill and at the end, so that a walk knows that a callback has overtaken it.
    uint64_t fill_ = 0;
    engine::Ref<engine::RoutineRun> m_InitShowUI_Coroutine;
    std::vector<engine::Handle<engine::SceneObject>> poolsObj;

    // So that scrolling looks only at the cells that hold an object and those near the view.
    std::vector<std::pair<float, size_t>> byPosition_;
    std::set<size_t> holders_;
    std::tuple<uint64_t, uint64_t, size_t, int> indexedAt_;
};

}  // namespace GameHost
