/*
 * Exposes the text enums, the fonts and the world-space labels to Lua. What the kinds have in
 * common is bound on a base, `Typeface` for fonts and `WorldLabel` for labels, and the derived
 * classes add what differs. The label members come from the templates of text_block.h, which go on
 * with the binder that `lua.Class` gives them.
 */
#include "bindings/bindings.h"
#include "bindings/engine/text/text_block.h"
#include "engine/text/world_label.h"

using namespace engine;

BINDINGS(lua) {
    // The values run row by row, so a value is three times the row plus the column: `MiddleRight`
    // is 1 * 3 + 2 = 5.
    lua.Enum<TextAnchor>("TextAnchor",
                         "A point of a box: `UpperLeft`, `UpperCenter`, `UpperRight`, `MiddleLeft`, `MiddleCenter`, "
                         "`MiddleRight`, `LowerLeft`, `LowerCenter`, `LowerRight` (0 to 8).");
    lua.Enum<FontStyle>("FontStyle", "`Normal`, `Bold`, `Italic` or `BoldAndItalic`.");
    // A value joins one column bit and one row bit: centred both ways is 2 + 0x200 = 0x202, and
    // `TopLeft` is 1 + 0x100 = 0x101.
    lua.Enum<RichTextAlignment>("RichTextAlignment",
                                "How rich labels give their alignment: a bit for the column (1 left, 2 centre, 4 "
                                "right) and one for the row (0x100 top, 0x200 middle, 0x400 bottom).");

    // Both numbers are read from the atlas at each access and change as labels are built. In a
    // `Font`, "Anna" at one size and weight needs three glyphs (A, n, a), and showing it at a
    // second size makes six.
    lua.Class<Typeface, Asset>("Typeface",
                               "What both kinds of font are: outlines, and an atlas of the glyphs shown so far. A "
                               "character the outlines lack comes from the default font.")
        .Property(
            "glyphCount", [](Typeface& font) { return font.Atlas().Count(); },
            "How many glyphs its atlas holds, one for each character, size and boldness shown since the last "
            "`ClearGlyphs`.")
        .Property(
            "atlasSize", [](Typeface& font) { return font.Atlas().Side(); },
            "The side of its atlas texture, in pixels; it doubles as glyphs need room, up to 4096. A full atlas at "
            "that size starts again empty for the text being built (labels drawn before keep their picture); a text "
            "whose glyphs alone do not fit is blank from there on, with a warning in the log.")
        .Method("ClearGlyphs", &Typeface::ClearGlyphs, {},
                "Forgets the glyphs shown so far; the atlas keeps its size, and labels stay as they are until they "
                "change.");
    // The getter runs when a script reads `default`, not at registration, so a bad font file shows
    // up as an error at that read.
    lua.Class<Font, Typeface>(
           "Font", "The font of plain labels, from a .ttf, .otf or .ttc file; its glyphs are rendered for each size.")
        .StaticProperty(
            "default", [] { return &Fonts::Get().Default(); },
            "The font of the setting \"defaultFont\", opened at first use; an error when that file is no font.");
    // This default is a different object from `Font.default`, though both start from the same
    // setting; the classes are siblings, so neither font fits the other kind of label. `material`
    // is the address of a reference and so is never nil.
    lua.Class<SdfFont, Typeface>(
           "SdfFont",
           "The font of rich labels, from an .asset file; its glyphs are distance fields, sharp at every size.")
        .StaticProperty(
            "default", [] { return &Fonts::Get().DefaultSdf(); },
            "The distance-field font made from the setting \"defaultFont\" at first use; an error when that file is no "
            "font.")
        .Property(
            "material", [](SdfFont& font) { return &font.GetMaterial(); },
            "The material its labels are drawn with: its own, or else the built-in distance-field one.");
    // Binds no members of its own; the type is there to be given to a rich label's `spriteAsset`.
    lua.Class<TextSpriteAsset, Asset>("TextSpriteAsset",
                                      "Pictures that rich labels show among their characters, from an .asset file.");

    // The shared text members go on the base, so the two labels below add just their font,
    // alignment and extras. At ten of font size to a unit, the default size of 14 gives letters of
    // 1.4 units.
    BindTextBlock(
        lua.Class<WorldLabel, Renderer>(
               "WorldLabel",
               "A label that stands in the world, in its object's x-y plane; ten of font size make one unit.")
            .Property("color", &WorldLabel::GetColor, &WorldLabel::SetColor,
                      "The colour of its text; white by default.")
            .Property("size", &WorldLabel::GetSize, &WorldLabel::SetSize,
                      "The box around its object's origin, in world units; (0, 0) by default. Without a width nothing "
                      "wraps, and the alignment says which point of the text lies at the origin."));
    BindPlainText(lua.Class<TextMesh, WorldLabel>("TextMesh", "A plain label in the world."));
    // `alignment` has the same name on both labels but other numbers: 4 is `MiddleCenter` for a
    // `TextMesh`, while here it is the right column bit, with the middle row for want of a row
    // bit.
    BindRichText(lua.Class<RichText3D, WorldLabel>("RichText3D", "A distance-field label in the world."));
}
