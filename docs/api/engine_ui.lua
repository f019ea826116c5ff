---@meta
-- Written by mirelake-api; do not edit.

--- A control that reports clicks.
---@class Button : Selectable
---@field onClick Event<fun()> # read-only; Raised, with no arguments, when a press is released over it while it is interactable.
Button = {}

--- Draws the graphics on and below its object, in the order of the hierarchy. A root canvas that is not in the world
--- covers the screen. A canvas below another is part of it unless it has `overrideSorting`.
---@class Canvas : Component
---@field meshRebuilds integer # class-wide, read-only; How many graphic meshes have been built since the start; for measuring.
---@field renderMode RenderMode # Where it is drawn, a `RenderMode`; `Overlay` by default. A canvas below another has its root's mode and camera.
---@field worldCamera Camera? # In `Camera` mode, the camera it stands before; without one it is an overlay.
---@field planeDistance number # In `Camera` mode, how far before the camera it stands, in world units; 100 by default.
---@field referenceResolution Vec2 # With a size above 0, the canvas is as wide as this (`matchWidthOrHeight` 0), as high (1), or in between, on every screen; (0, 0) by default, which leaves `scaleFactor` alone.
---@field matchWidthOrHeight number # 0 to 1: how far a `referenceResolution` matches the height rather than the width; 0 by default.
---@field scaleFactor number # Screen pixels to a UI unit; 1 by default. On a root canvas that covers the screen it is kept within 0.001 to 1000, and follows the screen when there is a reference resolution.
---@field sortingLayerName string # The sorting layer it is drawn in, among renderers too; "Default" by default, and an unknown name counts as "Default".
---@field sortingOrder integer # Its order within its sorting layer: higher is drawn later, over lower; 0 by default.
---@field overrideSorting boolean # Whether a canvas below another is drawn on its own, by its own sorting layer and order; false by default.
Canvas = {}

--- Lays out and rebuilds what has changed now, rather than in the frame's UI step, so that sizes can be read at
--- once.
function Canvas.ForceUpdate() end

--- Fades all on and below its object, and can keep pointers from it. Groups within groups multiply.
---@class CanvasGroup : Component
---@field alpha number # The opacity it multiplies, 0 to 1; 1 by default.
---@field interactable boolean # Whether the controls below it take pointers; true by default.
---@field blocksRaycasts boolean # Whether the graphics below it can be hit by pointers at all; true by default.
CanvasGroup = {}

--- Gives its rectangle the size its object's layout asks for (that of its text, or of its layout group's children),
--- in the frame's UI step.
---@class ContentSizeFitter : Component
---@field horizontalFit FitMode # How it sets the width, a `FitMode`; `Unconstrained` by default.
---@field verticalFit FitMode # How it sets the height, a `FitMode`; `Unconstrained` by default.
ContentSizeFitter = {}

