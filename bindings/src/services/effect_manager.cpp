/*
 * Makes the effect manager callable from Lua as "GameHost.EffectManager". A script gets the
 * running manager from `GetInstance`, then calls its methods to load, play or move effects. Almost
 * every entry hands the call straight to a C++ member; the exception is the short form of
 * `PlayUIClickEffect`, which fills in an argument first. The playing methods share pools of kept
 * instances inside the manager, so an instance handed to a script may be played again later for
 * another request.
 */
#include "src/services/effect_manager.h"

#include "bindings/bindings.h"

using GameHost::EffectManager;

// The body only records names, function pointers and help texts; none of the manager's methods
// runs here. In each entry the list of names in braces follows the order of the C++ parameters
// after the object itself, so a change to a method's signature has to be carried over to its list
// here. Help texts are built from adjacent literals, which C++ joins with nothing between them, so
// each piece needs its own trailing space.
BINDINGS(lua) {
    // `PlayUIClickEffect` is registered twice and told apart by its arguments:
    // `PlayUIClickEffect(100, 200)` reaches the lambda, which calls the member with `nullptr`,
    // 100, 200, while the form with three arguments reaches the member directly. The lambda is
    // needed because a member pointer cannot supply a missing first argument. `s_ClickEffect` is
    // bound by address, so an assignment in a script changes the C++ variable itself. Since reuse
    // goes by `name`, two calls of `PlayEffectForPath` with one name and different paths can both
    // show the instance from the first path.
    lua.Class<EffectManager, engine::Component>(
           "GameHost.EffectManager",
           "Plays particle effects by name, the tap effect \"effect_ui_pingmudianji\" under each new touch (not in the "
           "scene \"Battle\", nor before scripts set `GameMain.initialize`), and the click effects of buttons. "
           "`GameMain` adds it to its own object, where it copies \"RootUI/CanvasBase\" as \"EffectManagerRoot\", "
           "drawn above every other canvas (sorting order 9999). Without that canvas the click effects, and "
           "without a camera tagged \"GuiCamera\" the tap effect, show nothing, with an error logged once. The "
           "instances that it plays are kept and reused, never destroyed.")
        .Function("GetInstance", &EffectManager::GetInstance, {}, "The manager, or nil until it has started.")
        .StaticField("s_ClickEffect", &EffectManager::s_ClickEffect,
                     "The name of the click effect's template, below \"Prefab/\"; \"\" (the default) shows no click "
                     "effects.")
        .Method("LoadEffect", &EffectManager::LoadEffect, {"resPath"},
                "A new instance of the template at the asset path `resPath`, or nil; the manager keeps nothing.")
        .Method("LoadEffect_Async", &EffectManager::LoadEffect_Async, {"resPath", "callBack"},
                "Loads as `LoadEffect` does, and gives `callBack(instance)` the instance or nil.")
        .Method("PlayUIEffect", &EffectManager::PlayUIEffect, {"name", "pos"},
                "Plays the effect \"Effects/Prefabs/UI/\" .. `name` at the world position `pos`: an instance of that "
                "name that is hidden or whose particles have stopped is reused (destroyed ones are forgotten), else a "
                "new one is loaded. The "
                "instance is shown and its particle systems start over.")
        .Method("PlayEffectForPath", &EffectManager::PlayEffectForPath, {"name", "resPath", "pos"},
                "As `PlayUIEffect`, loading a new instance from `resPath`; instances are still reused by `name`.")
        .Method("PlayEffectForPath_Async", &EffectManager::PlayEffectForPath_Async,
                {"name", "resPath", "pos", "callBack"},
                "As `PlayEffectForPath`, loading asynchronously; when the effect plays, `callBack(instance)` gets it, "
                "or nil if it did not load.")
        .Method("LoadUIClickEffect", &EffectManager::LoadUIClickEffect, {},
                "Loads one more click effect (\"Prefab/\" .. `s_ClickEffect`) into the pool, hidden under the effect "
                "root; it refills a slot whose instance was destroyed before it adds one.")
        .Method(
            "PlayUIClickEffect", [](EffectManager& self, float x, float y) { self.PlayUIClickEffect(nullptr, x, y); },
            {"screenPosX", "screenPosY"},
            "Shows an idle click effect at the screen point, in pixels, at scale 1; it is hidden again when its "
            "animation has ended (at once when it has no animator). A click that finds no idle effect shows nothing "
            "and has one more loaded for the next.")
        .Method("PlayUIClickEffect", &EffectManager::PlayUIClickEffect, {"bindTarget", "screenPosX", "screenPosY"},
                "The same, noting `bindTarget` (which may be nil) with the effect until it is hidden.")
        .Method("PlayWareEquipEffect", &EffectManager::PlayWareEquipEffect, {"pos"},
                "`PlayUIEffect(\"effect_ui_zhuangbeichuandai\", pos)`.")
        .Method("LoadAndMoveEffect", &EffectManager::LoadAndMoveEffect,
                {"effect_Name", "effect_Path", "startPoint", "targetPoint", "time", "callback"},
                "Takes an instance as `PlayEffectForPath` does, shows it at `startPoint`'s world position and moves it "
                "to where `targetPoint` is now over `time` seconds; then calls `callback()` and hides the effect. "
                "Without `callback` the effect stays where it arrived. An effect that does not load still calls "
                "`callback()` after `time` seconds.")
        .Method(
            "PlaySpineAnim2D", &EffectManager::PlaySpineAnim2D,
            {"go", "name", "trackIndex", "isLoop", "callBack", "isAdd"},
            "Sets the animation `name` on track `trackIndex` (0 first) of the object's `SkeletonGraphic`, or queues "
            "it after the present one if `isAdd`, and returns its length in seconds, 0.5 for an animation the "
            "skeleton lacks. `callBack()` runs after that length, in unscaled time. Returns 0, with a warning in "
            "the log when the object has no `SkeletonGraphic`, and calls nothing for a nil object.");
}
