---@meta
-- Written by mirelake-api; do not edit.

--- A button with two looks, a normal and a selected object, of which one is active.
---@class BtnSelect : Component
---@field Select boolean # Whether `selectGo` is active (false without it): read from the looks, not kept. Writing true shows `selectGo` and hides `normalGo` (false the other way) when both are set, and then raises `onValueChanged` with the value in every case.
---@field text string? # The caption: the label, plain or distance-field, on the child "TextName" of each look. Nil unless both looks are set and one has such a label; writing sets every one.
---@field normalGo SceneObject? # The look of the normal state.
---@field selectGo SceneObject? # The look of the selected state.
---@field _changeTargetGrapic boolean # Whether selecting also makes the shown look's image the button's target graphic (when both looks have an image).
---@field onValueChanged Event<fun(a: boolean)>? # Raised with the value at each write of `Select`.
BtnSelect = {}

--- A button that can be greyed and still be clicked: each state has its own click callback and sound, the grey state
--- its own picture and caption, and a click while enabled plays the click effect at the touch point. Sounds and
--- effects are skipped while their managers do not exist yet; the callback is still called.
---@class Button_Ex : Button
Button_Ex = {}
KZ_Project.Button_Ex = Button_Ex

--- True enables it and gives its image back the picture it had when the button was created; false greys it: shows
--- the grey caption and, once a grey picture has come, that picture. A greyed button still takes clicks, plays
--- `soundGray` and calls the grey callback.
---@param v boolean
function Button_Ex:SetEnable(v) end

--- Called with the button's object on each click while enabled; replaces the one before.
---@param func (fun(a: SceneObject?))?
function Button_Ex:SetClickFunc(func) end

--- Called with the button's object on each click while greyed; replaces the one before.
---@param func (fun(a: SceneObject?))?
function Button_Ex:Set_ClickFunc_ForGray(func) end

--- Whether a click while enabled plays the click effect; default true.
---@param show boolean
function Button_Ex:SetShowEffect(show) end

--- The sound effect of a click while enabled; default "click", empty for none.
---@param name string
function Button_Ex:SetSoundNormal(name) end

--- The sound effect of a click while greyed; default "click", empty for none.
---@param name string
function Button_Ex:SetSoundGray(name) end

--- Loads the grey picture at the asset path in the background; it is shown from the next `SetEnable(false)` after it
--- has come. Empty loads nothing.
---@param str_ImgPath string
function Button_Ex:Set_GrayImg_Path(str_ImgPath) end

--- The child, by its path below the button, that is shown only while the button is grey. A path that names no child
--- leaves the caption unset, and showing it then does nothing.
---@param str_TxtPath string
function Button_Ex:Set_GrayTxt_Path(str_TxtPath) end

--- Shows `img` on the button's own image, if it has one. `SetEnable(true)` later puts back the picture of the
--- button's creation, not this one.
---@param img Sprite?
function Button_Ex:Set_Btn_Image(img) end

--- The click handler: the button's own click (sound and callback of the present state), then, while enabled with the
--- effect on, the click effect at the pointer's screen position. A script may call it with a record, as if the click
--- had come.
---@param eventData PointerEventData
function Button_Ex:OnPointerClick(eventData) end

--- Counts the number in the plain label on its object from one value to another.
---@class DigitalScroll : Component
DigitalScroll = {}

--- Shows `start` at once, waits `dTime` seconds, then counts to `target` over `sTime` seconds and ends on it
--- exactly; with `sTime` 0 or less it goes there in one step. The number is shown whole, cut toward 0, through the
--- format `nF`, in which "{0}" stands for it; "{0:N0}" groups thousands, and "{0:D3}" or "{0:000}" fills with zeros.
--- Another placeholder is an error. A count restarted while it runs keeps the time that it has waited. The count is
--- kept in double precision, so a slow one does not stall.
---@param start number
---@param target number
---@param sTime number
---@param dTime number
---@param nF string
function DigitalScroll:SetInfo(start, target, sTime, dTime, nF) end

