---@meta
-- Written by mirelake-api; do not edit.

---@class BtnSelect : Component
---@field Select boolean
---@field text string?
---@field normalGo SceneObject?
---@field selectGo SceneObject?
---@field _changeTargetGrapic boolean
---@field onValueChanged Event<fun(a: boolean)>?
BtnSelect = {}

---@class Button_Ex : Button
Button_Ex = {}
KZ_Project.Button_Ex = Button_Ex

---@param v boolean
function Button_Ex:SetEnable(v) end

---@param func (fun(a: SceneObject?))?
function Button_Ex:SetClickFunc(func) end

---@param func (fun(a: SceneObject?))?
function Button_Ex:Set_ClickFunc_ForGray(func) end

---@param show boolean
function Button_Ex:SetShowEffect(show) end

---@param name string
function Button_Ex:SetSoundNormal(name) end

---@param name string
function Button_Ex:SetSoundGray(name) end

---@param str_ImgPath string
function Button_Ex:Set_GrayImg_Path(str_ImgPath) end

---@param str_TxtPath string
function Button_Ex:Set_GrayTxt_Path(str_TxtPath) end

---@param img Sprite?
function Button_Ex:Set_Btn_Image(img) end

---@param eventData PointerEventData
function Button_Ex:OnPointerClick(eventData) end

---@class DigitalScroll : Component
DigitalScroll = {}

---@param start number
---@param target number
---@param sTime number
---@param dTime number
---@param nF string
function DigitalScroll:SetInfo(start, target, sTime, dTime, nF) end

---@class Gradient : Component
---@field m_GradientType GradientType
---@field m_TopColor Color
---@field m_BottomColor Color
Gradient = {}

---@param mesh VertexList
function Gradient:ModifyMesh(mesh) end

