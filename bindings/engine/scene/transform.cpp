#include "engine/scene/transform.h"

#include "bindings/bindings.h"

using namespace engine;

BINDINGS(lua) {
    lua.Class<Transform, Component>("Transform")
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("lossyScale", &Transform::LossyScale)
        .Property("forward", &Transform::Forward)
        .Property("parent", &Transform::Parent, [](Transform& self, Transform* parent) { self.SetParent(parent); })
        .Property("childCount", &Transform::ChildCount)
        .Method("SetParent", &Transform::SetParent, {"parent", {"keepWorld", true}})
        .Method("GetChild", &Transform::GetChild, {"index"})
        .Method("Find", &Transform::Find, {"path"})
        .Method("GetSiblingIndex", &Transform::SiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex, {"index"})
        .Method("LookAt", &Transform::LookAt, {"point"})
        .Method("TransformPoint", &Transform::TransformPoint, {"point"})
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint, {"point"});
}
