#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Root objects that are loaded and unloaded together. The world owns it.
class Scene final : public Object {
public:
    const std::string& Name() const { return name_; }
    const std::vector<Transform*>& Roots() const { return roots_; }

private:
    friend class Transform;
    friend class World;

    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<Transform*> roots_;
};

/// Owns every scene and object, and calls the components' per-frame steps.
class World : public Service<World> {
public:
    World() = default;
    ~World() { Clear(); }

    /// The loaded scenes, in the order of loading.
    const std::vector<Scene*>& Scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    /// Where new objects go: the first loaded scene, or the kept objects when there is none.
    Scene& ActiveScene() { return scenes_.empty() ? kept_ : *scenes_.front(); }
    Scene& Kept() { return kept_; }
    Scene& Templates() { return templates_; }
    /// Of the loaded scenes, and then the kept objects.
    std::vector<Transform*> Roots() const;

    Scene& AddScene(std::string name);
    /// Destroys its objects at once.
    void UnloadScene(Scene& scene);
    /// Destroys every object.
    void Clear();

    void DestroyLater(Object& objectOrComponent, double delay);

    // The steps of the frame. Components take part in the order in which they were started.
    void StartNewComponents();
    void FixedUpdate() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
    void Update() { Run(Component::kUpdate, &Component::Update); }
    void LateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    void DestroyDue();

private:
    friend class Component;

    struct Doomed {
        Handle<Object> object;
        double time;
    };

    void Enlist(Component& component);
    void Run(Component::Step step, void (Component::*call)());
    static void DestroyRoots(Scene& scene);

    std::vector<Scene*> scenes_;
    Scene kept_{"Kept"};
    Scene templates_{"Templates"};
    std::vector<Handle<Component>> lists_[Component::kStepCount];
    std::vector<Doomed> doomed_;
};

}  // namespace engine
