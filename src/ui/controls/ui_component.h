#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace GameHost {

/// A panel's list of objects, reached by name or by index. A name or index that is not there is logged as an error.
class UIComponent final : public engine::Component {
public:
    /// The names are read once, when the component is created.
    std::vector<engine::Handle<engine::SceneObject>> opearateObjs;

    void Describe(engine::Fields& fields) override { fields("opearateObjs", opearateObjs); }

    engine::SceneObject* GetGameObject(const std::string& objName) const;
    engine::Component* GetComponent(const std::string& objName, const std::string& componentName) const;
    /// One for each entry; null where there is none.
    std::vector<engine::Handle<engine::Component>> GetComponents(const std::string& componentName) const;
    void SetActive(const std::string& objName, bool active) const;
    /// Counted from 0.
    void SetActiveByIndex(bool isToggle, int index) const;

private:
    void Awake() override;

    std::map<std::string, engine::Handle<engine::SceneObject>> objDic;
};

}  // namespace GameHost
