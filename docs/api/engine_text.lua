---@meta
-- Written by mirelake-api; do not edit.

---@class Font : Typeface
---@field default Font? # class-wide, read-only
Font = {}

---@enum FontStyle
FontStyle = {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value FontStyle
---@return FontStyle
function FontStyle.IntToEnum(value) end

---@class RichText3D : WorldLabel
---@field font SdfFont?
---@field alignment RichTextAlignment
---@field enableGradient boolean
---@field gradient table
---@field spriteAsset TextSpriteAsset?
RichText3D = {}

---@enum RichTextAlignment
RichTextAlignment = {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    Left = 513,
    Center = 514,
    Right = 516,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value RichTextAlignment
---@return RichTextAlignment
function RichTextAlignment.IntToEnum(value) end

---@class SdfFont : Typeface
---@field default SdfFont? # class-wide, read-only
---@field material Material? # read-only
SdfFont = {}

---@enum TextAnchor
TextAnchor = {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value TextAnchor
---@return TextAnchor
function TextAnchor.IntToEnum(value) end

---@class TextMesh : WorldLabel
---@field font Font?
---@field alignment TextAnchor
TextMesh = {}

---@class TextSpriteAsset : Asset
TextSpriteAsset = {}

---@class Typeface : Asset
---@field glyphCount integer # read-only
---@field atlasSize integer # read-only
Typeface = {}

function Typeface:ClearGlyphs() end

---@class WorldLabel : Renderer
---@field color Color
---@field size Vec2
---@field text string
---@field fontSize number
---@field fontStyle FontStyle
---@field lineSpacing number
---@field richText boolean
---@field wrap boolean
---@field truncate boolean
WorldLabel = {}
