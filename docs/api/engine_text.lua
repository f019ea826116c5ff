---@meta
-- Written by mirelake-api; do not edit.

--- The font of plain labels, from a .ttf, .otf or .ttc file; its glyphs are rendered for each size.
---@class Font : Typeface
---@field default Font? # class-wide, read-only; The font of the setting "defaultFont", opened at first use; an error when that file is no font.
Font = {}

--- `Normal`, `Bold`, `Italic` or `BoldAndItalic`.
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

--- A distance-field label in the world.
---@class RichText3D : WorldLabel
---@field font SdfFont? # Its `SdfFont`; nil, the default, stands for `SdfFont.default`.
---@field alignment RichTextAlignment # Where the text stands in its box, a `RichTextAlignment`; `TopLeft` by default. Any number is taken: a column or row bit that is not there counts as left, or as the middle row.
---@field enableGradient boolean # Whether `gradient` colours the characters; false by default.
---@field gradient table # Multiplies each character's colour corner by corner, a table `{topLeft, topRight, bottomLeft, bottomRight}` of colours, white each by default. Reading gives a copy: set a whole table.
---@field spriteAsset TextSpriteAsset? # The `TextSpriteAsset` that `<sprite=n>` and `<sprite name=...>` take their pictures from; nil by default.
RichText3D = {}

--- How rich labels give their alignment: a bit for the column (1 left, 2 centre, 4 right) and one for the row (0x100
--- top, 0x200 middle, 0x400 bottom).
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

--- The font of rich labels, from an .asset file; its glyphs are distance fields, sharp at every size.
---@class SdfFont : Typeface
---@field default SdfFont? # class-wide, read-only; The distance-field font made from the setting "defaultFont" at first use; an error when that file is no font.
---@field material Material? # read-only; The material its labels are drawn with: its own, or else the built-in distance-field one.
SdfFont = {}

--- A point of a box: `UpperLeft`, `UpperCenter`, `UpperRight`, `MiddleLeft`, `MiddleCenter`, `MiddleRight`,
--- `LowerLeft`, `LowerCenter`, `LowerRight` (0 to 8).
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

--- A plain label in the world.
---@class TextMesh : WorldLabel
---@field font Font? # Its `Font`; nil, the default, stands for `Font.default`.
---@field alignment TextAnchor # Where the text stands in its box, a `TextAnchor`; `UpperLeft` by default.
TextMesh = {}

--- Pictures that rich labels show among their characters, from an .asset file.
---@class TextSpriteAsset : Asset
TextSpriteAsset = {}

--- What both kinds of font are: outlines, and an atlas of the glyphs shown so far. A character the outlines lack
--- comes from the default font.
---@class Typeface : Asset
---@field glyphCount integer # read-only; How many glyphs its atlas holds, one for each character, size and boldness shown since the last `ClearGlyphs`.
---@field atlasSize integer # read-only; The side of its atlas texture, in pixels; it doubles as glyphs need room, up to 4096. A full atlas at that size starts again empty for the text being built (labels drawn before keep their picture); a text whose glyphs alone do not fit is blank from there on, with a warning in the log.
Typeface = {}

--- Forgets the glyphs shown so far; the atlas keeps its size, and labels stay as they are until they change.
function Typeface:ClearGlyphs() end

--- A label that stands in the world, in its object's x-y plane; ten of font size make one unit.
---@class WorldLabel : Renderer
---@field color Color # The colour of its text; white by default.
---@field size Vec2 # The box around its object's origin, in world units; (0, 0) by default. Without a width nothing wraps, and the alignment says which point of the text lies at the origin.
---@field text string # What it shows. With `richText` its tags are obeyed: `<b>`, `<i>`, `<color=...>` (a name or "#rrggbb"), `<size=...>` and their ends, and on rich labels also `<#rrggbb>`, `<font=...>`, `<br>` and `<sprite=...>` (from 0, or `name=...`); what is no well-formed tag is shown as it stands.
---@field fontSize number # The size of its letters: UI units in a label, tenths of a world unit in a world label; 14 by default, taken as 0 to 4096.
---@field fontStyle FontStyle # `Normal`, `Bold`, `Italic` or `BoldAndItalic`, a `FontStyle`; `Normal` by default.
---@field lineSpacing number # A factor of the font's own line height; 1 by default, taken as 0 to 100.
---@field richText boolean # Whether tags in `text` are obeyed; true by default.
---@field wrap boolean # Whether lines wrap at the box's width, a word longer than a line being cut; true by default.
---@field truncate boolean # Whether the lines that reach below the box are left out (the first line always stays); false by default.
WorldLabel = {}
