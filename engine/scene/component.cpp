/*
 * Moves components through their life and keeps the register of their classes. SetEnabled and
 * WindDown change a flag and leave it to Reconcile to compare the flags with `running_` and call
 * the hooks that are due. Routines belong to the component that started them and are stopped when
 * it winds down. Classes enter the register through the static initializers that ENGINE_COMPONENT
 * defines.
 */
#include "engine/scene/component.h"

#include <map>
#include <typeindex>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// `byType` points into the entries of `byName`, which works because a map's entries do not move
// when others are added.
struct Classes {
    std::map<std::string_view, ComponentClass> byName;
    std::map<std::type_index, const ComponentClass*> byType;
};

Classes& AllClasses() {
    // Made on first use, since static initializers in different source files run in no set order
    // and any may register first.
    static Classes classes;
    return classes;
}

// Takes the function by value, because the coroutine outlives the call that made it.
Routine CallLater(double seconds, Callback<void()> function) {
    co_await Seconds(seconds);
    function();
}

}  // namespace

ENGINE_COMPONENT(Component);

const std::string& Component::Name() const { return object_->name; }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Reconcile();
}

Ref<RoutineRun> Component::StartRoutine(Routine routine) {
    Ref<RoutineRun> run = routine.Run();
    if (!IsAlive()) {
        run->Stop();
        return run;
    }
    if (!routines_) routines_ = std::make_unique<std::vector<Ref<RoutineRun>>>();
    // Finished runs are swept out just when the list is full: with room for 4 and 3 finished, one
    // is left and the new run fits without growth.
    if (routines_->size() == routines_->capacity()) {
        std::erase_if(*routines_, [](const Ref<RoutineRun>& old) { return old->IsFinished(); });
    }
    // Listed before it starts, because its first step runs at once and may already stop all
    // routines.
    routines_->push_back(run);
    run->Start();
    return run;
}

void Component::StopAllRoutines() {
    if (!routines_) return;
    // The list is emptied first, so a Stop that leads to a new routine does not disturb the loop.
    for (const Ref<RoutineRun>& run : std::exchange(*routines_, {})) run->Stop();
}

Ref<RoutineRun> Component::CallAfter(double seconds, Callback<void()> function) {
    return StartRoutine(CallLater(seconds, std::move(function)));
}

void Component::Destroy(double delay) {
    if (this == transform_) throw Error("a Transform goes only with its object");
    World::Get().DestroyLater(*this, delay);
}

void Component::DestroyNow() {
    if (this == transform_) throw Error("a Transform goes only with its object");
    if (ending_) return;
    WindDown();
    // Stays in the object's list until now, so siblings can still find it during OnDestroy.
    std::erase(object_->components_, this);
    if (std::exchange(watching_, false)) --transform_->watchers_;
    Retire();
}

void Component::WatchTransform() {
    if (!std::exchange(watching_, true)) ++transform_->watchers_;
}

Component* Component::FindSibling(const ObjectType& type, bool required) const {
    return required ? &object_->Require(type) : object_->GetComponent(type);
}

void Component::Reconcile() {
    if (!awake_ && !ending_ && object_->IsActiveInHierarchy()) {
        awake_ = true;
        Call(&Component::Awake);
    }
    // Worked out after Awake, which may itself have disabled the component, deactivated its object
    // or destroyed it.
    const bool run = awake_ && enabled_ && !ending_ && object_->IsActiveInHierarchy();
    if (run == running_) return;
    // Set before the hook runs, so that an OnEnable that disables its component gets a matching
    // OnDisable.
    running_ = run;
    if (run) World::Get().Enlist(*this);
    Call(run ? &Component::OnEnable : &Component::OnDisable);
}

void Component::WindDown() {
    // With `ending_` set, Reconcile can no longer wake or enable the component, and disables it if
    // it is running.
    if (std::exchange(ending_, true)) return;
    Reconcile();
    if (awake_) Call(&Component::OnDestroy);
    StopAllRoutines();
}

void Component::Call(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        LogError("{} of \"{}\": {}", TypeName(typeid(*this)), object_->Path(), error.what());
    }
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
    // "Game.Door" is looked up as "Door". Without a dot, `npos + 1` is 0 and the whole name is
    // used.
    auto found = AllClasses().byName.find(name.substr(name.rfind('.') + 1));
    return found == AllClasses().byName.end() ? nullptr : &found->second;
}

const ComponentClass& ComponentClass::Named(std::string_view name) {
    const ComponentClass* found = Find(name);
    if (!found) throw Error("there is no component class \"{}\"", name);
    return *found;
}

const ComponentClass& ComponentClass::Get(const std::type_info& id) {
    auto found = AllClasses().byType.find(id);
    if (found == AllClasses().byType.end()) throw Error("{} lacks its ENGINE_COMPONENT line", TypeName(id));
    return *found->second;
}

std::vector<const ComponentClass*> ComponentClass::All() {
    std::vector<const ComponentClass*> all;
    for (const auto& [name, componentClass] : AllClasses().byName) all.push_back(&componentClass);
    return all;
}

bool ComponentClass::Register(const ComponentClass& componentClass) {
    auto [entry, added] = AllClasses().byName.emplace(componentClass.name, componentClass);
    if (!added) throw Error("two component classes are named {}", componentClass.name);
    // Points to the stored entry, since the argument may be a temporary, as it is in
    // ENGINE_COMPONENT.
    AllClasses().byType.emplace(componentClass.type.id, &entry->second);
    return true;
}

}  // namespace engine
