/*
 * Finds, switches and destroys the objects of a scene, each a node in the tree of Transforms with
 * a list of components. New objects and copies are built through a Blueprint, and lookups start at
 * the roots of the World. Whether an object is active is cached in `activeInHierarchy_`;
 * switching, reparenting and destruction bring it up to date through RefreshActive, which
 * reconciles components only once the flags are set. Destroy leaves the work to the World for
 * later, while DestroyNow takes the whole subtree apart in a fixed order.
 */
#include "engine/scene/scene_object.h"

#include <memory>

#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

SceneObject* FindActive(bool rootsOnly, const std::function<SceneObject*(SceneObject&)>& match) {
    SceneObject* found = nullptr;
    const auto visit = [&](SceneObject& object) {
        found = match(object);
        // `match` may return an object below the visited one, and Walk visits its starting object
        // even when that is inactive, so the result itself is tested. An inactive match does not
        // end the search.
        if (found && !found->IsActiveInHierarchy()) found = nullptr;
        return found != nullptr;
    };
    for (Transform* root : World::Get().Roots()) {
        SceneObject& object = root->GetObject();
        if (rootsOnly ? visit(object) : object.Walk(false, visit) != nullptr) break;
    }
    return found;
}

}  // namespace

// The Transform does not come from Attach, so its back references are set by hand here.
// `transform_` must stay declared before `components_`, whose initializer reads it.
SceneObject::SceneObject(std::string objectName, Transform* parent, Scene* scene)
    : name(std::move(objectName)), transform_(new Transform), components_{transform_} {
    static const ComponentClass& transformClass = ComponentClass::Get(typeid(Transform));
    transform_->object_ = this;
    transform_->transform_ = transform_;
    transform_->class_ = &transformClass;
    transform_->Link(parent, scene);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    Blueprint blueprint;
    blueprint.name = std::move(name);
    return blueprint.Build(parent);
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, Transform* parent) {
    if (!original.IsAlive()) throw Error("the SceneObject was destroyed");
    Blueprint blueprint = Blueprint::Of(original);
    if (const Transform& transform = original.GetTransform(); !parent && transform.Parent()) {
        blueprint.position = transform.Position();
        blueprint.rotation = transform.Rotation();
    }
    return blueprint.Build(parent);
}

// "/Map/Door" looks only at roots named "Map" and gives "Door" to Transform::Find. For plain
// "Door" the rest is empty, and Transform::Find then returns the matching object's own transform.
SceneObject* SceneObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    return FindActive(fromRoot, [&](SceneObject& object) -> SceneObject* {
        Transform* found = object.name == path.substr(0, slash) ? object.transform_->Find(rest) : nullptr;
        return found ? &found->GetObject() : nullptr;
    });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FindActive(false, [&](SceneObject& object) { return object.tag == tag ? &object : nullptr; });
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("layer {} is not between 0 and {}", layer, kLayerCount - 1);
    layer_ = layer;
}

Scene& SceneObject::GetScene() const {
    // Only a root holds a scene pointer, so the climb is needed. After Unlink the root has none
    // either, which makes this throw for the whole detached subtree.
    const Transform* root = transform_;
    while (root->parent_) root = root->parent_;
    if (!root->scene_) throw Error("the SceneObject was destroyed");
    return *root->scene_;
}

bool SceneObject::IsTemplate() const { return IsAlive() && &GetScene() == &World::Get().Templates(); }

std::string SceneObject::Path() const {
    return transform_->parent_ ? transform_->parent_->GetObject().Path() + '/' + name : name;
}

void SceneObject::SetActive(bool active) {
    // Scripts set it every frame; the hierarchy's flags follow only a change.
    if (std::exchange(activeSelf_, active) == active) return;
    RefreshActive();
}

Component& SceneObject::AddComponent(const ComponentClass& componentClass) {
    if (ending_) throw Error("the SceneObject was destroyed");
    // Attach may return a component that was already there. The count tells the two cases apart,
    // so that OnAttached does not run again for an old one.
    const size_t count = components_.size();
    Component& component = Attach(componentClass);
    if (components_.size() > count) {
        component.Call(&Component::OnAttached);
        component.Reconcile();
    }
    return component;
}

