#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// Finding, parenting, cloning and destroying. A pointer parameter may be null.

namespace GameHost::Util {

/// By child names joined with "/", below the object and below its parent. Null when there is none.
engine::SceneObject* Child(const engine::Transform& go, std::string_view subnode);
engine::SceneObject* Peer(const engine::Transform& go, std::string_view subnode);
/// The first of that name, depth first from `root` itself, active or not.
engine::Transform* GetChild(const engine::Transform& root, std::string_view bone);
/// The same among `parent` and its active descendants.
engine::SceneObject* GetBone(std::string_view name, engine::SceneObject* parent);
void BindBone(engine::SceneObject* node, std::string_view boneName, engine::SceneObject* targetRoot, engine::Vec3 pos);

/// Without `ogPos` the local position becomes 0, and without `ogScale` the local scale 1.
void SetParent(engine::Transform& tra, engine::Transform* parent, bool ogPos, bool ogScale);
/// Under the same parent, at its origin and with scale 1.
engine::SceneObject& Clone(const engine::SceneObject& obj);

/// Hides the children at once; they go at the end of the frame.
void ClearChild(engine::Transform* go);
/// Hides nothing, and spares every child named `exclude`.
void ClearChildEx(engine::Transform* go, std::string_view exclude);
void DestroyObj(engine::SceneObject& obj);
void ForceRebuildGameObject(engine::SceneObject& go);

/// A new `T` in place of all that the object had.
template <class T>
T* Add(engine::SceneObject* go) {
    if (!go) return nullptr;
    for (T* old : go->GetComponents<T>()) old->DestroyNow();
    return &go->AddComponent<T>();
}
template <class T>
T* Add(engine::Transform* go) {
    return go ? Add<T>(&go->GetObject()) : nullptr;
}

/// The `T` of the child at that path.
template <class T>
T* Get(const engine::SceneObject* go, std::string_view subnode) {
    const engine::SceneObject* child = go ? Child(go->GetTransform(), subnode) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}
template <class T>
T* Get(const engine::Component* go, std::string_view subnode) {
    return go ? Get<T>(&go->GetObject(), subnode) : nullptr;
}

}  // namespace GameHost::Util
