/*
 * Exposes to Lua the components that make up a role in the scene, and some helpers for trial
 * battles and cameras. Roles get their skeleton, identity, equipment and contact callbacks here;
 * the shooting and clicking components cast rays from a camera, and the followers move their
 * object after each frame's other work. The classes mostly stand alone, but `OnShootEvent` reads
 * the `id` that scripts put in an `EntityInfo`. All are bound as components except
 * `BattleConfigTools`, an asset, and `GameHost.Util`, a set of free functions.
 */
#include "src/world/roles/roles.h"

#include "bindings/bindings.h"
#include "src/world/movers/cameras.h"
#include "src/world/roles/entities.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    // `spineID` has to be set, directly or through `InitData`, before `LoadCharacterRes` reads it.
    // `GetIsLoaded` starts out true, so on its own it does not prove that a skeleton was ever
    // loaded.
    lua.Class<RoleResController, Component>("RoleResController",
                                            "Loads a role's skeleton into the `WorldSkeleton` on its object, and "
                                            "makes each child object follow the bone of its name.")
        .Field("spineID", &RoleResController::spineID,
               "The id of the role's skeleton asset; nil at first. An empty text is an id, of no skeleton.")
        .Method("InitData", &RoleResController::InitData, {"id"},
                "Sets `spineID`, on an object with children only: elsewhere it is ignored.")
        .Method("LoadCharacterRes", &RoleResController::LoadCharacterRes, {},
                "Loads the skeleton of `spineID` in place of the former one and binds each child to its bone. "
                "Without an id it logs an error that names the object and loads nothing; without a `WorldSkeleton` "
                "on the object it is an error.")
        .Method("GetIsLoaded", &RoleResController::GetIsLoaded, {},
                "True at first and after a load that succeeded; false after a load without an id, until one "
                "succeeds.");

    // `OnShootEvent` looks for this component on the parent of the object it hits, so it belongs
    // one level above the collider. An `id` left at 0 cannot be told from a hit on something
    // without an `EntityInfo`.
    lua.Class<EntityInfo, Component>("EntityInfo", "Says which entity of the game its object is.")
        .Field("id", &EntityInfo::id, "The entity's id, 0 at first; `OnShootEvent` reports it.")
        .Field("key", &EntityInfo::key, "A text for the scripts, empty at first.")
        .Field("state", &EntityInfo::state, "A number for the scripts, 0 at first.");

    // A contact that lasts three physics steps gives one enter, two stays and then an exit. As a
    // destroyed collider gives no exit, a script that counts up on enter and down on exit would
    // end too high and has to handle destruction itself. Collision callbacks receive a
    // `Collision`, trigger callbacks just the other collider.
    lua.Class<EntityCollision, Component>(
           "EntityCollision",
           "Hands its object's contacts to the scripts; a body's object hears those of the colliders below it too. "
           "Each callback is optional, and is called on the main thread after a physics step: a contact's first "
           "step is its enter, each further one a stay. A contact that ends because a collider was destroyed has "
           "no exit.")
        .Field("id", &EntityCollision::id, "A number for the scripts, 0 at first.")
        .Field("key", &EntityCollision::key, "A text for the scripts, empty at first.")
        .Field("OnCollisionEnterCallback", &EntityCollision::OnCollisionEnterCallback,
               "Called with the `Collision` when a collision of the object begins.")
        .Field("OnCollisionStayCallback", &EntityCollision::OnCollisionStayCallback,
               "Called with the `Collision` after every further physics step while it lasts.")
        .Field("OnCollisionExitCallback", &EntityCollision::OnCollisionExitCallback,
               "Called with the `Collision` when it ends.")
        .Field("OnTriggerEnterCallback", &EntityCollision::OnTriggerEnterCallback,
               "Called with the other collider when the object and a trigger begin to overlap.")
        .Field("OnTriggerStayCallback", &EntityCollision::OnTriggerStayCallback,
               "Called with the other collider after every further physics step while they overlap.")
        .Field("OnTriggerExitCallback", &EntityCollision::OnTriggerExitCallback,
               "Called with the other collider when they stop overlapping.");

    // The result is read from the static `id` after `OnShoot`, not returned. A miss keeps the old
    // value: after a hit on entity 7, a shot into the sky still reads 7. A script that must notice
    // a miss can first set `id` to a number no entity uses. With several shooters, read it before
    // the next one shoots.
    lua.Class<OnShootEvent, Component>("OnShootEvent",
                                       "Shoots from a camera through the middle of the screen, and notes the entity "
                                       "that is hit.")
        .StaticField("id", &OnShootEvent::id,
                     "The `id` of the `EntityInfo` on the parent of what the last shot hit; 0 when that has none. A "
                     "shot that hits nothing leaves it as it was. Shared by every shooter.")
        .Field("mcamera", &OnShootEvent::mcamera, "The camera to shoot from; required.")
        .Method("Init", &OnShootEvent::Init, {"funcCB"}, "Keeps `funcCB`, which is never called.")
        .Method("OnShoot", &OnShootEvent::OnShoot, {},
                "Casts a ray of unlimited length on the default layers, and on a hit sets `id` (logging it when "
                "found). An error without `mcamera`.");

    // Starting the component sets `cam` to the main camera, so a different camera has to be
    // assigned after that. The mask holds one bit for each layer: layers 0 and 3 alone are 1 + 8 =
    // 9.
    lua.Class<OnTriggerClickEvent, Component>("OnTriggerClickEvent",
                                              "Once `Init` has given it a callback, casts a ray into the scene at each "
                                              "press of the left mouse button that is not over the UI. What it hits "
                                              "is not reported.")
        .Field("cam", &OnTriggerClickEvent::cam, "The camera to cast from; the main camera once it starts.")
        .Field("targetingLayerMask", &OnTriggerClickEvent::targetingLayerMask,
               "The layers the ray meets, a bit for each; all of them at first.")
        .Method("Init", &OnTriggerClickEvent::Init, {"funcCB"},
                "Keeps `funcCB`, which turns the casting on; it is never called.");

    // `GetObject` is bound through a lambda that passes a name, because components also have a
    // `GetObject` without arguments that returns their scene object. The slots own what they hold
    // in one respect: after `SetEquip(1, "a", sword)`, `SetEquip(1, "b", sword)` only changes the
    // key, but `SetEquip(1, "c", axe)` destroys the sword. If slot 5 was filled before slot 2,
    // `GetAllEquip` lists the object of slot 5 first.
    lua.Class<Com_Object, Component>("Com_Object",
                                     "A role's named parts, and its equipment: an object and a key for each slot "
                                     "number.")
        .Field("listObj", &Com_Object::listObj, "The parts that `GetObject` looks through.")
        .Method(
            "GetObject", [](Com_Object& self, const std::string& name) { return self.GetObject(name); }, {"strName"},
            "The first part of `listObj` named `strName`, or nil.")
        .Method("SetEquip", &Com_Object::SetEquip, {"pos", "key", "obj"},
                "Puts `obj` (nil too) and `key` in slot `pos`, any integer, and destroys the object that was there, "
                "unless that is `obj` itself: equipping the same object again only changes the key.")
        .Method("GetEquip", &Com_Object::GetEquip, {"pos"},
                "The object in slot `pos`; nil for an empty slot or a destroyed object.")
        .Method("GetEquipID", &Com_Object::GetEquipID, {"pos"},
                "The key of slot `pos`; an empty text for an empty slot.")
        .Method("GetAllEquip", &Com_Object::GetAllEquip, {},
                "A new list of the slots' objects that still exist, in the order the slots were first filled.");

    // The method and the field give the same points, so scripts may use either to read them.
    lua.Class<PathLine, Component>("PathLine", "A way through the scene, as points set up in it.")
        .Field("path", &PathLine::path, "The points, in order.")
        .Method("GetPath", &PathLine::GetPath, {}, "The points of `path`.");

    // This is the one class here with a `Constructor`, since an asset needs no scene object to
    // carry it. `GetConfigData` is static and does not read `configs`; scripts take the places
    // from the field.
    lua.Class<BattleConfigTools, engine::Asset>("BattleConfigTools",
                                                "The set-up of a trial battle, as an `.asset` file holds it.")
        .Constructor({}, "An empty set-up.")
        .Function("GetConfigData", &BattleConfigTools::GetConfigData, {}, "An empty text, always.")
        .Field("configs", &BattleConfigTools::configs,
               "The places of the battle, each a table of `posId` (-1 by default), `type` (1, the default, for the "
               "player's side; 2 for the enemy's), `character` and `talent`.")
        .Field("UserBlessList", &BattleConfigTools::UserBlessList, "A text for the scripts: the player's blessings.")
        .Field("EnemyBlessList", &BattleConfigTools::EnemyBlessList, "A text for the scripts: the enemy's blessings.");

    // The offset is taken once, on waking. With the player at (0, 0, 0) and the camera at (0, 5,
    // -10), a player who moves to (3, 0, 0) takes the camera to (3, 5, -10). Setting another
    // `player` later keeps the old offset.
    lua.Class<CameraFollow, Component>(
           "CameraFollow",
           "Keeps its object, after every frame's other work, at the offset from `player` that it had when it woke "
           "(when its object was first active), depth included; each press of W, S, A or D nudges the player 0.05 "
           "units along z or x. Added by a script to an active camera, it wakes before `player` is set, with no "
           "offset: the camera then sits on the player and the picture is black. To follow at a distance, add it "
           "while the camera's object is inactive, set `player`, then activate the object; or set `player` in a "
           "template.")
        .Field("player", &CameraFollow::player, "The transform that is followed; nil stops the following.");

    // Each frame covers a share of what is left. With `lerpSpeed` 5 and a frame of 0.02 seconds
    // the share is 0.1, so 10 units become 9, then 8.1. Such steps alone would never quite arrive,
    // which is why the last 0.1 units are snapped, and only then does `onChangeDir` get its 0.
    lua.Class<FollowTarget, Component>("FollowTarget",
                                       "Eases its object towards `target` after every frame's other work, and snaps "
                                       "onto it once closer than 0.1 units.")
        .Field("target", &FollowTarget::target, "The transform that is followed; nil stops it.")
        .Field("lerpSpeed", &FollowTarget::lerpSpeed,
               "Each frame it covers this times the frame's seconds of the way that is left (all of it once "
               "that reaches 1); 1 by default.")
        .Field("onChangeDir", &FollowTarget::onChangeDir,
               "Called each frame on the way with 1 when the target lies towards +x and -1 towards -x (not at all "
               "when level), then once with 0 on arrival. Optional.");

    // `Static` registers a table of functions without a type behind it, so there is nothing to
    // construct. Calling `AddFreeMovement` again for the same camera adds no second mover.
    lua.Static("GameHost.Util")
        .Function("AddFreeMovement", &Util::AddFreeMovement, {"camera"},
                  "Lets the player fly `camera`'s object: W, A, S and D walk it along its own axes at 5 units a "
                  "second, at the height it started at; Space lifts it, faster every frame, until released; holding "
                  "the right mouse button hides the cursor and turns it with the mouse. Nothing for nil or for a "
                  "camera that moves so already.");
}
