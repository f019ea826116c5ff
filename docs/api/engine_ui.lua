---@meta
-- Written by mirelake-api; do not edit.

---@class Button : Selectable
---@field onClick Event<fun()> # read-only
Button = {}

---@class Canvas : Component
---@field meshRebuilds integer # class-wide, read-only
---@field renderMode RenderMode
---@field worldCamera Camera?
---@field planeDistance number
---@field referenceResolution Vec2
---@field matchWidthOrHeight number
---@field scaleFactor number
---@field sortingLayerName string
---@field sortingOrder integer
---@field overrideSorting boolean
Canvas = {}

function Canvas.ForceUpdate() end

---@class CanvasGroup : Component
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
CanvasGroup = {}

---@class ContentSizeFitter : Component
---@field horizontalFit FitMode
---@field verticalFit FitMode
ContentSizeFitter = {}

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

---@class Dropdown : Selectable
---@field value integer
---@field isOpen boolean # read-only
---@field options HostList<string>
---@field captionText Label?
---@field onValueChanged Event<fun(a: integer)> # read-only
Dropdown = {}

function Dropdown:RefreshShownValue() end

function Dropdown:Show() end

function Dropdown:Hide() end

---@class EventSystem
---@field selected SceneObject? # class-wide
EventSystem = {}

---@param screenPoint Vec2
---@return HostList<SceneObject?>
function EventSystem.RaycastAll(screenPoint) end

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

---@class Graphic : Component
---@field color Color
---@field raycastTarget boolean
---@field material Material?
---@field mainTexture Texture? # read-only
Graphic = {}

function Graphic:SetVerticesDirty() end

---@return VertexList?
function Graphic:GetMesh() end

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

---@class GridLayoutGroup : LayoutGroup
---@field cellSize Vec2
---@field spacing Vec2
---@field constraint GridConstraint
---@field constraintCount integer
GridLayoutGroup = {}

---@class HorizontalLayoutGroup : LinearLayoutGroup
HorizontalLayoutGroup = {}

---@class Image : Graphic
---@field sprite Sprite?
---@field imageType ImageType
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod FillMethod
---@field fillAmount number
---@field fillOrigin integer
---@field fillClockwise boolean
Image = {}

function Image:SetNativeSize() end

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

---@class InputField : TextField
InputField = {}

---@class Label : Graphic
---@field preferredWidth number # read-only
---@field preferredHeight number # read-only
---@field text string
---@field fontSize number
---@field fontStyle FontStyle
---@field lineSpacing number
---@field richText boolean
---@field wrap boolean
---@field truncate boolean
Label = {}

---@class LayoutElement : Component
---@field ignoreLayout boolean
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
LayoutElement = {}

---@class LayoutGroup : Component
---@field padding table
---@field childAlignment TextAnchor
LayoutGroup = {}

---@class LinearLayoutGroup : LayoutGroup
---@field spacing number
---@field childControlWidth boolean
---@field childControlHeight boolean
---@field childForceExpandWidth boolean
---@field childForceExpandHeight boolean
LinearLayoutGroup = {}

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

---@class PointerEventData : HostObject
---@overload fun(): PointerEventData
---@field pointerId integer
---@field position Vec2
---@field delta Vec2
---@field pressPosition Vec2
---@field scrollDelta Vec2
---@field clickCount integer
---@field dragging boolean
---@field currentObject SceneObject?
---@field pointerPress SceneObject?
---@field pointerDrag SceneObject?
---@field pressCamera Camera?
PointerEventData = {}

---@class RawImage : Graphic
---@field texture Texture?
---@field uvRect Rect
RawImage = {}

---@class RectMask : Component
RectMask = {}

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

---@class RichInputField : TextField
RichInputField = {}

---@class RichText : Label
---@field font SdfFont?
---@field alignment RichTextAlignment
---@field enableGradient boolean
---@field gradient table
---@field spriteAsset TextSpriteAsset?
RichText = {}

---@class ScrollRect : Component
---@field content UIRect?
---@field viewport UIRect?
---@field horizontal boolean
---@field vertical boolean
---@field movementType MovementType
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field velocity Vec2
---@field normalizedPosition Vec2
---@field onValueChanged Event<fun(a: Vec2)> # read-only
ScrollRect = {}

function ScrollRect:StopMovement() end

---@class Selectable : Component
---@field targetGraphic Graphic?
---@field interactable boolean
---@field transition SelectableTransition
---@field normalColor Color
---@field highlightedColor Color
---@field pressedColor Color
---@field disabledColor Color
---@field highlightedSprite Sprite?
---@field pressedSprite Sprite?
---@field disabledSprite Sprite?
Selectable = {}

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

---@class ShineEffect : Component
ShineEffect = {}

---@class Text : Label
---@field font Font?
---@field alignment TextAnchor
Text = {}

---@class TextField : Selectable
---@field text string
---@field isFocused boolean # read-only
---@field textComponent Label?
---@field placeholder Graphic?
---@field onValueChanged Event<fun(a: string)> # read-only
---@field onSubmit Event<fun(a: string)> # read-only
---@field onEndEdit Event<fun(a: string)> # read-only
---@field onSelect Event<fun()> # read-only
---@field onDeselect Event<fun()> # read-only
---@field contentType ContentType
---@field characterLimit integer
---@field multiLine boolean
TextField = {}

function TextField:Activate() end

function TextField:Deactivate() end

---@class Toggle : Selectable
---@field isOn boolean
---@field graphic Graphic?
---@field group ToggleGroup?
---@field onValueChanged Event<fun(a: boolean)> # read-only
Toggle = {}

---@param on boolean
function Toggle:SetIsOnWithoutNotify(on) end

---@class ToggleGroup : Component
---@field allowSwitchOff boolean
ToggleGroup = {}

---@class ToneEffect : Component
---@field toneMode ToneMode
---@field toneLevel number
ToneEffect = {}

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

---@class UIRect : Component
UIRect = {}

---@class VertexList : HostObject
---@field positions Vec3[] # read-only
---@field colors Color[] # read-only
---@field uv Vec2[] # read-only
---@field triangles integer[] # read-only
VertexList = {}

---@class VerticalLayoutGroup : LinearLayoutGroup
VerticalLayoutGroup = {}
