#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A named thing in a scene, made of components. The world owns it until it, an ancestor or its scene is destroyed.
class SceneObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    /// An empty, active object below `parent`, or a root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// A copy of `original` with all below it, under the same name. Stored fields are copied, and those that refer to
    /// something inside the original refer to its copy. Below a parent it has the original's local placement, and as a
    /// root its world placement.
    static SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    /// The first active object with that name or path, which may begin at any depth, or at a root if it begins with
    /// "/".
    static SceneObject* Find(std::string_view path);
    static SceneObject* FindWithTag(std::string_view tag);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    int Layer() const { return layer_; }
    /// Throws `Error` outside 0 to 31.
    void SetLayer(int layer);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const;
    /// Whether it is part of a template: in no loaded scene, never active, there to be copied.
    bool IsTemplate() const;
    /// The names from its root down, joined with "/".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Its `Awake` and `OnEnable` have run when this returns, if the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentClass::Get(typeid(T))));
    }
    Component& AddComponent(const ComponentClass& componentClass);

    // Below, `T` is a component class or an interface. Lists are copies, in depth-first order, this object first.

    template <class T>
    T* GetComponent() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }
    /// Throws an `Error` that names object and class.
    template <class T>
    T& Require() const {
        return dynamic_cast<T&>(Require(ObjectType::Of<T>()));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](SceneObject& object) {
            object.Collect(found);
            return false;
        });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
        return found;
    }
    /// On this object or the nearest above it, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* at = transform_; at; at = at->Parent()) {
            if (T* found = at->GetObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Calls `deliver(T&)` for each active and enabled `T`, logging what it throws. Returns whether there was one.
    template <class T, class Deliver>
    bool Send(Deliver&& deliver) const {
        bool any = false;
        for (Component* component : Components()) {
            T* receiver = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr;
            if (receiver) Guarded(std::string(name), [&] { deliver(*receiver); });
            any = any || receiver;
        }
        return any;
    }

    Component* GetComponent(const ObjectType& type) const;
    Component& Require(const ObjectType& type) const;
    std::vector<Component*> Components() const { return components_; }

    /// Visits this object and those below it until `visit` returns true, and returns that one. Without
    /// `includeInactive` it does not enter children that are switched off. `visit` must not change the hierarchy.
    SceneObject* Walk(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const;

    /// Lets its root survive scene changes.
    void KeepAcrossScenes();

    /// At the end of the frame, or of the one in which `delay` has passed; until then it is as it was.
    void Destroy(double delay = 0);
    void DestroyNow();

private:
    friend class Blueprint;
    friend class Component;
    friend class Transform;

    /// Linked in, but not active until `RefreshActive`.
    SceneObject(std::string name, Transform* parent, Scene* scene);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
    }
    /// Makes a component and calls none of its steps; gives the present one of a class that is one per object.
    Component& Attach(const ComponentClass& componentClass);
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& changed);

    Transform* transform_;
    std::vector<Component*> components_;
    int layer_ = 0;
    bool activeSelf_ = true, activeInHierarchy_ = false, ending_ = false;
};

}  // namespace engine
