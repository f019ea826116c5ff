/*
 * Gives Lua scripts the visual effects of the UI: greying, a coin burst, colour gradients and a
 * table of helper functions. Greying has two routes: `UIGray` swaps in one shared material for a
 * whole subtree, while a helper puts a tone effect on a single graphic. `SetImageIsGray` goes
 * through the same `UIGray` component that scripts can use directly, so both act on the same
 * images.
 */
#include "bindings/bindings.h"
#include "src/ui/graphics/coin_animation.h"
#include "src/ui/graphics/material_effects.h"
#include "src/ui/graphics/mesh_modifiers.h"
#include "src/ui/graphics/util_graphics.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    // The methods and the properties can disagree. With `isGray` false, `SetGray(true)` greys the
    // images but leaves the property false; writing false to it is then no change and does
    // nothing, so `SetGray(false)` is needed to restore them. Writing `isSetText` true greys the
    // labels at once, even while `isGray` is false. Descendants that were inactive during a call
    // were passed over and need another call once active.
    lua.Class<UIGray, Component>(
           "UIGray",
           "Greys the images on its object and its active descendants, and with `isSetText` their plain labels too, "
           "with the game's material \"Atrs/UIGray\", shared by all; distance-field labels are left alone. When that "
           "material cannot be loaded nothing looks grey, and the load is tried again at the next use.")
        .Method("SetGray", &UIGray::SetGray, {"isGray"},
                "Greys (true) or restores the images, and the plain labels when `isSetText` is set. `isGray` stays as "
                "it is.")
        .Method("SetTextGray", &UIGray::SetTextGray, {"isGray"},
                "Greys (true) or restores the plain labels only. `isSetText` stays as it is.")
        .Property("isGray", &UIGray::IsGray, &UIGray::SetIsGray,
                  "Writing a value other than the present one stores it and calls `SetGray` with it.")
        .Property("isSetText", &UIGray::IsSetText, &UIGray::SetIsSetText,
                  "Whether `SetGray` greys the labels too. Writing a value other than the present one stores it and "
                  "calls `SetTextGray` with it.");

    // Each burst needs its own copy of the object, since a script's reference is of no use after
    // the end. With the defaults the last coin arrives at most 1 + 1 = 2 s after the start.
    lua.Class<UICoinAnimation, Component>("UICoinAnimation",
                                          "A burst of coins, the images that the template lists, that fly along "
                                          "curves from one point to another. It plays once, and then destroys its "
                                          "object, coins and all.")
        .Method("Animate", &UICoinAnimation::Animate, {"sprite", "spawnPos", "destPos"},
                "Shows `sprite` on every coin, moves the object to `spawnPos` and flies the coins to `destPos` (world "
                "positions): each starts at a random time within `spawnDuration` (the first at once), swings out in a "
                "random direction (by default 100 to 200 units) and arrives after its flight (by default 1 s). The "
                "object is destroyed when the last coin has arrived.")
        .Field("spawnDuration", &UICoinAnimation::spawnDuration, "Seconds within which the coins start; default 1.");

    // The values are not listed in this call; scripts write them as `TowColor` and `ThreeColor`,
    // the first spelled just so.
    lua.Enum<GradientType>("GradientType", "The colours of a `Gradient`: top and bottom, or with a middle row.");
    // The gradient runs within each quad, so a label of three characters shows three gradients,
    // not one across the word. The colours and the type are plain fields: writing one runs no
    // code, and so does not itself cause the rebuild that shows it. The middle colour is not
    // bound, so a script that switches to `ThreeColor` gets the template's.
    lua.Class<Gradient, Component>(
           "Gradient",
           "Colours each quad of the graphic on its object, each character of a label, from the top colour at its "
           "upper corners to the bottom colour at its lower ones; `ThreeColor` adds a middle row in the template's "
           "middle colour. The corners are told by where they lie, so an image is coloured as a label is. A change "
           "shows at the graphic's next rebuild.")
        .Method("ModifyMesh", &Gradient::ModifyMesh, {"mesh"},
                "Colours `mesh`, a graphic's mesh as it is built; the UI system calls it. Vertices after the last "
                "whole quad stay as they are.")
        .Field("m_GradientType", &Gradient::m_GradientType, "`TowColor` (default) or `ThreeColor`.")
        .Field("m_TopColor", &Gradient::m_TopColor, "The colour of each quad's upper corners; default white.")
        .Field("m_BottomColor", &Gradient::m_BottomColor, "The colour of each quad's lower corners; default black.");

    // These are called on the table, without an object of their own. `SetState_UIShiny` is the one
    // effect helper that does not add what it needs. For `GetRadarPo`, a rectangle of 200 by 100
    // with horizontal pivot 0.5 has radius 0.5 * 100 = 50, so `v5` = 0.8 puts the top corner 40
    // units from the centre; with pivot 0 the radius is 0 and the chart shrinks to a point.
    lua.Static("GameHost.Util")
        .Function("SetImageIsGray", &Util::SetImageIsGray, {"img", "state"},
                  "Greys (`state` true) or restores the images on and below `img`'s object through its `UIGray`, "
                  "which is added when there is none.")
        .Function("SetIamgeUIEffctIsCustom", &Util::SetIamgeUIEffctIsCustom, {"trans", "state"},
                  "Makes the graphic on `trans`'s object fully grey (true) or not grey (false) with a greyscale tone "
                  "effect, added when there is none. Nil does nothing.")
        .Function("SetState_UIShiny", &Util::SetState_UIShiny, {"obj", "state"},
                  "Switches the shine effect on `obj` on or off. Nil does nothing; an object without a shine effect is "
                  "an error.")
        .Function("GetRadarPo", &Util::GetRadarPo, {"obj", "v1", "v2", "v3", "v4", "v5", "v6"},
                  "Draws a six-cornered radar chart on `obj`, adding its polygon graphic when there is none. Each "
                  "value is a corner's distance from the centre as a fraction of the radius (0 the centre, 1 the "
                  "rim), the radius being the rectangle's horizontal pivot times its shorter side. The corners run "
                  "anticlockwise: `v1` lower left, `v2` bottom, `v3` lower right, `v4` upper right, `v5` top, `v6` "
                  "upper left.")
        .Function("SetReporter", &Util::SetReporter, {"bShow"},
                  "Whether the in-game log viewer's opening gesture works; it does when the game starts.");
}
