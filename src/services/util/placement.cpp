/*
 * Moves and turns transforms by plain numbers, and answers questions about where objects are and
 * what a camera sees. The setters pass their numbers straight on, while the two that adjust one
 * axis read the local position first and write a whole new one. The camera tweens take their
 * camera and their path points from here.
 */
#include "src/services/util/placement.h"

#include "engine/render/renderer.h"

namespace GameHost {

using namespace engine;

void Util::SetPosition(Transform* target, float x, float y, float z) {
    if (target) target->SetPosition({x, y, z});
}

void Util::SetLocalPosition(Transform* target, float x, float y, float z) {
    if (target) target->SetLocalPosition({x, y, z});
}

void Util::SetRot(Transform* target, float x, float y, float z) {
    if (target) target->SetEulerAngles({x, y, z});
}

void Util::SetLocalRot(Transform* target, float x, float y, float z) {
    if (target) target->SetLocalEulerAngles({x, y, z});
}

void Util::AddPositionY(SceneObject& obj, float y) {
    Transform& placement = obj.GetTransform();
    // The vector is rebuilt from y alone: (3, 2, 5) raised by 1 becomes (0, 3, 0).
    placement.SetLocalPosition({0, placement.LocalPosition().y + y, 0});
}

void Util::SetPositionZzero(SceneObject& obj) {
    Transform& placement = obj.GetTransform();
    placement.SetLocalPosition({Vec2(placement.LocalPosition()), 0});
}

Vec3 Util::GetObjectSize(const SceneObject& go) {
    auto* renderer = go.GetComponent<Renderer>();
    if (!renderer) return Vec3(0);
    const Transform* parent = go.GetTransform().Parent();
    // Multiplied axis by axis, with a root object counting as parent scale 1: bounds of (2, 1, 1)
    // under a parent scaled by 2 give (4, 2, 2).
    return renderer->WorldBounds().Size() * (parent ? parent->LossyScale() : Vec3(1));
}

bool Util::ObjectVisible(const Camera& camera, const SceneObject& obj) {
    const Vec3 point = camera.WorldToViewportPoint(obj.GetTransform().Position());
    // Viewport x and y run from 0 to 1 across the picture, and z is the depth. Only the origin is
    // tested, so an object that merely reaches into view does not count.
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

std::vector<Vec3> Util::GetControlPointsPosition(const Transform& trans) {
    std::vector<Vec3> points;
    // Child order is kept, and `SetCameraPath` relies on it for the order of its curve.
    for (const Transform* child : trans.Children()) points.push_back(child->Position());
    return points;
}

Camera& Util::MainCamera() {
    Camera* camera = Camera::Main();
    if (!camera) throw Error("there is no enabled camera tagged \"MainCamera\"");
    return *camera;
}

}  // namespace GameHost
