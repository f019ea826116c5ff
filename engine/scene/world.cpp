/*
 * Runs the life of scenes and the per-frame steps of components. `lists_` holds one list of
 * handles per step: `Enlist` puts a component on those it wants, `StartNewComponents` moves it
 * from the start list to the others, and `Run` calls a list and then prunes it. A component's
 * `listed_` flags mirror these lists, so both must change together. Destruction goes through
 * `DestroyRoots` at once, or through `doomed_`, which `DestroyDue` empties as times come due.
 */
#include "engine/scene/world.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

// Steps that make more work of their own kind get so many rounds in one frame, and the rest in the next.
constexpr int kMaxRounds = 16;

}  // namespace

// Of several scenes with the same name, the one loaded first is found.
Scene* World::FindScene(std::string_view name) const {
    auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](Scene* scene) { return scene->Name() == name; });
    return found == scenes_.end() ? nullptr : *found;
}

std::vector<Transform*> World::Roots() const {
    std::vector<Transform*> roots;
    for (const Scene* scene : scenes_) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
    roots.insert(roots.end(), kept_.roots_.begin(), kept_.roots_.end());
    return roots;
}

Scene& World::AddScene(std::string name) { return *scenes_.emplace_back(new Scene(std::move(name))); }

void World::UnloadScene(Scene& scene) {
    // Taken off the list first, so that what an `OnDestroy` creates goes elsewhere.
    if (std::erase(scenes_, &scene) == 0) return;
    DestroyRoots(scene);
    // What is left is in the middle of its destruction, further up the stack, or was moved here meanwhile.
    for (Transform* root : std::vector(scene.roots_)) {
        // These change only the links, so the object joins the kept ones without hearing of it.
        // The loop walks a copy, because `Unlink` changes `roots_`.
        root->Unlink();
        root->Link(nullptr, &kept_);
    }
    scene.Retire();
}

void World::Clear() {
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    // With no scene loaded, what an `OnDestroy` creates lands among the kept objects, so one pass
    // may not empty them.
    for (int round = 0; round < kMaxRounds; ++round) DestroyRoots(kept_);
    DestroyRoots(templates_);
}

void World::DestroyRoots(Scene& scene) {
    const std::vector<Transform*> roots = scene.roots_;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        // An earlier destruction in this loop may have moved this root to another scene, which
        // then keeps it.
        if ((*root)->scene_ == &scene) (*root)->GetObject().DestroyNow();
    }
}

void World::DestroyLater(Object& objectOrComponent, double delay) {
    // At time 2 a delay of 0.5 gives 2.499999, so rounding in the sum cannot put the object off by
    // a frame.
    doomed_.push_back({&objectOrComponent, Time::time + delay - 1e-6});
}

void World::StartNewComponents() {
    std::vector<Handle<Component>>& pending = lists_[Component::kStart];
    for (int round = 0; round < kMaxRounds && !pending.empty(); ++round) {
        // The list is emptied first, so components that a `Start` creates gather in it for the
        // next round.
        for (const Handle<Component>& handle : std::exchange(pending, {})) {
            Component* component = handle.Get();
            if (!component) continue;
            component->listed_[Component::kStart] = false;
            if (!component->running_) continue;
            // Must come before `Enlist`, which otherwise stops at the start list again.
            component->wanted_[Component::kStart] = false;
            Enlist(*component);
            component->Call(&Component::Start);
        }
    }
}

void World::DestroyDue() {
    bool any = !doomed_.empty();
    // Only a destruction earns another round. Objects put back because they are not yet due do
    // not, or they would use up all the rounds.
    for (int round = 0; round < kMaxRounds && std::exchange(any, false); ++round) {
        for (Doomed& doomed : std::exchange(doomed_, {})) {
            Object* object = doomed.object.Get();
            if (!object) continue;
            if (doomed.time > Time::time) {
                doomed_.push_back(std::move(doomed));
                continue;
            }
            any = true;
            if (auto* component = dynamic_cast<Component*>(object)) {
                component->DestroyNow();
            } else {
                static_cast<SceneObject*>(object)->DestroyNow();
            }
        }
    }
}

void World::Enlist(Component& component) {
    if (&component == component.transform_) return;
    // The other steps wait for `Start`.
    const int end = component.wanted_[Component::kStart] ? Component::kStart + 1 : int(Component::kStepCount);
    for (int step = 0; step < end; ++step) {
        // The flag keeps a component from being listed, and so called, twice per step.
        if (component.wanted_[step] && !std::exchange(component.listed_[step], true)) {
            lists_[step].emplace_back(&component);
        }
    }
}

void World::Run(Component::Step step, void (Component::*call)()) {
    std::vector<Handle<Component>>& list = lists_[step];
    // The count is fixed beforehand, so components enlisted by these calls wait for the next run.
    // An index survives the list's growth, as an iterator would not.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i].Get(); component && component->running_) component->Call(call);
    }
    // Clears `listed_` for each living component that it drops, so that `Enlist` can add it again
    // later.
    std::erase_if(list, [step](const Handle<Component>& handle) {
        Component* component = handle.Get();
        return !component || !(component->listed_[step] = component->running_ && component->wanted_[step]);
    });
}

}  // namespace engine