--- Colours each quad of the graphic on its object, each character of a label, from the top colour at its upper
--- corners to the bottom colour at its lower ones; `ThreeColor` adds a middle row in the template's middle colour.
--- The corners are told by where they lie, so an image is coloured as a label is. A change shows at the graphic's
--- next rebuild.
---@class Gradient : Component
---@field m_GradientType GradientType # `TowColor` (default) or `ThreeColor`.
---@field m_TopColor Color # The colour of each quad's upper corners; default white.
---@field m_BottomColor Color # The colour of each quad's lower corners; default black.
Gradient = {}

--- Colours `mesh`, a graphic's mesh as it is built; the UI system calls it. Vertices after the last whole quad stay
--- as they are.
---@param mesh VertexList
function Gradient:ModifyMesh(mesh) end

--- The colours of a `Gradient`: top and bottom, or with a middle row.
---@enum GradientType
GradientType = {
    TowColor = 0,
    ThreeColor = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value GradientType
---@return GradientType
function GradientType.IntToEnum(value) end

--- Masks forbidden words with one star a character as the player types into the input fields on its object. The
--- words are what the script function ConfigServers.GetBadWordsDatas() returns when the component is created (a list
--- of texts; empty ones are ignored). Longer words are masked first, words of one length in the list's order. A
--- missing script function is logged as an error, and nothing is masked.
---@class InputFieldTool : Component
---@field originText string # The text as typed, with the masked characters put back in the order they were masked; a star that the player types takes the next one while any are left. A word that comes twice in one change (a paste) is put back once.
InputFieldTool = {}

--- Sets the class-wide `clickState` when any element that carries it is clicked, and keeps a drag that begins on it
--- from scrolling what encloses it.
---@class OnPointerClickEvent : Component
---@field clickState boolean # class-wide; True once any of these has been clicked; false at the start, and set back only by scripts.
OnPointerClickEvent = {}

--- Sets `clickState`.
---@param eventData PointerEventData
function OnPointerClickEvent:OnPointerClick(eventData) end

--- Takes the drag, and does nothing.
---@param eventData PointerEventData
function OnPointerClickEvent:OnDrag(eventData) end

--- Tells a long press on its element from a click: a press held `Delay` seconds calls the press listener once; a
--- release before then raises the click event.
---@class OnPressTool : Component
---@field Delay number # Seconds that a press is held to be a long press; default 2.
OnPressTool = {}

--- The listener of a long press, called once in the first frame after `Delay` has passed; replaces the one before.
---@param action (fun())?
function OnPressTool:AddPressListener(action) end

--- Replaces the click listeners that scripts added with `action`, and returns the click event. Listeners that the
--- template set stay, and are called first.
---@param action (fun())?
---@return Event<fun()>
function OnPressTool:AddClickListener(action) end

--- Starts timing a press, and logs "长按". A script may call it as if the event had come.
---@param eventData PointerEventData
function OnPressTool:OnPointerDown(eventData) end

--- Ends the press, and logs "松开"; before `Delay` it raises the click event.
---@param eventData PointerEventData
function OnPressTool:OnPointerUp(eventData) end

--- Forwards click, down, up and drag on its element with a number that the scripts chose, and the 2D trigger
--- contacts of its object.
---@class PEListener : Component
---@field onClick (fun(a: PointerEventData, b: integer))? # Called with (the pointer-event record, `index`) at each click.
---@field onClickDown (fun(a: PointerEventData, b: integer))? # Called with (the pointer-event record, `index`) at each pointer down.
---@field onClickUp (fun(a: PointerEventData, b: integer))? # Called with (the pointer-event record, `index`) at each pointer up.
---@field onDrag (fun(a: PointerEventData, b: integer))? # Called with (the pointer-event record, `index`) at each drag step.
---@field onTrigger (fun(a: Collider2D))? # Called with the other 2D collider when it enters the trigger on this object.
---@field onTriggerExit (fun(a: Collider2D))? # Called with the other 2D collider when it leaves it.
---@field index integer # Passed back with every pointer callback; default 0.
PEListener = {}

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function PEListener:OnPointerClick(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function PEListener:OnPointerDown(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function PEListener:OnPointerUp(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function PEListener:OnDrag(eventData) end

--- A parent row of a foldable menu: shows and hides its child rows, below its child "childMenu", one a frame. The
--- menu, or the scripts, keep its flags.
---@class ParentMenu : Component
---@field isOpening boolean # Whether the child rows are unfolded.
---@field isCanClick boolean # Whether the row takes presses.
---@field isMove boolean # Only scripts read it.
ParentMenu = {}

--- Makes `count` copies of `rect` (0 to 1,000; an error when `rect` contains "childMenu") under "childMenu" and
--- hides them, marks the row folded and pressable, and listens to its button at "imgBg/imgMap".
---@param rect UIRect
---@param count integer
function ParentMenu:Init(rect, count) end

--- When the row is pressable, hides the child rows if it is unfolded, else shows them; the flags stay.
function ParentMenu:OnButtonClick() end

--- When the row is pressable: 0 hides unfolded rows, 1 shows folded ones, any other does whichever is due. True when
--- it has shown rows, or 0 has hidden them; false otherwise.
---@param int_State integer
---@return boolean
function ParentMenu:OnButtonClick_Self(int_State) end

--- Reports pointer down, move and up on its element with the screen position in pixels, a two-finger pinch, and a
--- long press that repeats. Each callback is optional, and each setter replaces the one before.
---@class PointEvent : Component
PointEvent = {}

--- Sets the long press. Once a press has been held `contTime` seconds (default 1), `funcCB` gets (the report's
--- number, from 1; x and y of the last reported position) every `loopInterTime` seconds; with an interval of 0 or
--- less (default -1) the first report comes a frame later and each next one after another `contTime`. Numbers start
--- at 1 with each press. Without `funcCB` nothing is reported, and a pinch holds the timer.
---@param contTime number
---@param loopInterTime number
---@param funcCB (fun(a: integer, b: number, c: number))?
function PointEvent:AddLongPressEvent(contTime, loopInterTime, funcCB) end

--- Forces the long press into reporting (true) or back to waiting (false).
---@param is_TriggerEvent boolean
function PointEvent:ChangeLongPressEventState(is_TriggerEvent) end

--- Forces whether a press is held; false stops the long press until the next press.
---@param is_Do boolean
function PointEvent:Change_IsDo(is_Do) end

--- Switches the long press on or off; on by default.
---@param isDoPressEvent boolean
function PointEvent:Set_IsDoPressEvent(isDoPressEvent) end

--- Called with (the component's object, x, y) at each pointer down.
---@param callback (fun(a: SceneObject?, b: number, c: number))?
function PointEvent:SetOnPointerDown_Action(callback) end

--- Called with (the component's object, x, y) during a drag whenever the pointer is `minLen` pixels or more from the
--- last reported position; shorter steps add up. `minLen` (default 0.1) is also how far a finger must move for a
--- pinch to be reported.
---@param callback (fun(a: SceneObject?, b: number, c: number))?
---@param minLen number
function PointEvent:SetOnPointerMove_Action(callback, minLen) end

--- Called with (the component's object, x, y) at each pointer up.
---@param callback (fun(a: SceneObject?, b: number, c: number))?
function PointEvent:SetOnPointerUp_Action(callback) end

--- The pinch. With two fingers down, a drag step in which a finger has moved more than the minimum length calls it
--- with (the component's object, the fingers' distance when the second came down minus their distance now): positive
--- when they are closer. Two-finger steps report no move. Without it two fingers drag as one.
---@param callback (fun(a: SceneObject?, b: number))?
function PointEvent:SetDoubleMove_Action(callback) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function PointEvent:OnPointerDown(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function PointEvent:OnPointerUp(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function PointEvent:OnDrag(eventData) end

--- A selected flag that recolours an image (its own, unless the template names another) and shows a marker.
---@class SelectTool : Component
---@field Select boolean # The flag. Writing stores it, colours the image with the selected colour (default grey 0.5) or the normal one (default white), and shows or hides the marker; without an image only the flag changes.
SelectTool = {}

--- A plain label that shows each `<a href=NAME>label</a>` as a blue label, and reports NAME when that is clicked. A
--- NAME that holds a space, a line break or ">" leaves the mark-up as plain text.
---@class SuperLinkText : Text
---@field onHrefClick Event<fun(a: string)>? # Raised with the link's NAME when a click falls on its label, on any of its lines.
---@field GetSuperLinkInfo string # read-only; The label's text as it was set, mark-up included.
SuperLinkText = {}

--- Raises the changes of the toggle on its object with the value inverted.
---@class ToggleTool : Component
---@field onValueChangedReverse Event<fun(a: boolean)> # read-only; Raised at each change of the toggle with the opposite of its value: false when it turns on.
ToggleTool = {}

--- Makes the scroll rectangle on its object a vertical list of items of different heights, such as a chat, of which
--- only those in view hold an object. One callback fills an item: first on the template, to measure it, then on the
--- object that shows it. Indices count from 0. The rectangle scrolls vertically only, elastically; what is in view
--- is found from where the content's top lies below the viewport's top, whatever the content's pivot. More than
--- 10,000 items in view at once is an error.
---@class UIChatScrollView : Component
---@field itemTemplet UIRect? # The template, measured by the callback and copied for shown items. It is kept active, with its top left corner as pivot, just off the screen; one set here is prepared so at once.
---@field spacing number # The gap between items in units; default 0.
UIChatScrollView = {}

--- Rebuilds the list with `count` items (0 to 100,000): measures each on the template, makes the content as high as
--- their heights and the spacings between them, and shows the bottom. Without a callback every item is 0 high.
---@param count integer
function UIChatScrollView:SetCount(count) end

--- The number of items.
---@return integer
function UIChatScrollView:GetCount() end

--- The fill callback, called with (a rectangle, the item's index). On the template it must fill it and leave its
--- size-delta height at the item's height; on a shown object (named with the index) it fills it. Setting it rebuilds
--- the list with the present count.
---@param callback (fun(a: UIRect?, b: integer))?
function UIChatScrollView:SetCallback(callback) end

--- Appends `count` items one by one, each measured and placed one spacing below the content's end (so the first of
--- an empty list lies one spacing down). The list stays at its bottom when its last item was in view. Without a
--- callback it is an error, and nothing is added.
---@param count integer
function UIChatScrollView:AddItem(count) end

--- Does nothing.
function UIChatScrollView:StopMove() end

--- Makes the scroll rectangle on its object a list or grid of any number of cells, of which only those in view hold
--- an object; objects are pooled, never destroyed. Call `Init`, then the setters, then `ShowList` for each new
--- count. The fill callback counts cells from 1, the recycle callback from 0. `Init` gives the template and the
--- content their top left corner as pivot, and keeps their anchors only when they are that corner or the edge along
--- the scroll direction (top edge for a vertical view, left edge for a horizontal one); other anchors, such as a
--- centred template's, become that edge, so the cells are stretched across the content: a centred template 300 wide
--- in a content 880 wide gives cells 1,180 wide. Anchor the template at the top left, minimum and maximum both (0,
--- 1), before `Init`.
---@class UICircularScrollView : Component
---@field M_Row integer # The cells to a line in effect, at least 1: `m_Row`, or, when that is 0 in a vertical view, as many columns as the content's width holds (a last column more than 85% of which would show counts). Writing sets `m_Row`.
---@field m_PointingFirstArrow SceneObject? # Shown while the normalised position along the scroll direction is below 0.9: that is 1 at the top of a vertical view and 0 at the left of a horizontal one. Both arrows are hidden while the cells are less than 10 units longer than the view.
---@field m_PointingEndArrow SceneObject? # Shown while the normalised position along the scroll direction is above 0.1.
---@field m_Direction e_Direction # `Horizontal` (default) or `Vertical`; set it before `Init`.
---@field m_IsShowArrow boolean # Only scripts read it; default true.
---@field m_Row integer # Cells to a line across the scroll direction (columns of a vertical list); default 1. 0 in a vertical view takes as many as fit.
---@field m_Spacing number # The gap between cells in units, the same on both axes; default 0.
---@field m_CellGameObject SceneObject? # The cell template. When it is unset at `Init` the content's first child is taken, which then becomes a pooled cell object at the first fill, like every child of the content.
---@field m_stageCode integer # Unless 0, an at-once fill of a vertical view steps columns by the template's size-delta width rather than its width.
---@field m_ContentRectTrans UIRect? # The content's rectangle, taken by `Init`.
---@field m_CellInfos HostList<table> # One record a cell, index 0 first, each a table of `pos` (its top left corner from the content's; y is 0 or below, falling downwards) and `obj` (its object, nil while it is out of view).
UICircularScrollView = {}
CircularScrollView.UICircularScrollView = UICircularScrollView

--- Sets the view up, once before `ShowList`: keeps the fill callback (the click callback is kept and never called),
--- takes the template (`m_CellGameObject`, else the content's first child; an error when there is neither), sets the
--- anchors as the class says, and measures the template, the view and the content.
---@param callBack (fun(a: SceneObject?, b: integer))?
---@param onClickCallBack (fun(a: SceneObject?, b: integer))?
function UICircularScrollView:Init(callBack, onClickCallBack) end

--- As `Init(callBack)`, and says where a vertical view scrolls when `ShowList` changes the count: it keeps its
--- offset with `isKeepPos` (else goes to the top), and shows the end with `isMoveToMaxPos` when the list is longer
--- than the view. A horizontal view goes to its start.
---@param callBack (fun(a: SceneObject?, b: integer))?
---@param isKeepPos boolean
---@param isMoveToMaxPos boolean
function UICircularScrollView:Init(callBack, isKeepPos, isMoveToMaxPos) end

--- As `Init(callBack, onClickCallBack)`; the button callback is kept and never called.
---@param callBack (fun(a: SceneObject?, b: integer))?
---@param onClickCallBack (fun(a: SceneObject?, b: integer))?
---@param onButtonClickCallBack (fun(a: integer, b: boolean, c: SceneObject?))?
function UICircularScrollView:Init(callBack, onClickCallBack, onButtonClickCallBack) end

--- Called with (the cell's object, its index from 0) when scrolling takes an object from a cell, before the object
--- goes back to the pool. `ShowList` pools objects without calling it.
---@param func (fun(a: SceneObject?, b: integer))?
function UICircularScrollView:Set_RecycleObjFuncCB(func) end

--- Called with the scroll rectangle's normalised position (x, y; 0 to 1) at each scroll, after the cells have been
--- updated; replaces the one before.
---@param action (fun(a: Vec2))?
function UICircularScrollView:AddValueChange(action) end

--- Called with the normalised position at the end of each drag, once a list has been shown; replaces the one before.
---@param action (fun(a: Vec2))?
function UICircularScrollView:AddEndDrag(action) end

--- Called with each object that the view makes for a cell, once it is under the content and active; and once with
--- the template.
---@param initFuncItem (fun(a: SceneObject?))?
function UICircularScrollView:SetInitFunc(initFuncItem) end

--- Whether `ShowList` places one new cell a frame, the first at once, rather than all at once. A new `ShowList`
--- stops such a fill, and places anew the cells that it had not reached.
---@param isCoroutine boolean
function UICircularScrollView:SetIsCoroutine(isCoroutine) end

--- Makes the objects for cells, in place of copies of the template; it must return one, or the view raises an error.
---@param newFunc (fun(): SceneObject?)?
function UICircularScrollView:SetNewItemFunc(newFunc) end

--- Shows `num` cells (0 to 2,000,000): sizes the content, gives the objects of cells out of view back to the pool,
--- and calls the fill callback with (the cell's object, its number from 1) for each cell in view, whose object is
--- named with its number (a script that renames it makes the next fill an error). `initFunc` replaces the init
--- callback (nil clears it); `m_ReIndex` is ignored. The same count again keeps the scroll offset and fills the same
--- objects. The view takes the scroll rectangle's value-changed event over: other listeners are removed. Before
--- `Init`, or with more than 10,000 cell objects, it is an error.
---@param num integer
---@param initFunc (fun(a: SceneObject?))?
---@param m_ReIndex integer?
function UICircularScrollView:ShowList(num, initFunc, m_ReIndex) end

--- Does nothing.
---@param numStr string
function UICircularScrollView:ShowList(numStr) end

--- Calls the fill callback again for every cell in view.
function UICircularScrollView:UpdateList() end

--- Calls the fill callback again for cell `index`, counted from 1, when it is in view; a number outside the list is
--- an error.
---@param index integer
function UICircularScrollView:UpdateCell(index) end

--- Moves the object of the cell at `index`, counted from 0, down (`UpOrButtom` 1) or up (0) by `value` units until
--- the cell is next placed; other values do nothing. A cell without an object, or outside the list, is an error.
---@param UpOrButtom integer
---@param value number
---@param index integer
function UICircularScrollView:ItemChangePos(UpOrButtom, value, index) end

--- Measures the view's size again, which `isMoveToMaxPos` goes by.
function UICircularScrollView:UpdateSize() end

--- Drops the fill and click callbacks; the others stay.
function UICircularScrollView:DisposeAll() end

--- Does nothing.
---@param cell SceneObject?
function UICircularScrollView:OnClickCell(cell) end

--- Does nothing.
---@param index integer
function UICircularScrollView:OnClickExpand(index) end

--- Does nothing.
---@param index integer
function UICircularScrollView:SetToPageIndex(index) end

--- Does nothing.
---@param eventData PointerEventData
function UICircularScrollView:OnBeginDrag(eventData) end

--- Does nothing.
---@param eventData PointerEventData
function UICircularScrollView:OnDrag(eventData) end

--- Calls the end-of-drag callback with the scroll rectangle's normalised position.
---@param eventData PointerEventData
function UICircularScrollView:OnEndDrag(eventData) end

--- A burst of coins, the images that the template lists, that fly along curves from one point to another. It plays
--- once, and then destroys its object, coins and all.
---@class UICoinAnimation : Component
---@field spawnDuration number # Seconds within which the coins start; default 1.
UICoinAnimation = {}

--- Shows `sprite` on every coin, moves the object to `spawnPos` and flies the coins to `destPos` (world positions):
--- each starts at a random time within `spawnDuration` (the first at once), swings out in a random direction (by
--- default 100 to 200 units) and arrives after its flight (by default 1 s). The object is destroyed when the last
--- coin has arrived.
---@param sprite Sprite?
---@param spawnPos Vec3
---@param destPos Vec3
function UICoinAnimation:Animate(sprite, spawnPos, destPos) end

--- A panel's list of objects, reached by name or by index. A name or index that is not there logs an error and gives
--- nil.
---@class UIComponent : Component
---@field opearateObjs HostList<SceneObject?> # The objects. Their names are read once, when the component is created: objects put in later are reached by index and by `GetComponents` only. Of two with one name the first is reached by name, and the second logs an error then.
UIComponent = {}

--- The listed object of that name, or nil.
---@param objName string
---@return SceneObject?
function UIComponent:GetGameObject(objName) end

--- The component of the class named `componentName` on the listed object `objName`, or nil.
---@param objName string
---@param componentName string
---@return Component?
function UIComponent:GetComponent(objName, componentName) end

--- For each listed object in order, its component of the class named `componentName`; nil where it has none or the
--- entry is empty.
---@param componentName string
---@return HostList<Component?>
function UIComponent:GetComponents(componentName) end

--- Activates or deactivates the listed object of that name.
---@param objName string
---@param active boolean
function UIComponent:SetActive(objName, active) end

--- Activates (`isToggle` true) or deactivates the listed object at `index`, counted from 0; an empty entry is left
--- alone.
---@param isToggle boolean
---@param index integer
function UIComponent:SetActiveByIndex(isToggle, index) end

--- Calls lists of script callbacks, each with the pointer-event record, for six kinds of event on its element, in
--- the order they were added; one callback may be added twice. A callback added while its list is called is called
--- in the same walk, up to 1,000 of them; the rest wait for the next event, with a warning.
---@class UIEvent : Component
---@field isPenetrate boolean # Whether a click, after this component's callbacks, is passed on to the topmost other element under the pointer, whose own click handlers (not its parents') then run with the same record; default false. An object that the click has reached already is passed over, so a pass never comes back; of several of these on one object, the last that passes on does so for all.
UIEvent = {}

--- Adds a callback of a pointer going down on the element.
---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerDown(callback) end

--- Removes the first entry equal to `callback`; none is no error.
---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerDown(callback) end

--- Adds a callback of each move of the pointer over the element, pressed or not.
---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerMove(callback) end

--- Removes the first entry equal to `callback`; none is no error.
---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerMove(callback) end

--- Adds a callback of a pointer going up that went down on the element.
---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerUp(callback) end

--- Removes the first entry equal to `callback`; none is no error.
---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerUp(callback) end

--- Adds a callback of a click on the element.
---@param callback (fun(a: PointerEventData))?
function UIEvent:AddPointerClick(callback) end

--- Removes the first entry equal to `callback`; none is no error.
---@param callback (fun(a: PointerEventData))?
function UIEvent:RemovePointerClick(callback) end

--- Adds a callback of each step of a drag that began on the element.
---@param callback (fun(a: PointerEventData))?
function UIEvent:AddDrag(callback) end

--- Removes the first entry equal to `callback`; none is no error.
---@param callback (fun(a: PointerEventData))?
function UIEvent:RemoveDrag(callback) end

--- Adds a callback of the end of a drag that began on the element.
---@param callback (fun(a: PointerEventData))?
function UIEvent:AddEndDrag(callback) end

--- Removes the first entry equal to `callback`; none is no error.
---@param callback (fun(a: PointerEventData))?
function UIEvent:RemoveEndDrag(callback) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function UIEvent:OnPointerDown(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function UIEvent:OnPointerMove(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function UIEvent:OnPointerUp(eventData) end

--- The click handler: the click callbacks, then the pass to the element below when `isPenetrate` is set. A script
--- may call it with a record, as if the click had come.
---@param eventData PointerEventData
function UIEvent:OnPointerClick(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function UIEvent:OnDrag(eventData) end

--- The handler that the pointer-event system calls; a script may call it with a record, as if the event had come.
---@param eventData PointerEventData
function UIEvent:OnEndDrag(eventData) end

--- A menu of parent rows in its child "Viewport/Content", each of which unfolds its own child rows: a press on a
--- row's button at "imgBg/imgMap" moves the rows below it one child row's height at a time.
---@class UIFoldableMenuScrollView : Component
---@field intChildCount integer # The child rows of every parent row.
---@field textAsset TextAsset? # Only scripts read it.
---@field parentRect UIRect? # The parent-row template.
---@field childRect UIRect? # The child-row template.
UIFoldableMenuScrollView = {}

--- Keeps the callbacks, and fades the template's image `ia` to clear over 1 s. `callBack` gets each new parent row
--- with its number, from 1; `doneCallBack` runs when `ShowList` has built the rows.
---@param callBack (fun(a: UIRect?, b: integer))?
---@param doneCallBack (fun())?
function UIFoldableMenuScrollView:Init(callBack, doneCallBack) end

--- Builds `num` parent rows (0 to 1,000; 20,000 child rows in all at most) from `parentRect`, one below the other,
--- each folded with `intChildCount` child rows from `childRect`. A parent template without a `ParentMenu` or a
--- button at "imgBg/imgMap", or one that contains the content, is an error.
---@param num integer
function UIFoldableMenuScrollView:ShowList(num) end

--- Unfolds or folds the row at `i`, counted from 0: in each step the rows below move one child row's height over
--- `delayTime` seconds (by a distance, so that rows folding at once add up), then 0.1 s pass. The row can be pressed
--- again, and `_btnClickDoneCBFunc` is called, after the first step (at once for a row without child rows); until
--- then a press does nothing. An index outside the rows is an error.
---@param i integer
---@param delayTime number
---@param _btnClickDoneCBFunc (fun())?
function UIFoldableMenuScrollView:OnButtonClick(i, delayTime, _btnClickDoneCBFunc) end

--- Greys the images on its object and its active descendants, and with `isSetText` their plain labels too, with the
--- game's material "Atrs/UIGray", shared by all; distance-field labels are left alone. When that material cannot be
--- loaded nothing looks grey, and the load is tried again at the next use.
---@class UIGray : Component
---@field isGray boolean # Writing a value other than the present one stores it and calls `SetGray` with it.
---@field isSetText boolean # Whether `SetGray` greys the labels too. Writing a value other than the present one stores it and calls `SetTextGray` with it.
UIGray = {}

--- Greys (true) or restores the images, and the plain labels when `isSetText` is set. `isGray` stays as it is.
---@param isGray boolean
function UIGray:SetGray(isGray) end

--- Greys (true) or restores the plain labels only. `isSetText` stays as it is.
---@param isGray boolean
function UIGray:SetTextGray(isGray) end

--- Writes the text of a word id, in the present language, into the label on its object: the script function
--- LanguageManager.GetStringForWordRep(id) gives it. On an image it calls
--- LanguageManager.GetImageFontForWordRep(image, id), which sets the picture, and then keeps the picture's aspect.
--- It refreshes whenever it is enabled, and is listed in `WordClientReplaceManager.AllWords` while it is. A missing
--- script function is logged as an error when the component is created.
---@class WordClientReplace : Component
WordClientReplace = {}

--- Sets the word id and refreshes, then calls `setEnd` when it is given, also when the lookup gave nil.
---@param id string
---@param setEnd (fun())?
function WordClientReplace:SetText(id, setEnd) end

--- Reads the text again; nil from the script leaves the label as it is. An empty id, or no label, logs "Not contain
--- text!". On an image with an empty id the picture's name becomes the id, for good.
function WordClientReplace:Refresh() end

--- The word replacers that are enabled, to refresh them all at once, as after a change of language.
---@class WordClientReplaceManager
---@field AllWords HostList<WordClientReplace?> # class-wide; The enabled replacers, each once, in the order in which they were enabled.
---@field OnRefresh Event<fun()> # class-wide, read-only; Raised, without arguments, after each `Refresh`.
WordClientReplaceManager = {}
GameHost.WordClientReplaceManager = WordClientReplaceManager

--- Refreshes every listed replacer in order, then raises `OnRefresh`.
function WordClientReplaceManager.Refresh() end

--- The direction in which a `UICircularScrollView` scrolls.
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
