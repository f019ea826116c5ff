/*
 * Gives scripts the tools for finding, parenting, copying, destroying and placing scene objects,
 * as class-wide functions of "GameHost.Util". Calls go to `Util`, or through small lambdas to the
 * engine object itself. Tree functions are mostly registered once per accepted type, while the
 * placement functions that take x, y and z accept any `Object` and sort out its type in
 * `PlacementOf`. Destruction mostly takes effect at the end of the frame, so code that runs later
 * in the same frame still meets the doomed objects.
 */
#include "bindings/bindings.h"
#include "src/services/util/hierarchy.h"
#include "src/services/util/placement.h"

using namespace engine;
using namespace GameHost;

namespace {

/// Takes an object or a transform. Scripts call these every frame, and choosing between overloads would double the
/// cost.
Transform& PlacementOf(Object& target) {
    // `typeid` on a reference compares the object's run-time type exactly, which is what makes the
    // unchecked `static_cast` after it valid. A scene object stands for its own transform.
    if (typeid(target) == typeid(SceneObject)) return static_cast<SceneObject&>(target).GetTransform();
    // The match is exact here too: an object of a class derived from `Transform` would not pass
    // this test and would end in the error below.
    if (typeid(target) == typeid(Transform)) return static_cast<Transform&>(target);
    // Any other type of object stops here, with its run-time type in the message. So a script
    // cannot pass some other component to the placement functions, although `SetActive` accepts
    // one; it has to pass the component's object or transform.
    throw Error("expected a SceneObject or a Transform, got a {}", TypeName(typeid(target)));
}

// The setter is a template argument, so each one yields its own plain function with the same
// signature, ready to be bound. Nil has to be caught before `PlacementOf`, which takes a
// reference; it travels on as `nullptr` for the setter to deal with. The getters have no such step
// and need a real object.
template <auto set>
void SetPlacement(Object* target, float x, float y, float z) {
    set(target ? &PlacementOf(*target) : nullptr, x, y, z);
}

}  // namespace

