#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// A collider's form, with its object's scale applied.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// A box's half sides; radius in x and half the straight part in y; or a mesh's scale.
    Vec3 extents{0};
    int axis = 1;
    Handle<Mesh> mesh;
    bool convex = false;
};

/// A volume that rays hit and bodies rest on, for as long as it is active and enabled.
class Collider : public Component {
public:
    /// A trigger stops nothing, and reports the colliders that overlap it.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }
    /// In its object's space.
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    /// The nearest enabled body on its object or above, or null.
    RigidBody* AttachedBody() const;
    virtual ColliderShape Shape(Vec3 scale) const = 0;

    void Describe(Fields& fields) override { fields("isTrigger", isTrigger_)("center", center_); }

protected:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        Changed();
    }

private:
    friend class RigidBody;
    friend class Space3D;

    void Awake() override { WatchTransform(); }
    void OnEnable() override { Changed(); }
    void OnDisable() override;
    void OnTransformChanged() override { Changed(); }
    void Changed();

    Vec3 center_{0};
    bool isTrigger_ = false;
    bool queued_ = false, moved_ = false;  ///< Waiting to be brought up to date, after a change or a step.
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }

    ColliderShape Shape(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    Vec3 size_{1};
};

/// Stays round: the largest of its object's scales counts.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

    ColliderShape Shape(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }
    /// The axis it lies along: 0 is x, 1 is y and 2 is z. Any other number counts as the nearest of these.
    int Direction() const { return direction_; }
    void SetDirection(int direction) { Change(direction_, direction); }

    ColliderShape Shape(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    float radius_ = 0.5f, height_ = 2;
    int direction_ = 1;
};

/// The triangles of a mesh; their convex hull when it is `convex`, a trigger or part of a moving body.
class MeshCollider final : public Collider {
public:
    /// Without one of its own, that of its object's `MeshFilter`. Set it again after editing the mesh.
    Mesh* SharedMesh() const;
    void SetSharedMesh(Ref<Mesh> mesh);
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex) { Change(convex_, convex); }

    ColliderShape Shape(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    Ref<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
