/*
 * Registers Transform, which gives scripts an object's placement and its position in the
 * hierarchy. Placement can be read and set in world space or relative to the parent, and these are
 * two views of one state, so setting one changes what the other reads. The hierarchy members
 * reparent, order and look up transforms, and the point methods convert between an object's space
 * and the world's.
 */
#include "engine/scene/transform.h"

#include "bindings/bindings.h"

using namespace engine;

// The `parent` setter is a lambda because SetParent takes a second argument that a property
// assignment cannot supply. To keep the local placement instead of the world one, call SetParent
// with false.
BINDINGS(lua) {
    // Take a parent at (10, 0, 0), unrotated and at scale 1, with a child whose `localPosition` is
    // (1, 0, 0): the child's `position` is (11, 0, 0). SetParent(nil) keeps the world place, so
    // `localPosition` becomes (11, 0, 0); SetParent(nil, false) keeps the local one, so `position`
    // becomes (1, 0, 0). Angles are brought into range, so -90 reads back as 270. A bad index is
    // an error in GetChild but means the last place in SetSiblingIndex. `lossyScale` and `forward`
    // have no setter; use `localScale` and the rotation members or LookAt.
    lua.Class<Transform, Component>("Transform",
                                    "An object's place in space and in the hierarchy; every object has one for its "
                                    "whole life. Positions are in world units, angles in degrees.")
        .Property("position", &Transform::Position, &Transform::SetPosition, "Its position in the world.")
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition,
                  "Its position in its parent's space (the world's for a root).")
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale,
                  "Its scale along its own axes, relative to its parent; (1, 1, 1) by default.")
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation, "Its rotation in the world, a quaternion.")
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation,
                  "Its rotation relative to its parent, a quaternion; it is normalised when set.")
        .Property(
            "eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles,
            "Its rotation in the world as angles in degrees, each read in [0, 360); applied about z, then x, then y.")
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                  "Its rotation relative to its parent as angles in degrees, each read in [0, 360); applied about z, "
                  "then x, then y.")
        .Property("lossyScale", &Transform::LossyScale,
                  "Its overall scale in the world, as far as three numbers can give it.")
        .Property("forward", &Transform::Forward, "Its z axis in the world, a unit vector.")
        .Property(
            "parent", &Transform::Parent, [](Transform& self, Transform* parent) { self.SetParent(parent); },
            "Its parent, nil for a root. Setting it is `SetParent(parent)`, keeping the world placement.")
        .Property("childCount", &Transform::ChildCount, "How many children it has, active or not.")
        .Method("SetParent", &Transform::SetParent, {"parent", {"keepWorld", true}},
                "Makes it the last child of `parent`, or a root for nil; with `keepWorld` (the default) its world "
                "placement stays, otherwise its local one. The present parent again changes nothing. Putting it below "
                "itself, or moving a template or what is being destroyed, is an error.")
        .Method("GetChild", &Transform::GetChild, {"index"},
                "Its child at `index`, counted from 0; an index out of range is an error.")
        .Method("Find", &Transform::Find, {"path"},
                "The descendant at that path of child names joined with \"/\", active or not; itself for \"\"; nil "
                "when there is none.")
        .Method("GetSiblingIndex", &Transform::SiblingIndex, {},
                "Its place among its parent's children (or among the roots), from 0.")
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex, {"index"},
                "Moves it to that place among its siblings, from 0; an index out of range means the last place.")
        .Method("LookAt", &Transform::LookAt, {"point"},
                "Turns it so that its z axis points at a world point, with y as near to up as it can be; at its own "
                "position it gets no rotation.")
        .Method("TransformPoint", &Transform::TransformPoint, {"point"}, "A point in its own space, in world space.")
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint, {"point"},
                "A world point, in its own space; an axis scaled to 0 maps to 0.");
}