// A `Path` is a view, not a copy, so a lambda may use it during the call but must not keep it.
// Where one name is registered twice, the argument types decide: `Child`, `Peer` and `Clone` each
// have a form for a scene object and one for a transform.
BINDINGS(lua) {
    using Path = std::string_view;
    // Held in a variable because two separate chains add to the same table, first the tree
    // functions and then placement.
    auto util = lua.Static("GameHost.Util");
    // The searches differ in what they see. `GetChild` also finds inactive objects, so after
    // `ClearChild` it can still return a child that is hidden and waiting to be destroyed;
    // `GetBone` passes over inactive ones. The `Clone` lambda returns the address of the copy
    // because `Util::Clone` gives a reference, and it yields a scene object even when a transform
    // was passed.
    util.Function("Child", &Util::Child, {"go", "subnode"},
                  "The object at the path of child names `subnode` (\"Panel/Button\"), active or not, below the "
                  "transform `go`; the object itself for \"\", nil when there is none.")
        .Function(
            "Child", [](SceneObject& go, Path path) { return Util::Child(go.GetTransform(), path); }, {"go", "subnode"},
            "The same, below a scene object.")
        .Function("Peer", &Util::Peer, {"go", "subnode"},
                  "The object at the path `subnode` below the parent of `go`; nil for a root, or when there is none.")
        .Function(
            "Peer", [](SceneObject& go, Path path) { return Util::Peer(go.GetTransform(), path); }, {"go", "subnode"},
            "The same, for a scene object.")
        .Function("GetChild", &Util::GetChild, {"root", "bone"},
                  "The transform of the first object named `bone`, depth first from `root` itself, active or not; nil "
                  "when there is none.")
        .Function(
            "GetBone", &Util::GetBone, {"name", "parent"},
            "The first active object named `name`, depth first from `parent` itself, which is activated for the search "
            "(so that skeletons can make their bones) and then set back; nil when there is none or `parent` is nil.")
        .Function("BindBone", &Util::BindBone, {"node", "boneName", "targetRoot", "pos"},
                  "Puts `node` under the bone that `GetBone(boneName, targetRoot)` finds, at the local position `pos`, "
                  "turned as the bone is, its local scale 1. Does nothing when either is missing.")
        .Function("ClearChild", &Util::ClearChild, {"go"},
                  "Hides every child of `go` at once and destroys them at the end of the frame; nil does nothing.")
        .Function("ClearChildEx", &Util::ClearChildEx, {"go", "exclude"},
                  "Destroys, at the end of the frame, every child of `go` not named `exclude`; unlike `ClearChild` it "
                  "hides nothing. Nil does nothing.")
        .Function(
            "SetParent",
            [](SceneObject& tra, SceneObject& parent) {
                // Both flags are false, so neither the old position nor the old scale survives. An
                // object at world (5, 0, 0) put under an unturned, unscaled parent at (2, 0, 0)
                // ends at local (0, 0, 0), world (2, 0, 0); with `ogPos` true in the longer form
                // it would keep local (3, 0, 0). This form takes the parent by reference, so
                // making an object a root needs the longer one.
                Util::SetParent(tra.GetTransform(), &parent.GetTransform(), false, false);
            },
            {"tra", "parent"}, "Puts the object `tra` under `parent`, at its origin with the local scale 1.")
        .Function(
            "SetParent", &Util::SetParent, {"tra", "parent", "ogPos", "ogScale"},
            "Puts the transform `tra` under `parent` (nil for a root), keeping its place in the world; then, unless "
            "`ogPos`, its local position becomes 0, and unless `ogScale`, its local scale 1. A circle is an error.")
        .Function(
            "SetActive", [](SceneObject& obj, bool show) { obj.SetActive(show); }, {"obj", "show"},
            "Activates or deactivates the object.")
        .Function(
            "SetActive", [](Component& obj, bool show) { obj.GetObject().SetActive(show); }, {"obj", "show"},
            "Activates or deactivates the component's object.")
        .Function("Clone", &Util::Clone, {"obj"},
                  "A copy of the object under the same parent, at the parent's origin and with the local scale 1.")
        .Function(
            "Clone", [](Transform& tra) { return &Util::Clone(tra.GetObject()); }, {"tra"},
            "The same for a transform's object; gives the copy's object.")
        .Function("DestroyObj", &Util::DestroyObj, {"obj"},
                  "Hides the object at once, and destroys it at the end of the frame.")
        .Function(
            "DelayDestroy", [](SceneObject& obj, float f) { obj.Destroy(f); }, {"obj", Unlimited("f")},
            "Destroys the object at the end of the frame in which `f` seconds of game time have passed; until then it "
            "is as it was. math.huge for never.")
        .Function("ForceRebuildGameObject", &Util::ForceRebuildGameObject, {"go"},
                  "Deactivates the object and activates it again, so that its components go through disabling and "
                  "enabling; it ends active.");

    // `SetPosition` works in world space but `GetPosition` in local space, so they do not undo
    // each other. For a child at local (1, 0, 0) under an unturned, unscaled parent at (10, 0, 0),
    // `GetPosition` gives 1, 0, 0, and passing that to `SetPosition` moves it to local (-9, 0, 0);
    // `SetLocalPosition` is the match. `AddPositionY` with 2 turns local (3, 4, 5) into (0, 6, 0),
    // so it suits only objects whose local x and z may be lost.
    util.Function("SetPosition", &SetPlacement<&Util::SetPosition>, {"target", "x", "y", "z"},
                  "Sets the world position of a scene object or transform, without a vector table; nil does nothing.")
        .Function("SetLocalPosition", &SetPlacement<&Util::SetLocalPosition>, {"target", "x", "y", "z"},
                  "Sets the local position of a scene object or transform; nil does nothing.")
        .Function("SetRot", &SetPlacement<&Util::SetRot>, {"target", "x", "y", "z"},
                  "Sets the world rotation as Euler angles in degrees; nil does nothing.")
        .Function("SetLocalRot", &SetPlacement<&Util::SetLocalRot>, {"target", "x", "y", "z"},
                  "Sets the local rotation as Euler angles in degrees; nil does nothing.")
        .Function(
            "GetPosition", [](Object& target) { return Util::GetPosition(PlacementOf(target)); }, {"target"},
            "The local position (not the world one, despite the name) of a scene object or transform, as three numbers "
            "x, y, z.")
        .Function(
            "GetPositionY", [](Object& target) { return Util::GetPositionY(PlacementOf(target)); }, {"target"},
            "The local y of a scene object or transform.")
        .Function("AddPositionY", &Util::AddPositionY, {"obj", "y"},
                  "Adds `y` to the local y of the object, and sets its local x and z to 0.")
        .Function("SetPositionZzero", &Util::SetPositionZzero, {"obj"}, "Sets the local z of the object to 0.")
        .Function(
            "SetObjScale", [](Transform& trans, float scale) { trans.SetLocalScale(Vec3(scale)); }, {"trans", "scale"},
            "Sets the local scale to `scale` in every axis.")
        .Function(
            "ToTransRatate", [](Transform& trans, Vec3 axis, float angle) { trans.Rotate(axis, angle); },
            {"trans", "v3", "angle"}, "Turns the transform by `angle` degrees about the axis `v3` of its own space.")
        .Function(
            "SetTransformLayer", [](Transform& trs, int place) { trs.SetSiblingIndex(place); }, {"trs", "layer"},
            "Moves the transform to the place `layer` among its siblings, counted from 0; out of range means the last "
            "place. Later siblings are drawn over earlier ones in the UI.")
        .Function("GetObjectSize", &Util::GetObjectSize, {"go"},
                  "The size of the object's renderer's world bounds, times its parent's overall scale; (0, 0, 0) "
                  "without a renderer.")
        .Function("ObjectVisible", &Util::ObjectVisible, {"camera", "obj"},
                  "Whether the object's origin is in front of `camera` and strictly inside its picture; its size does "
                  "not count.")
        .Function(
            "GetControlPointsPosition", [](Transform& trans, int) { return Util::GetControlPointsPosition(trans); },
            {"trans", {"index", 0}},
            "An array of the world positions of the transform's children, in order; `index` is not used.")
        .Function(
            "ScreenToViewportPoint", [](Vec3 pos) { return Util::MainCamera().ScreenToViewportPoint(pos); }, {"pos"},
            "The screen position `pos`, in pixels from the bottom left, in the main camera's viewport, from 0 to 1. "
            "Without an enabled camera tagged \"MainCamera\" it is an error.")
        .Function(
            "ScreenToWorldPoint", [](Camera& camera, Vec3 pos) { return camera.ScreenToWorldPoint(pos); },
            {"camera", "pos"},
            "The world point at the screen position `pos` (pixels from the bottom left), `pos.z` in front of the "
            "camera.")
        .Function(
            "WorldToScreenPoint", [](Camera& camera, Vec3 pos) { return camera.WorldToScreenPoint(pos); },
            {"camera", "pos"},
            "The screen position of the world point `pos`, in pixels from the bottom left, with its distance in front "
            "of the camera as z.")
        // Debug lines show only in an editor's views, and the host has none.
        .Function(
            "DrawLine", [](Vec3, Vec3, Color) {}, {"start", "finish", "color"},
            "Does nothing: debug lines show only in an editor's views, and the host has none.");
}
