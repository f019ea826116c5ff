#include "src/services/util/hierarchy.h"

namespace GameHost {

using namespace engine;

namespace {

SceneObject* FindNamed(const SceneObject& root, std::string_view name, bool includeInactive) {
    return root.Walk(includeInactive, [&](SceneObject& object) { return object.name == name; });
}

std::vector<Transform*> ChildrenLastFirst(const Transform* parent) {
    if (!parent) return {};
    return {parent->Children().rbegin(), parent->Children().rend()};
}

}  // namespace

SceneObject* Util::Child(const Transform& go, std::string_view subnode) {
    const Transform* found = go.Find(subnode);
    return found ? &found->GetObject() : nullptr;
}

SceneObject* Util::Peer(const Transform& go, std::string_view subnode) {
    return go.Parent() ? Child(*go.Parent(), subnode) : nullptr;
}

Transform* Util::GetChild(const Transform& root, std::string_view bone) {
    const SceneObject* found = FindNamed(root.GetObject(), bone, true);
    return found ? &found->GetTransform() : nullptr;
}

SceneObject* Util::GetBone(std::string_view name, SceneObject* parent) {
    if (!parent) return nullptr;
    // Components that make their bones as they wake get the chance to.
    const Handle<SceneObject> root = parent;
    const bool wasActive = root->ActiveSelf();
    root->SetActive(true);
    const Handle<SceneObject> bone = FindNamed(*root, name, false);
    root->SetActive(wasActive);
    return bone.Get();
}

void Util::BindBone(SceneObject* node, std::string_view boneName, SceneObject* targetRoot, Vec3 pos) {
    const SceneObject* bone = GetBone(boneName, targetRoot);
    if (!bone || !node) return;
    Transform& placement = node->GetTransform();
    SetParent(placement, &bone->GetTransform(), true, false);
    placement.SetLocalPosition(pos);
    placement.SetRotation(bone->GetTransform().Rotation());
}

void Util::SetParent(Transform& tra, Transform* parent, bool ogPos, bool ogScale) {
    tra.SetParent(parent);
    if (!ogPos) tra.SetLocalPosition(Vec3(0));
    if (!ogScale) tra.SetLocalScale(Vec3(1));
}

SceneObject& Util::Clone(const SceneObject& obj) {
    SceneObject& copy = SceneObject::Instantiate(obj, obj.GetTransform().Parent());
    copy.GetTransform().SetLocalPosition(Vec3(0));
    copy.GetTransform().SetLocalScale(Vec3(1));
    return copy;
}

void Util::ClearChild(Transform* go) {
    for (Transform* child : ChildrenLastFirst(go)) {
        if (child->IsAlive()) DestroyObj(child->GetObject());
    }
}

void Util::ClearChildEx(Transform* go, std::string_view exclude) {
    for (Transform* child : ChildrenLastFirst(go)) {
        if (child->Name() != exclude) child->GetObject().Destroy();
    }
}

void Util::DestroyObj(SceneObject& obj) {
    obj.SetActive(false);
    obj.Destroy();
}

void Util::ForceRebuildGameObject(SceneObject& go) {
    go.SetActive(false);
    go.SetActive(true);
}

}  // namespace GameHost
