/*
 * Registers scene objects and the Component base class, through which scripts create, find, copy
 * and destroy what is in a scene. Component classes are named by the script and arrive as a
 * ClassName, which ComponentClass::Named turns into an engine class before anything is searched or
 * added. The two helpers do the searching, and a component's own GetComponent goes through the
 * first of them on the object that owns it. Destruction is deferred, so an object stays usable for
 * the rest of the frame in which it is destroyed.
 */
#include "engine/scene/scene_object.h"

#include "bindings/bindings.h"

using namespace engine;

namespace {

// Shared by the GetComponent methods of SceneObject and Component, so that both treat names and
// derived classes alike.
Component* GetComponent(SceneObject& object, const ClassName& className) {
    // The name is resolved before the search, which keeps two outcomes apart: an unknown class is
    // an error, while a known class that the object lacks gives nil. The search goes by type and
    // accepts derived classes, so "Renderer" finds a SpriteRenderer.
    return object.GetComponent(ComponentClass::Named(className.name).type);
}

// Searches in two steps: walk to the first object that has such a component, then fetch the
// component from it.
Component* GetComponentInChildren(SceneObject& object, const ClassName& className, bool includeInactive) {
    // Resolved once, ahead of the walk, so that an unknown name fails straight away and the lookup
    // is not repeated for each object visited.
    const ObjectType& type = ComponentClass::Named(className.name).type;
    // The component pointer returned by the callback serves as the yes or no: a non-null one marks
    // the object as the holder. Say the start object has no match, its first child is switched off
    // and has one, and its second child is active and has one: the second child is found by
    // default, the first with `includeInactive`.
    SceneObject* holder = object.Walk(includeInactive, [&](SceneObject& each) { return each.GetComponent(type); });
    // Walk gives back the object and not the component, so the component is looked up again on it.
    // A null holder means that nothing matched, and the script gets nil.
    return holder ? holder->GetComponent(type) : nullptr;
}

}  // namespace

// Create and AddComponent return references, and the lambdas take their address, so a script
// receives the very object that lives in the scene and not a copy of it.
BINDINGS(lua) {
    // Destroy is registered twice under one name, for an object and for a component, told apart by
    // the type of the first argument. Both lambdas take a pointer, so nil gets through to the null
    // test and is ignored; the `void()` branch is there because both sides of the conditional must
    // have type void. Even with a delay of 0 the object can still be found and used until the
    // frame ends, so a script that must not meet it again should switch it off as well.
    lua.Class<SceneObject>(
           "SceneObject",
           "A named thing in a scene, made of components; every one has a `transform`. It lives until "
           "it, an ancestor or its scene is destroyed, and a destroyed one raises an error when used: test it "
           "with `IsNull(object)`, since `object == nil` stays false.")
        .Factory([](std::string name) { return &SceneObject::Create(std::move(name)); }, {{"name", "SceneObject"}},
                 "`SceneObject(name)` makes an empty, active object at the root of the active scene.")
        .Function("Find", &SceneObject::Find, {"path"},
                  "The first active object with that name, or path of names joined with \"/\" (which may begin at any "
                  "depth, or at a root if it begins with \"/\"); nil when there is none.")
        .Function("FindWithTag", &SceneObject::FindWithTag, {"tag"},
                  "The first active object whose `tag` is `tag`, in depth-first order from the roots; nil when there "
                  "is none.")
        .Function("Instantiate", &SceneObject::Instantiate, {"original", "parent"},
                  "A copy of `original` with all below it, under the same name; fields that refer to something inside "
                  "the original refer to its copy. Below `parent` it keeps the original's local placement; without one "
                  "it is a root at the original's world placement. A destroyed original is an error.")
        .Function(
            "Destroy", [](SceneObject* object, double delay) { object ? object->Destroy(delay) : void(); },
            {"object", Unlimited("delay", 0)},
            "Destroys the object and all below it at the end of the frame, or of the frame in which `delay` seconds of "
            "game time have passed; until then it is as it was. Nil does nothing; a template is an error.")
        .Function(
            "Destroy", [](Component* component, double delay) { component ? component->Destroy(delay) : void(); },
            {"component", Unlimited("delay", 0)},
            "Destroys the component alone, at the end of the frame or after `delay` seconds of game time; nil does "
            "nothing. A `Transform` goes only with its object: destroying one alone is an error.")
        .Field("name", &SceneObject::name, "Its name, as `Find` and paths match it.")
        .Field("tag", &SceneObject::tag, "A word for `FindWithTag`; \"Untagged\" by default.")
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer,
                  "Its layer, 0 to 31 (0 by default), which cameras' culling masks and raycasts select by; another "
                  "number is an error.")
        .Property("activeSelf", &SceneObject::ActiveSelf, "Whether it was last set active, whatever its ancestors are.")
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy,
                  "Whether it and all its ancestors are active, and so its components run.")
        .Property("transform", &SceneObject::GetTransform,
                  "Its place in space and in the hierarchy (a `RectTransform` in UI).")
        .Method("SetActive", &SceneObject::SetActive, {"active"},
                "Switches it on or off; its components' `OnEnable`/`OnDisable` have run when this returns. Setting the "
                "present state again does nothing.")
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes, {},
                "Moves its root out of the scene, so that it survives scene changes; a template is left as it is.")
        .Method(
            "AddComponent",
            [](SceneObject& object, ClassName type) { return &object.AddComponent(ComponentClass::Named(type.name)); },
            {"className"},
            "Adds a component of the class named (`\"Text\"`, `\"Button\"`, ...; a namespace before the name is passed "
            "over, and the class table itself will do) and returns it, after its `Awake` and `OnEnable` if the object "
            "is active. A class that is one per object gives the one already there; an unknown name, or a base class "
            "such as `Renderer` that can only be searched for, is an error.")
        .Method("GetComponent", &GetComponent, {"className"},
                "The first component of the class named (or of a class derived from it) on this object; nil when there "
                "is none. An unknown name is an error.")
        .Method("GetComponentInChildren", &GetComponentInChildren, {"className", {"includeInactive", false}},
                "Like `GetComponent`, on this object first and then below it, depth first; objects switched off are "
                "passed over unless `includeInactive`.");

    // Has no factory, since components are made by AddComponent on an object. GetComponent
    // forwards to the owning object, so a component that asks for its own class may get itself or
    // an earlier one of that class. `name` is the object's name and can be read but not set here;
    // assign `object.name` instead. `enabled` is separate from the object's active state, and a
    // component runs when both are true.
    lua.Class<Component>("Component", "A part of a scene object, which owns it; it is destroyed with its object.")
        .Property("object", &Component::GetObject, "The object it is part of.")
        .Property("transform", &Component::GetTransform, "Its object's transform.")
        .Property("name", &Component::Name, "Its object's name.")
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled,
                  "Whether it runs while its object is active; true by default. A disabled component's routines go on.")
        .Method(
            "GetComponent", [](Component& self, ClassName type) { return GetComponent(self.GetObject(), type); },
            {"className"}, "The first component of the class named on the same object; nil when there is none.");
}