---@enum GradientType
GradientType = {
    TowColor = 0,
    ThreeColor = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value GradientType
---@return GradientType
function GradientType.IntToEnum(value) end

---@class InputFieldTool : Component
---@field originText string
InputFieldTool = {}

---@class OnPointerClickEvent : Component
---@field clickState boolean # class-wide
OnPointerClickEvent = {}

---@param eventData PointerEventData
function OnPointerClickEvent:OnPointerClick(eventData) end

---@param eventData PointerEventData
function OnPointerClickEvent:OnDrag(eventData) end

---@class OnPressTool : Component
---@field Delay number
OnPressTool = {}

---@param action (fun())?
function OnPressTool:AddPressListener(action) end

---@param action (fun())?
---@return Event<fun()>
function OnPressTool:AddClickListener(action) end

---@param eventData PointerEventData
function OnPressTool:OnPointerDown(eventData) end

---@param eventData PointerEventData
function OnPressTool:OnPointerUp(eventData) end

---@class PEListener : Component
---@field onClick (fun(a: PointerEventData, b: integer))?
---@field onClickDown (fun(a: PointerEventData, b: integer))?
---@field onClickUp (fun(a: PointerEventData, b: integer))?
---@field onDrag (fun(a: PointerEventData, b: integer))?
---@field onTrigger (fun(a: Collider2D))?
---@field onTriggerExit (fun(a: Collider2D))?
---@field index integer
PEListener = {}

---@param eventData PointerEventData
function PEListener:OnPointerClick(eventData) end

---@param eventData PointerEventData
function PEListener:OnPointerDown(eventData) end

---@param eventData PointerEventData
function PEListener:OnPointerUp(eventData) end

---@param eventData PointerEventData
function PEListener:OnDrag(eventData) end

---@class ParentMenu : Component
---@field isOpening boolean
---@field isCanClick boolean
---@field isMove boolean
ParentMenu = {}

---@param rect UIRect
---@param count integer
function ParentMenu:Init(rect, count) end

function ParentMenu:OnButtonClick() end

---@param int_State integer
---@return boolean
function ParentMenu:OnButtonClick_Self(int_State) end

---@class PointEvent : Component
PointEvent = {}

---@param contTime number
---@param loopInterTime number
---@param funcCB (fun(a: integer, b: number, c: number))?
function PointEvent:AddLongPressEvent(contTime, loopInterTime, funcCB) end

---@param is_TriggerEvent boolean
function PointEvent:ChangeLongPressEventState(is_TriggerEvent) end

---@param is_Do boolean
function PointEvent:Change_IsDo(is_Do) end

---@param isDoPressEvent boolean
function PointEvent:Set_IsDoPressEvent(isDoPressEvent) end

---@param callback (fun(a: SceneObject?, b: number, c: number))?
function PointEvent:SetOnPointerDown_Action(callback) end

---@param callback (fun(a: SceneObject?, b: number, c: number))?
---@param minLen number
function PointEvent:SetOnPointerMove_Action(callback, minLen) end

---@param callback (fun(a: SceneObject?, b: number, c: number))?
function PointEvent:SetOnPointerUp_Action(callback) end

---@param callback (fun(a: SceneObject?, b: number))?
function PointEvent:SetDoubleMove_Action(callback) end

---@param eventData PointerEventData
function PointEvent:OnPointerDown(eventData) end

---@param eventData PointerEventData
function PointEvent:OnPointerUp(eventData) end

---@param eventData PointerEventData
function PointEvent:OnDrag(eventData) end

---@class SelectTool : Component
---@field Select boolean
SelectTool = {}

---@class SuperLinkText : Text
---@field onHrefClick Event<fun(a: string)>?
---@field GetSuperLinkInfo string # read-only
SuperLinkText = {}

---@class ToggleTool : Component
---@field onValueChangedReverse Event<fun(a: boolean)> # read-only
ToggleTool = {}

---@class UIChatScrollView : Component
---@field itemTemplet UIRect?
---@field spacing number
UIChatScrollView = {}

---@param count integer
function UIChatScrollView:SetCount(count) end

---@return integer
function UIChatScrollView:GetCount() end

---@param callback (fun(a: UIRect?, b: integer))?
function UIChatScrollView:SetCallback(callback) end

---@param count integer
function UIChatScrollView:AddItem(count) end

function UIChatScrollView:StopMove() end

---@class UICircularScrollView : Component
---@field M_Row integer
---@field m_PointingFirstArrow SceneObject?
---@field m_PointingEndArrow SceneObject?
---@field m_Direction e_Direction
---@field m_IsShowArrow boolean
---@field m_Row integer
---@field m_Spacing number
---@field m_CellGameObject SceneObject?
---@field m_stageCode integer
---@field m_ContentRectTrans UIRect?
---@field m_CellInfos HostList<table>
UICircularScrollView = {}
CircularScrollView.UICircularScrollView = UICircularScrollView

---@param callBack (fun(a: SceneObject?, b: integer))?
---@param onClickCallBack (fun(a: SceneObject?, b: integer))?
function UICircularScrollView:Init(callBack, onClickCallBack) end

---@param callBack (fun(a: SceneObject?, b: integer))?
---@param isKeepPos boolean
---@param isMoveToMaxPos boolean
function UICircularScrollView:Init(callBack, isKeepPos, isMoveToMaxPos) end

---@param callBack (fun(a: SceneObject?, b: integer))?
---@param onClickCallBack (fun(a: SceneObject?, b: integer))?
---@param onButtonClickCallBack (fun(a: integer, b: boolean, c: SceneObject?))?
function UICircularScrollView:Init(callBack, onClickCallBack, onButtonClickCallBack) end

---@param func (fun(a: SceneObject?, b: integer))?
function UICircularScrollView:Set_RecycleObjFuncCB(func) end

---@param action (fun(a: Vec2))?
function UICircularScrollView:AddValueChange(action) end

---@param action (fun(a: Vec2))?
function UICircularScrollView:AddEndDrag(action) end

---@param initFuncItem (fun(a: SceneObject?))?
function UICircularScrollView:SetInitFunc(initFuncItem) end

---@param isCoroutine boolean
function UICircularScrollView:SetIsCoroutine(isCoroutine) end

---@param newFunc (fun(): SceneObject?)?
function UICircularScrollView:SetNewItemFunc(newFunc) end

---@param num integer
---@param initFunc (fun(a: SceneObject?))?
---@param m_ReIndex integer?
function UICircularScrollView:ShowList(num, initFunc, m_ReIndex) end

---@param numStr string
function UICircularScrollView:ShowList(numStr) end

function UICircularScrollView:UpdateList() end

---@param index integer
function UICircularScrollView:UpdateCell(index) end

---@param UpOrButtom integer
---@param value number
---@param index integer
function UICircularScrollView:ItemChangePos(UpOrButtom, value, index) end

function UICircularScrollView:UpdateSize() end

function UICircularScrollView:DisposeAll() end

---@param cell SceneObject?
function UICircularScrollView:OnClickCell(cell) end

---@param index integer
function UICircularScrollView:OnClickExpand(index) end

---@param index integer
function UICircularScrollView:SetToPageIndex(index) end

---@param eventData PointerEventData
function UICircularScrollView:OnBeginDrag(eventData) end

---@param eventData PointerEventData
function UICircularScrollView:OnDrag(eventData) end

---@param eventData PointerEventData
function UICircularScrollView:OnEndDrag(eventData) end

---@class UICoinAnimation : Component
---@field spawnDuration number
UICoinAnimation = {}

---@param sprite Sprite?
---@param spawnPos Vec3
---@param destPos Vec3
function UICoinAnimation:Animate(sprite, spawnPos, destPos) end

---@class UIComponent : Component
---@field opearateObjs HostList<SceneObject?>
UIComponent = {}

---@param objName string
---@return SceneObject?
function UIComponent:GetGameObject(objName) end

---@param objName string
---@param componentName string
---@return Component?
function UIComponent:GetComponent(objName, componentName) end

---@param componentName string
---@return HostList<Component?>
function UIComponent:GetComponents(componentName) end

---@param objName string
---@param active boolean
function UIComponent:SetActive(objName, active) end

---@param isToggle boolean
---@param index integer
function UIComponent:SetActiveByIndex(isToggle, index) end

---@class UIEvent : Component
---@field isPenetrate boolean
UIEvent = {}

---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerDown(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerDown(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerMove(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerMove(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerUp(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerUp(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerClick(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerClick(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:AddDrag(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:RemoveDrag(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:AddEndDrag(callback) end

---@param callback (fun(a: PointerEventData))?
function UIEvent:RemoveEndDrag(callback) end

---@param eventData PointerEventData
function UIEvent:OnPointerDown(eventData) end

---@param eventData PointerEventData
function UIEvent:OnPointerMove(eventData) end

---@param eventData PointerEventData
function UIEvent:OnPointerUp(eventData) end

---@param eventData PointerEventData
function UIEvent:OnPointerClick(eventData) end

---@param eventData PointerEventData
function UIEvent:OnDrag(eventData) end

---@param eventData PointerEventData
function UIEvent:OnEndDrag(eventData) end

---@class UIFoldableMenuScrollView : Component
---@field intChildCount integer
---@field textAsset TextAsset?
---@field parentRect UIRect?
---@field childRect UIRect?
UIFoldableMenuScrollView = {}

---@param callBack (fun(a: UIRect?, b: integer))?
---@param doneCallBack (fun())?
function UIFoldableMenuScrollView:Init(callBack, doneCallBack) end

---@param num integer
function UIFoldableMenuScrollView:ShowList(num) end

---@param i integer
---@param delayTime number
---@param _btnClickDoneCBFunc (fun())?
function UIFoldableMenuScrollView:OnButtonClick(i, delayTime, _btnClickDoneCBFunc) end

---@class UIGray : Component
---@field isGray boolean
---@field isSetText boolean
UIGray = {}

---@param isGray boolean
function UIGray:SetGray(isGray) end

---@param isGray boolean
function UIGray:SetTextGray(isGray) end

---@class WordClientReplace : Component
WordClientReplace = {}

---@param id string
---@param setEnd (fun())?
function WordClientReplace:SetText(id, setEnd) end

function WordClientReplace:Refresh() end

---@class WordClientReplaceManager
---@field AllWords HostList<WordClientReplace?> # class-wide
---@field OnRefresh Event<fun()> # class-wide, read-only
WordClientReplaceManager = {}
GameHost.WordClientReplaceManager = WordClientReplaceManager

function WordClientReplaceManager.Refresh() end

---@enum e_Direction
e_Direction = {
    Horizontal = 0,
    Vertical = 1,
}
CircularScrollView.e_Direction = e_Direction

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value e_Direction
---@return e_Direction
function e_Direction.IntToEnum(value) end
