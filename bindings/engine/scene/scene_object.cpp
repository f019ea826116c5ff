#include "engine/scene/scene_object.h"

#include "bindings/bindings.h"

using namespace engine;

namespace {

Component* GetComponent(SceneObject& object, const ComponentClass& componentClass) {
    return object.GetComponent(componentClass.type);
}

Component* GetComponentInChildren(SceneObject& object, const ComponentClass& componentClass, bool includeInactive) {
    const ObjectType& type = componentClass.type;
    SceneObject* holder = object.Walk(includeInactive, [&](SceneObject& each) { return each.GetComponent(type); });
    return holder ? holder->GetComponent(type) : nullptr;
}

}  // namespace

BINDINGS(lua) {
    lua.Class<SceneObject>("SceneObject")
        .Factory([](std::string name) { return &SceneObject::Create(std::move(name)); }, {{"name", "SceneObject"}})
        .Function("Find", &SceneObject::Find, {"path"})
        .Function("FindWithTag", &SceneObject::FindWithTag, {"tag"})
        .Function("Instantiate", &SceneObject::Instantiate, {"original", "parent"})
        .Function("Destroy", [](SceneObject* object, double delay) { object ? object->Destroy(delay) : void(); },
                  {"object", Unlimited("delay", 0)})
        .Function("Destroy", [](Component* component, double delay) { component ? component->Destroy(delay) : void(); },
                  {"component", Unlimited("delay", 0)})
        .Field("name", &SceneObject::name)
        .Field("tag", &SceneObject::tag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("activeSelf", &SceneObject::ActiveSelf)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("transform", &SceneObject::GetTransform)
        .Method("SetActive", &SceneObject::SetActive, {"active"})
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
        .Method("AddComponent",
                [](SceneObject& object, const ComponentClass& type) { return &object.AddComponent(type); },
                {"className"})
        .Method("GetComponent", &GetComponent, {"className"})
        .Method("GetComponentInChildren", &GetComponentInChildren, {"className", {"includeInactive", false}});

    lua.Class<Component>("Component")
        .Property("object", &Component::GetObject)
        .Property("transform", &Component::GetTransform)
        .Property("name", &Component::Name)
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Method("GetComponent",
                [](Component& self, const ComponentClass& type) { return GetComponent(self.GetObject(), type); },
                {"className"});
}
