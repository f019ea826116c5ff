#include "bindings/bindings.h"
#include "src/services/util/hierarchy.h"
#include "src/services/util/placement.h"

using namespace engine;
using namespace GameHost;

namespace {

/// Takes an object or a transform. Scripts call these every frame, and choosing between overloads would double the
/// cost.
Transform& PlacementOf(Object& target) {
    if (typeid(target) == typeid(SceneObject)) return static_cast<SceneObject&>(target).GetTransform();
    if (typeid(target) == typeid(Transform)) return static_cast<Transform&>(target);
    throw Error("expected a SceneObject or a Transform, got a {}", TypeName(typeid(target)));
}

template <auto set>
void SetPlacement(Object* target, float x, float y, float z) {
    set(target ? &PlacementOf(*target) : nullptr, x, y, z);
}

}  // namespace

BINDINGS(lua) {
    using Path = std::string_view;
    auto util = lua.Static("GameHost.Util");
    util.Function("Child", &Util::Child, {"go", "subnode"})
        .Function("Child", [](SceneObject& go, Path path) { return Util::Child(go.GetTransform(), path); },
                  {"go", "subnode"})
        .Function("Peer", &Util::Peer, {"go", "subnode"})
        .Function("Peer", [](SceneObject& go, Path path) { return Util::Peer(go.GetTransform(), path); },
                  {"go", "subnode"})
        .Function("GetChild", &Util::GetChild, {"root", "bone"})
        .Function("GetBone", &Util::GetBone, {"name", "parent"})
        .Function("BindBone", &Util::BindBone, {"node", "boneName", "targetRoot", "pos"})
        .Function("ClearChild", &Util::ClearChild, {"go"})
        .Function("ClearChildEx", &Util::ClearChildEx, {"go", "exclude"})
        .Function("SetParent",
                  [](SceneObject& tra, SceneObject& parent) {
                      Util::SetParent(tra.GetTransform(), &parent.GetTransform(), false, false);
                  },
                  {"tra", "parent"})
        .Function("SetParent", &Util::SetParent, {"tra", "parent", "ogPos", "ogScale"})
        .Function("SetActive", [](SceneObject& obj, bool show) { obj.SetActive(show); }, {"obj", "show"})
        .Function("SetActive", [](Component& obj, bool show) { obj.GetObject().SetActive(show); }, {"obj", "show"})
        .Function("Clone", &Util::Clone, {"obj"})
        .Function("Clone", [](Transform& tra) { return &Util::Clone(tra.GetObject()); }, {"tra"})
        .Function("DestroyObj", &Util::DestroyObj, {"obj"})
        .Function("DelayDestroy", [](SceneObject& obj, float f) { obj.Destroy(f); }, {"obj", Unlimited("f")})
        .Function("ForceRebuildGameObject", &Util::ForceRebuildGameObject, {"go"});

    util.Function("SetPosition", &SetPlacement<&Util::SetPosition>, {"target", "x", "y", "z"})
        .Function("SetLocalPosition", &SetPlacement<&Util::SetLocalPosition>, {"target", "x", "y", "z"})
        .Function("SetRot", &SetPlacement<&Util::SetRot>, {"target", "x", "y", "z"})
        .Function("SetLocalRot", &SetPlacement<&Util::SetLocalRot>, {"target", "x", "y", "z"})
        .Function("GetPosition", [](Object& target) { return Util::GetPosition(PlacementOf(target)); }, {"target"})
        .Function("GetPositionY", [](Object& target) { return Util::GetPositionY(PlacementOf(target)); }, {"target"})
        .Function("AddPositionY", &Util::AddPositionY, {"obj", "y"})
        .Function("SetPositionZzero", &Util::SetPositionZzero, {"obj"})
        .Function("SetObjScale", [](Transform& trans, float scale) { trans.SetLocalScale(Vec3(scale)); },
                  {"trans", "scale"})
        .Function("ToTransRatate", [](Transform& trans, Vec3 axis, float angle) { trans.Rotate(axis, angle); },
                  {"trans", "v3", "angle"})
        .Function("SetTransformLayer", [](Transform& trs, int place) { trs.SetSiblingIndex(place); }, {"trs", "layer"})
        .Function("GetObjectSize", &Util::GetObjectSize, {"go"})
        .Function("ObjectVisible", &Util::ObjectVisible, {"camera", "obj"})
        .Function("GetControlPointsPosition",
                  [](Transform& trans, int) { return Util::GetControlPointsPosition(trans); }, {"trans", {"index", 0}})
        .Function("ScreenToViewportPoint", [](Vec3 pos) { return Util::MainCamera().ScreenToViewportPoint(pos); },
                  {"pos"})
        .Function("ScreenToWorldPoint", [](Camera& camera, Vec3 pos) { return camera.ScreenToWorldPoint(pos); },
                  {"camera", "pos"})
        .Function("WorldToScreenPoint", [](Camera& camera, Vec3 pos) { return camera.WorldToScreenPoint(pos); },
                  {"camera", "pos"})
        // Debug lines show only in an editor's views, and the host has none.
        .Function("DrawLine", [](Vec3, Vec3, Color) {}, {"start", "finish", "color"});
}
