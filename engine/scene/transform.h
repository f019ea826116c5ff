#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// An object's place in space and in the hierarchy. Every object has one, for its whole life.
class Transform final : public Component {
public:
    /// Much of the engine walks the hierarchy recursively.
    static constexpr int kMaxDepth = 200;

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position) {
        localPosition_ = position;
        Moved();
    }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The overall scale, as far as three numbers can give it.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Both at once, which its watchers hear of once.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    /// About an axis of its own space.
    void Rotate(Vec3 axis, float degrees) { SetLocalRotation(localRotation_ * AngleAxis(degrees, axis)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const;
    /// An axis of scale 0 maps to 0.
    const Mat4& InverseWorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return engine::TransformPoint(InverseWorldMatrix(), world); }

    Transform* Parent() const { return parent_; }
    /// Becomes the last child, or a root for null. Throws `Error` for a circle, and for what is being destroyed.
    void SetParent(Transform* parent, bool keepWorld = true);
    /// True for itself too.
    bool IsWithin(const Transform& ancestor) const;

    /// Copy the list before a walk that calls scripts or changes the hierarchy.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    /// From 0; throws `Error` out of range.
    Transform& GetChild(int index) const;
    /// By child names joined with "/", active or not; itself for an empty path. Null when there is none.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);

    /// The component that scripts see as part of this transform: its UI rectangle.
    Object* ScriptExtension() override { return extension_.Get(); }
    void SetScriptExtension(Component* extension) { extension_ = extension; }

private:
    friend class Blueprint;
    friend class Component;
    friend class SceneObject;
    friend class World;

    Transform() = default;

    void Moved() {
        if (!stale_ || watchers_ > 0) Invalidate();
    }
    void Invalidate();
    std::vector<Transform*>& Siblings() const;
    /// These change only the links.
    void Link(Transform* parent, Scene* scene);
    void Unlink();
    int Height() const;
    void Tell(void (Component::*step)(), bool descendants);

    // The small fields first, where they can share the space left at the end of the base.
    mutable bool stale_ = true;         ///< If so, all below it are stale too.
    mutable bool inverseStale_ = true;  ///< Also set whenever `world_` is made again.
    uint16_t watchers_ = 0;             ///< Components of its object that hear of its moves.
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    /// Made the first time it is asked for, since most objects never need it.
    mutable std::unique_ptr<Mat4> inverse_;

    Transform* parent_ = nullptr;
    Scene* scene_ = nullptr;  ///< Of a root only.
    std::vector<Transform*> children_;
    Handle<Component> extension_;
};

}  // namespace engine
