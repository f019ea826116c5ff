#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
class Transform;
struct ComponentClass;

/// A part of a scene object, which owns it. Made only by `SceneObject::AddComponent` or from a template, and only after
/// `ENGINE_COMPONENT` has named its class. Its constructor and destructor must not reach for its object.
///
/// What one of the steps below throws is logged, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const { return *transform_; }
    /// Its object's.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// The first `T` on the same object, or null.
    template <class T>
    T* GetComponent() const {
        return dynamic_cast<T*>(FindSibling(ObjectType::Of<T>(), false));
    }
    /// Like `GetComponent`, but throws an `Error` that names object and class.
    template <class T>
    Handle<T> Require() const {
        return dynamic_cast<T*>(FindSibling(ObjectType::Of<T>(), true));
    }

    /// Whether it is a `type`, from what its class has learnt, without a cast after the first time.
    bool IsA(const ObjectType& type);

    /// Runs the first step at once. The routine goes on while the component is disabled or inactive, and ends with it.
    Ref<RoutineRun> StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `function` once, after so much game time.
    Ref<RoutineRun> CallAfter(double seconds, Callback<void()> function);

    /// At the end of the frame, or of the one in which `delay` has passed.
    void Destroy(double delay = 0);
    void DestroyNow();

    /// Lists the fields that templates set and that copies take over. An override calls its base's first.
    virtual void Describe(Fields&) {}

protected:
    /// When it is put on an object, active or not, a template too: the place to add the components it needs.
    virtual void OnAttached() {}
    /// After the stored fields of a whole template or copy are set, active or not, before any `Awake`.
    virtual void OnFieldsLoaded() {}
    /// Once, when its object is first active, even while the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after `Awake`. Its object and its handles are still good.
    virtual void OnDestroy() {}

    /// Its object, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// Its object has gained or lost a child, or their order has changed.
    virtual void OnChildrenChanged() {}
    /// From `WatchTransform` on: its object has moved. A move of an ancestor is told once, and again only after the
    /// world matrix has been read. This must only take note: no scripts, and no change to the hierarchy.
    virtual void OnTransformChanged() {}
    void WatchTransform();

    /// Whether adding a second of its class to an object gives the first instead.
    virtual bool IsOnePerObject() const { return false; }

private:
    friend class Blueprint;
    friend class SceneObject;
    friend class Transform;
    friend class World;

    enum Step : uint8_t { kStart, kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

    // Override these for per-frame work. The base versions take the component off the step's list, which is how an idle
    // one costs nothing; they are private so that no override calls them.
    virtual void Start() {}
    virtual void FixedUpdate() { wanted_[kFixedUpdate] = false; }
    virtual void Update() { wanted_[kUpdate] = false; }
    virtual void LateUpdate() { wanted_[kLateUpdate] = false; }

    Component* FindSibling(const ObjectType& type, bool required) const;
    /// Makes whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
    void Reconcile();
    /// `OnDisable` and `OnDestroy`, once.
    void WindDown();
    void Call(void (Component::*step)());

    SceneObject* object_ = nullptr;
    Transform* transform_ = nullptr;
    const ComponentClass* class_ = nullptr;  ///< Set as it is attached.
    /// Made with the first routine, since few components have any.
    std::unique_ptr<std::vector<Ref<RoutineRun>>> routines_;
    bool enabled_ = true, awake_ = false, running_ = false, ending_ = false;
    bool watching_ = false;  ///< See `WatchTransform`.
    bool wanted_[kStepCount] = {true, true, true, true};
    bool listed_[kStepCount] = {};
};

/// A component class as templates and scripts name it.
struct ComponentClass {
    template <class T>
    static ComponentClass Of(std::string_view name) {
        if constexpr (std::is_default_constructible_v<T>) {
            return {name, ObjectType::Of<T>(), []() -> Component* { return new T; }};
        } else {
            return {name, ObjectType::Of<T>(), nullptr};
        }
    }

    /// A namespace before the name is passed over. Null when there is none.
    static const ComponentClass* Find(std::string_view name);
    /// These throw `Error` when there is none.
    static const ComponentClass& Named(std::string_view name);
    static const ComponentClass& Get(const std::type_info& id);
    /// Every one, by name.
    static std::vector<const ComponentClass*> All();

    static bool Register(const ComponentClass& componentClass);

    std::string_view name;
    const ObjectType& type;
    Component* (*create)();  ///< Null for an abstract class, which can only be searched for.
    /// By `ObjectType::index`: 0 while not known, 1 if a component of this class is no such type, 2 if it is one.
    mutable std::vector<uint8_t> kinds = {};
};

inline bool Component::IsA(const ObjectType& type) {
    if (!class_) return type.matches(this);
    std::vector<uint8_t>& kinds = class_->kinds;
    if (size_t(type.index) >= kinds.size()) kinds.resize(size_t(type.index) + 1);
    uint8_t& known = kinds[size_t(type.index)];
    if (!known) known = type.matches(this) ? 2 : 1;
    return known == 2;
}

/// Gives a component class a single instance: `T::Instance`, null until the component sets it and after its end.
template <class T>
struct SingleInstance {
    static inline Handle<T> Instance;
    static T* GetInstance() { return Instance.Get(); }
};

}  // namespace engine

/// Names a component class, in its source file and its own namespace.
#define ENGINE_COMPONENT(Class)                             \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::engine::ComponentClass::Register(::engine::ComponentClass::Of<Class>(#Class))
