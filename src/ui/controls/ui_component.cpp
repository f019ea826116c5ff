/*
 * Lets callers reach a panel's listed objects and their components by string or number. Awake
 * builds the name map, and the lookups by name go through GetGameObject, which logs a miss and
 * returns null. SetActiveByIndex and GetComponents read the list itself and do not need the map.
 */
#include "src/ui/controls/ui_component.h"

namespace GameHost {
namespace {

engine::Component* ComponentOf(const engine::SceneObject* object, const std::string& className) {
    // An unknown class name gives null, just as a missing component does, and neither is logged.
    const engine::ComponentClass* componentClass = engine::ComponentClass::Find(className);
    return object && componentClass ? object->GetComponent(componentClass->type) : nullptr;
}

}  // namespace

ENGINE_COMPONENT(UIComponent);

void UIComponent::Awake() {
    for (const auto& object : opearateObjs) {
        // emplace keeps the first object of a name; later ones are logged and cannot be reached by
        // that name.
        if (object && !objDic.emplace(object->name, object).second)
            engine::LogError("列表内包含名字为:{0}的同名的对象！", object->name);
    }
}

engine::SceneObject* UIComponent::GetGameObject(const std::string& objName) const {
    auto found = objDic.find(objName);
    if (found != objDic.end()) return found->second.Get();
    engine::LogError("列表内不存在名字为:{0}的对象！", objName);
    return nullptr;
}

engine::Component* UIComponent::GetComponent(const std::string& objName, const std::string& componentName) const {
    return ComponentOf(GetGameObject(objName), componentName);
}

std::vector<engine::Handle<engine::Component>> UIComponent::GetComponents(const std::string& componentName) const {
    std::vector<engine::Handle<engine::Component>> components;
    // Nulls are kept so that each result has the same index as its object in the list.
    for (const auto& object : opearateObjs) components.emplace_back(ComponentOf(object.Get(), componentName));
    return components;
}

void UIComponent::SetActive(const std::string& objName, bool active) const {
    if (engine::SceneObject* object = GetGameObject(objName)) object->SetActive(active);
}

void UIComponent::SetActiveByIndex(bool isToggle, int index) const {
    // The cast turns a negative index into a huge one, so -1 fails this test too.
    if (size_t(index) >= opearateObjs.size()) return engine::LogError("无效的序号{0}！", index);
    if (engine::SceneObject* object = opearateObjs[size_t(index)].Get()) object->SetActive(isToggle);
}

}  // namespace GameHost
