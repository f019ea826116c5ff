#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace GameHost {

/// The older start-up component. It works only in a scene that carries it, and is not bound for scripts.
class GameController final : public engine::Component, public engine::SingleInstance<GameController> {
public:
    engine::Handle<engine::Transform> panelRoot;  ///< The update panel is looked up below it.
    engine::Handle<engine::Transform> gameRoot;
    engine::Handle<engine::Component> standaloneInputModule;  ///< Destroyed on a handset.

    bool Initialized = false;
    bool UpdateResourcePanelLoaded = false;
    engine::Handle<engine::SceneObject> UpdateResourcePanel;

    static void SetShowQuality(bool show);
    /// Null when there is no such class.
    static const engine::ObjectType* GetType(std::string_view TypeName);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { logHook_.reset(); }
    void LoadUpdatePanel();

    std::optional<engine::LogListener> logHook_;
};

}  // namespace GameHost