--- What a field takes: `Standard`, `IntegerNumber` (digits, a leading "-"), `DecimalNumber` (also one "."),
--- `Alphanumeric` (ASCII letters and digits) or `Password` (shown as "*", not copied).
---@enum ContentType
ContentType = {
    Standard = 0,
    IntegerNumber = 1,
    DecimalNumber = 2,
    Alphanumeric = 3,
    Password = 4,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ContentType
---@return ContentType
function ContentType.IntToEnum(value) end

--- Shows one of its options in its label. A click opens a list of them over the rest of the screen, in rows of its
--- own size named "Item 0" and so on, below "Dropdown List"; a click beside the list closes it.
---@class Dropdown : Selectable
---@field value integer # The chosen option, counted from 0 and kept within the options. Setting it shows that option and raises `onValueChanged` if it changed.
---@field isOpen boolean # read-only; Whether its list is shown.
---@field options HostList<string> # Its option texts, a host list (`ipairs` needs `options:ToTable()`). Setting a table replaces them and shows the option of the value, which is kept, without an event; a change in place shows at the next `value` or `RefreshShownValue`.
---@field captionText Label? # The label that shows the chosen option; when nil, the first label below it.
---@field onValueChanged Event<fun(a: integer)> # read-only; Raised with the new value, an integer from 0, when it changes, by a row chosen or by `value`.
Dropdown = {}

--- Shows the chosen option's text again, after a change of `options` in place.
function Dropdown:RefreshShownValue() end

--- Opens the list, unless it is open, there are no options, or it is not in an active canvas.
function Dropdown:Show() end

--- Closes the list, if it is open.
function Dropdown:Hide() end

--- Turns touches and the mouse into pointer events for the UI.
---@class EventSystem
---@field selected SceneObject? # class-wide; The selected object, or nil. Setting it tells the former one's components `OnDeselect` and the new one's `OnSelect` (a `Selectable` raises `onDeselect`/`onSelect`); the present one again does nothing.
EventSystem = {}

--- The objects whose graphics take pointers at that point in screen pixels, the topmost first, a host list (`ipairs`
--- needs `list:ToTable()`); empty when there are none.
---@param screenPoint Vec2
---@return HostList<SceneObject?>
function EventSystem.RaycastAll(screenPoint) end

--- How a `Filled` image fills: `Horizontal`, `Vertical` or `Radial360`; `Radial360` is the number 4.
---@enum FillMethod
FillMethod = {
    Horizontal = 0,
    Vertical = 1,
    Radial360 = 4,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value FillMethod
---@return FillMethod
function FillMethod.IntToEnum(value) end

--- What a `ContentSizeFitter` sizes to: `Unconstrained` (leaves the size), `MinSize` or `PreferredSize`.
---@enum FitMode
FitMode = {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value FitMode
---@return FitMode
function FitMode.IntToEnum(value) end

--- Something a canvas draws and pointers can hit: the base of images and labels.
---@class Graphic : Component
---@field color Color # Its colour, which multiplies its texture; white by default. A control's state tint multiplies it again.
---@field raycastTarget boolean # Whether pointers hit it; true by default.
---@field material Material? # The material it is drawn with; nil for the default UI one.
---@field mainTexture Texture? # read-only; The texture it draws (an image's sprite's, a raw image's, a label's glyphs), or nil.
Graphic = {}

--- Has its mesh built again before it is next drawn.
function Graphic:SetVerticesDirty() end

--- A copy of its mesh as it will be drawn, effects applied, built now if it is out of date.
---@return VertexList?
function Graphic:GetMesh() end

--- How a grid finds its columns: `Flexible` (as many as its width holds), `FixedColumnCount` or `FixedRowCount`.
---@enum GridConstraint
GridConstraint = {
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value GridConstraint
---@return GridConstraint
function GridConstraint.IntToEnum(value) end

--- Children in cells of one size, row by row from the upper left.
---@class GridLayoutGroup : LayoutGroup
---@field cellSize Vec2 # Each cell's size, in UI units; (100, 100) by default.
---@field spacing Vec2 # The room between cells across and down, in UI units; (0, 0) by default.
---@field constraint GridConstraint # How it finds its columns, a `GridConstraint`; `Flexible` by default.
---@field constraintCount integer # The columns or rows that `constraint` fixes; 2 by default.
GridLayoutGroup = {}

--- Children in a row, from the left.
---@class HorizontalLayoutGroup : LinearLayoutGroup
HorizontalLayoutGroup = {}

--- Draws a sprite, or a plain rectangle of its colour without one. A sprite of 100 pixels to the unit has one pixel
--- to a UI unit.
---@class Image : Graphic
---@field sprite Sprite? # The sprite it shows, or nil for a plain rectangle.
---@field imageType ImageType # How it lays out the sprite, an `ImageType`; `Simple` by default.
---@field preserveAspect boolean # Whether the sprite keeps its aspect, narrowed within the rectangle; false by default.
---@field fillCenter boolean # Whether a sliced or tiled image draws its centre; true by default.
---@field fillMethod FillMethod # How a `Filled` image fills, a `FillMethod`; `Radial360` by default.
---@field fillAmount number # How much of a `Filled` image is drawn, 0 to 1 (the default); clamped when set.
---@field fillOrigin integer # Where the fill begins: 0 from the left or bottom, 1 from the other side; for a radial fill 0 bottom, 1 right, 2 top, 3 left. 0 by default.
---@field fillClockwise boolean # Whether a radial fill goes clockwise; true by default.
Image = {}

--- Gives its rectangle the sprite's own size in UI units, setting `anchorMax` to `anchorMin`; without a sprite it
--- does nothing.
function Image:SetNativeSize() end

--- How an `Image` lays out its sprite: `Simple` (stretched), `Sliced` (nine parts, borders kept), `Tiled` or
--- `Filled` (partly, by `fillAmount`).
---@enum ImageType
ImageType = {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
    Filled = 3,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ImageType
---@return ImageType
function ImageType.IntToEnum(value) end

--- The field for a plain label.
---@class InputField : TextField
InputField = {}

--- Text in a UI rectangle; the base of `Text` and `RichText`.
---@class Label : Graphic
---@field preferredWidth number # read-only; The width its text takes without wrapping, in UI units.
---@field preferredHeight number # read-only; The height its text takes, wrapped at its present width, in UI units.
---@field text string # What it shows. With `richText` its tags are obeyed: `<b>`, `<i>`, `<color=...>` (a name or "#rrggbb"), `<size=...>` and their ends, and on rich labels also `<#rrggbb>`, `<font=...>`, `<br>` and `<sprite=...>` (from 0, or `name=...`); what is no well-formed tag is shown as it stands.
---@field fontSize number # The size of its letters: UI units in a label, tenths of a world unit in a world label; 14 by default, taken as 0 to 4096.
---@field fontStyle FontStyle # `Normal`, `Bold`, `Italic` or `BoldAndItalic`, a `FontStyle`; `Normal` by default.
---@field lineSpacing number # A factor of the font's own line height; 1 by default, taken as 0 to 100.
---@field richText boolean # Whether tags in `text` are obeyed; true by default.
---@field wrap boolean # Whether lines wrap at the box's width, a word longer than a line being cut; true by default.
---@field truncate boolean # Whether the lines that reach below the box are left out (the first line always stays); false by default.
Label = {}

--- Gives its object's layout sizes by hand, over those of its other components. A size below 0 (-1, the default)
--- leaves that size to the other components.
---@class LayoutElement : Component
---@field ignoreLayout boolean # Whether the layout group above passes this object over, leaving it where it is; false by default.
---@field minWidth number # The width it must at least have, in UI units.
---@field minHeight number # The height it must at least have, in UI units.
---@field preferredWidth number # The width it asks for, in UI units.
---@field preferredHeight number # The height it asks for, in UI units.
---@field flexibleWidth number # Its share of the width left over beside its siblings'.
---@field flexibleHeight number # Its share of the height left over beside its siblings'.
LayoutElement = {}

--- Places its children whose objects are active, in the frame's UI step; the base of the layout groups.
---@class LayoutGroup : Component
---@field padding table # Room kept free inside its edges, a table `{left, right, top, bottom}` in UI units, 0 each by default. Reading gives a copy: set a whole table (a key left out is 0, an unknown one an error).
---@field childAlignment TextAnchor # Where the children stand when they fill less than the room, a `TextAnchor`; `UpperLeft` by default.
LayoutGroup = {}

--- Children in a row or a column, in the order of the hierarchy.
---@class LinearLayoutGroup : LayoutGroup
---@field spacing number # The room between one child and the next, in UI units; 0 by default.
---@field childControlWidth boolean # Whether it gives the children the widths they ask for; otherwise they keep theirs. False by default.
---@field childControlHeight boolean # Whether it gives the children the heights they ask for; otherwise they keep theirs. False by default.
---@field childForceExpandWidth boolean # Whether the children share the width left over; false by default.
---@field childForceExpandHeight boolean # Whether the children share the height left over; false by default.
LinearLayoutGroup = {}

--- How a `ScrollRect` treats its content's ends: `Unrestricted` (no ends), `Elastic` (drags past them and springs
--- back) or `Clamped` (stops at them).
---@enum MovementType
MovementType = {
    Unrestricted = 0,
    Elastic = 1,
    Clamped = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value MovementType
---@return MovementType
function MovementType.IntToEnum(value) end

--- What the UI knows of one pointer (a finger, or the mouse), passed to pointer listeners; the same record is reused
--- for that pointer from event to event. Positions are screen pixels from the bottom left.
---@class PointerEventData : HostObject
---@overload fun(): PointerEventData # An empty record, for passing to a listener by hand.
---@field pointerId integer # The finger's id, from 0; the mouse is 0, as the first finger.
---@field position Vec2 # Where the pointer is, in screen pixels.
---@field delta Vec2 # How far it moved since the frame before, in pixels; 0 in the frame a finger comes down.
---@field pressPosition Vec2 # Where it was last pressed, in screen pixels.
---@field scrollDelta Vec2 # The wheel's turn, in notches (y positive away from the user), while a scroll is delivered; 0 otherwise.
---@field clickCount integer # 1 for a press, and one more for each press on the same object within 0.3 s of the last.
---@field dragging boolean # Whether the pressed pointer has moved 10 pixels or more from where it was pressed, and so drags.
---@field currentObject SceneObject? # The topmost object that takes pointers under it, or nil.
---@field pointerPress SceneObject? # The object that took the press, and so gets the release and the click; nil when none did.
---@field pointerDrag SceneObject? # The object that gets the drag events, or nil.
---@field pressCamera Camera? # The camera of the canvas that was pressed; nil for a screen overlay.
PointerEventData = {}

--- Draws a texture, such as a camera's target or a video, over its whole rectangle.
---@class RawImage : Graphic
---@field texture Texture? # The texture it draws; nil draws a plain rectangle of its colour.
---@field uvRect Rect # The part of the texture shown, in texture coordinates from 0 to 1; (0, 0, 1, 1) by default.
RawImage = {}

--- Cuts off what is drawn below its object at its rectangle (a turned one at the upright box around it), and keeps
--- pointers from what lies outside. A canvas below it that is drawn on its own (`overrideSorting`) is not cut.
---@class RectMask : Component
RectMask = {}

--- Where a canvas is drawn: `Overlay` (over the screen), `Camera` (in front of a camera) or `World` (in the scene).
---@enum RenderMode
RenderMode = {
    Overlay = 0,
    Camera = 1,
    World = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value RenderMode
---@return RenderMode
function RenderMode.IntToEnum(value) end

--- The field for a distance-field label.
---@class RichInputField : TextField
RichInputField = {}

--- The distance-field label, sharp at every size, with pictures and fonts in its mark-up.
---@class RichText : Label
---@field font SdfFont? # Its `SdfFont`; nil, the default, stands for `SdfFont.default`.
---@field alignment RichTextAlignment # Where the text stands in its box, a `RichTextAlignment`; `TopLeft` by default. Any number is taken: a column or row bit that is not there counts as left, or as the middle row.
---@field enableGradient boolean # Whether `gradient` colours the characters; false by default.
---@field gradient table # Multiplies each character's colour corner by corner, a table `{topLeft, topRight, bottomLeft, bottomRight}` of colours, white each by default. Reading gives a copy: set a whole table.
---@field spriteAsset TextSpriteAsset? # The `TextSpriteAsset` that `<sprite=n>` and `<sprite name=...>` take their pictures from; nil by default.
RichText = {}

--- Moves `content` behind `viewport` with drags, inertia and the wheel. It does not clip: that takes a `RectMask`.
---@class ScrollRect : Component
---@field content UIRect? # The rectangle that moves, or nil (then it does nothing).
---@field viewport UIRect? # The rectangle the content is seen through; its own when nil.
---@field horizontal boolean # Whether the content moves sideways; true by default.
---@field vertical boolean # Whether the content moves up and down; true by default.
---@field movementType MovementType # How the content's ends hold, a `MovementType`; `Elastic` by default.
---@field elasticity number # About the seconds an `Elastic` content takes to spring back; 0.1 by default.
---@field inertia boolean # Whether the content coasts on after a drag; true by default.
---@field decelerationRate number # What is left of the coasting speed after a second, 0 to 1; 0.135 by default.
---@field scrollSensitivity number # How far a notch of the wheel moves the content, in the view's units; 40 by default.
---@field velocity Vec2 # The coasting speed, in the view's units per second of real time; it falls to 0 below 1.
---@field normalizedPosition Vec2 # Where the view is over the content along each axis: 0 shows its left or bottom end, 1 its right or top end. Setting it moves the content at once and stops its coasting. Setting it without `content` is an error.
---@field onValueChanged Event<fun(a: Vec2)> # read-only; Raised with `normalizedPosition`, a `Vec2`, in the late step of a frame in which the content or view moved or changed size.
ScrollRect = {}

--- Stops the content's coasting.
function ScrollRect:StopMovement() end

--- The base of the controls: it shows on `targetGraphic` whether it is pointed at, pressed or switched off.
---@class Selectable : Component
---@field targetGraphic Graphic? # The graphic that shows its state: the one set, else the graphic on its own object, or nil.
---@field interactable boolean # Whether it takes pointers; true by default. It also takes none while disabled, or below a `CanvasGroup` that is not interactable.
---@field transition SelectableTransition # How it shows its state, a `SelectableTransition`; `ColorTint` by default.
---@field normalColor Color # The tint at rest; white by default.
---@field highlightedColor Color # The tint while a pointer is over it; (0.96, 0.96, 0.96, 1) by default.
---@field pressedColor Color # The tint while it is pressed; (0.78, 0.78, 0.78, 1) by default.
---@field disabledColor Color # The tint while `interactable` is false; (0.78, 0.78, 0.78, 0.5) by default.
---@field highlightedSprite Sprite? # With `SpriteSwap`: the sprite its target image shows while a pointer is over it; nil keeps its own.
---@field pressedSprite Sprite? # With `SpriteSwap`: the sprite its target image shows while it is pressed; nil keeps its own.
---@field disabledSprite Sprite? # With `SpriteSwap`: the sprite its target image shows while `interactable` is false; nil keeps its own.
Selectable = {}

--- How a control shows its state: `None`, `ColorTint` (tints its target graphic) or `SpriteSwap` (shows another
--- sprite on its target image).
---@enum SelectableTransition
SelectableTransition = {
    None = 0,
    ColorTint = 1,
    SpriteSwap = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value SelectableTransition
---@return SelectableTransition
function SelectableTransition.IntToEnum(value) end

--- A band of light that crosses the graphic on its object again and again while it is enabled; set in templates.
--- Like `ToneEffect`, it is not for a `RichText`.
---@class ShineEffect : Component
ShineEffect = {}

--- The plain label, whose glyphs are rendered at the size they are shown.
---@class Text : Label
---@field font Font? # Its `Font`; nil, the default, stands for `Font.default`.
---@field alignment TextAnchor # Where the text stands in its box, a `TextAnchor`; `UpperLeft` by default.
Text = {}

--- A text the player edits while it is selected; it shows the part around the caret in its label. Typing is read in
--- the frame after it happens.
---@class TextField : Selectable
---@field text string # Its text. Setting it keeps only what could have been typed (by `contentType` and `characterLimit`) and raises `onValueChanged` if that differs.
---@field isFocused boolean # read-only; Whether it is being edited.
---@field textComponent Label? # The label that shows the text; when nil, the first label below it that is not the placeholder.
---@field placeholder Graphic? # A graphic enabled while the text is empty, or nil.
---@field onValueChanged Event<fun(a: string)> # read-only; Raised with the new text, a string, after each change by typing or by `text`.
---@field onSubmit Event<fun(a: string)> # read-only; Raised with the text when Return is pressed in a field of one line, before it ends its editing.
---@field onEndEdit Event<fun(a: string)> # read-only; Raised with the text when it stops being edited, in whatever way (Return, Escape, another selection, `Deactivate`).
---@field onSelect Event<fun()> # read-only; Raised, with no arguments, when it gains the selection.
---@field onDeselect Event<fun()> # read-only; Raised, with no arguments, when it loses the selection, after `onEndEdit`.
---@field contentType ContentType # What may be typed, a `ContentType`; `Standard` by default.
---@field characterLimit integer # The most characters it holds; 0, the default, for no limit.
---@field multiLine boolean # Whether Return makes a new line rather than submitting; false by default.
TextField = {}

--- Selects it and starts editing, with the caret at the end, if it is interactable.
function TextField:Activate() end

--- Ends editing and gives up the selection.
function TextField:Deactivate() end

--- A control that is on or off; a click switches it.
---@class Toggle : Selectable
---@field isOn boolean # Whether it is on. Setting it raises `onValueChanged` if it changes; turning one on switches the others of its group off (each raising its own), and in a group without `allowSwitchOff` an enabled toggle cannot be switched off.
---@field graphic Graphic? # The graphic shown while it is on (its alpha is set to 1 when on and 0 when off), or nil.
---@field group ToggleGroup? # The `ToggleGroup` it belongs to, or nil. Joining one while on switches the group's others off.
---@field onValueChanged Event<fun(a: boolean)> # read-only; Raised with the new state, a boolean, whenever it changes, by a click or by `isOn`.
Toggle = {}

--- Sets `isOn`, and the group's others, without raising `onValueChanged`.
---@param on boolean
function Toggle:SetIsOnWithoutNotify(on) end

--- Of the toggles whose `group` it is, at most one is on.
---@class ToggleGroup : Component
---@field allowSwitchOff boolean # Whether the toggle that is on may be switched off, leaving none on; false by default.
ToggleGroup = {}

--- Draws the graphic on its object in grey, sepia or negative, with a shader of its own in place of its material. It
--- is not for a `RichText`, whose distance-field glyphs it does not draw rightly.
---@class ToneEffect : Component
---@field toneMode ToneMode # The tone, a `ToneMode`; `None` by default, which draws the graphic as it is.
---@field toneLevel number # How strongly it tones: 1 (the default) fully, 0 or less not at all; above 1 counts as 1.
ToneEffect = {}

--- How a `ToneEffect` colours its graphic: `None`, `Grayscale`, `Sepia` or `Negative`.
---@enum ToneMode
ToneMode = {
    None = 0,
    Grayscale = 1,
    Sepia = 2,
    Negative = 3,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ToneMode
---@return ToneMode
function ToneMode.IntToEnum(value) end

--- An object's rectangle in UI, placed by anchors in its parent's. Scripts reach it through the object's
--- `Transform`, whose rectangle members raise an error on an object that has none.
---@class UIRect : Component
UIRect = {}

--- The triangles of one graphic, in its rectangle's space; each list below is a plain table, a copy.
---@class VertexList : HostObject
---@field positions Vec3[] # read-only; Each vertex's position, a `Vec3`.
---@field colors Color[] # read-only; Each vertex's colour.
---@field uv Vec2[] # read-only; Each vertex's texture coordinates, a `Vec2` from 0 to 1.
---@field triangles integer[] # read-only; Three vertex indices a triangle, counted from 0.
VertexList = {}

--- Children in a column, from the top.
---@class VerticalLayoutGroup : LinearLayoutGroup
VerticalLayoutGroup = {}