Component* SceneObject::GetComponent(const ObjectType& type) const {
    for (Component* component : components_) {
        if (component->IsA(type)) return component;
    }
    return nullptr;
}

Component& SceneObject::Require(const ObjectType& type) const {
    Component* component = GetComponent(type);
    if (!component) throw Error("\"{}\" has no {}", Path(), TypeName(type.id));
    return *component;
}

SceneObject* SceneObject::Walk(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const {
    auto* self = const_cast<SceneObject*>(this);
    if (visit(*self)) return self;
    for (Transform* child : transform_->children_) {
        // Tests the child's own switch, not the hierarchy's flag, so a walk that starts below an
        // inactive parent still enters children that are switched on.
        if (!includeInactive && !child->GetObject().activeSelf_) continue;
        if (SceneObject* found = child->GetObject().Walk(includeInactive, visit)) return found;
    }
    return nullptr;
}

void SceneObject::KeepAcrossScenes() {
    if (ending_ || IsTemplate() || &GetScene() == &World::Get().Kept()) return;
    // The scene belongs to the root, so the whole tree moves, not just this object.
    Transform* root = transform_;
    while (root->parent_) root = root->parent_;
    root->Unlink();
    root->Link(nullptr, &World::Get().Kept());
}

void SceneObject::Destroy(double delay) {
    if (IsTemplate()) throw Error("\"{}\" is a template; it goes with its bundle", Path());
    World::Get().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    // The mark is set on the whole subtree before any component is called, so a nested call for
    // one of these objects returns here.
    if (ending_) return;
    std::vector<SceneObject*> objects;
    Walk(true, [&](SceneObject& object) {
        object.ending_ = true;
        objects.push_back(&object);
        return false;
    });

    // With `ending_` set, MarkActive yields false for the subtree, and components see the
    // deactivation while the objects are still linked. WindDown follows for active and inactive
    // objects alike.
    RefreshActive();
    for (SceneObject* object : objects) {
        for (Component* component : object->Components()) component->WindDown();
    }

    Transform* parent = transform_->parent_;
    // Only the top is unlinked; those below stay linked to it. The parent is read first because
    // Unlink clears it, and is told last, when its list no longer holds this child.
    transform_->Unlink();
    for (SceneObject* object : objects) {
        for (Component* component : object->components_) {
            component->StopAllRoutines();
            component->Retire();
        }
        object->Retire();
    }
    if (parent) parent->Tell(&Component::OnChildrenChanged, false);
}

Component& SceneObject::Attach(const ComponentClass& componentClass) {
    if (!componentClass.create) throw Error("a {} cannot be added to an object", componentClass.name);
    std::unique_ptr<Component> component(componentClass.create());
    // The class is asked through an instance, so one is made first; if another is already present,
    // the unique_ptr deletes the new one.
    if (component->IsOnePerObject()) {
        if (Component* present = GetComponent(componentClass.type)) return *present;
    }
    component->object_ = this;
    component->transform_ = transform_;
    component->class_ = &componentClass;
    return *components_.emplace_back(component.release());
}

void SceneObject::RefreshActive() {
    if (!IsAlive()) return;
    // All flags first, so that each component finds the whole hierarchy as it will be.
    std::vector<Component*> changed;
    // A root has no parent flag to inherit, so it starts from true, or from false in a template.
    MarkActive(transform_->parent_ ? transform_->parent_->GetObject().activeInHierarchy_ : !IsTemplate(), changed);
    for (Component* component : changed) component->Reconcile();
}

void SceneObject::MarkActive(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && activeSelf_ && !ending_;
    // An unchanged flag ends the descent, because the flags below depend on it and on their own
    // switches. Switching off a child of an inactive parent therefore collects no components.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    changed.insert(changed.end(), components_.begin(), components_.end());
    for (Transform* child : transform_->children_) child->GetObject().MarkActive(active, changed);
}

}  // namespace engine
