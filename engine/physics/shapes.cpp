/*
 * Makes Bullet shapes from collider forms, and tells whether two forms are near enough to share
 * one. The 3D space keeps a collider's shape until `IsSameShape` fails, as a new one costs time
 * and a body's contacts.
 */
#include "engine/physics/shapes.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/touches.h"

namespace engine {
namespace {

// A flat box, as around a sprite, must still stop a ray.
constexpr float kThinnest = 1e-3f;

template <class Shape, class... Args>
std::shared_ptr<Shape> Make(Args... arguments) {
    // Not `make_shared`, which passes over the class's own aligned allocation.
    return std::shared_ptr<Shape>(new Shape(arguments...));
}

std::shared_ptr<btCollisionShape> MakeMeshShape(const Mesh& mesh, Vec3 scale, bool convex) {
    const std::vector<uint32_t>& indices = mesh.Indices();
    if (indices.size() < 3) return nullptr;
    std::vector<btVector3> points;
    for (const Vertex& vertex : mesh.Vertices()) {
        const Vec3 point = vertex.position * scale;
        // One vertex out of reach rejects the whole mesh.
        if (!IsWithinReach(point)) return nullptr;
        points.emplace_back(point.x, point.y, point.z);
    }

    if (convex) {
        auto hull = Make<btConvexHullShape>(&points.front().x(), int(points.size()));
        hull->setMargin(kThinnest);
        // The hull cached its bounds with the default margin when it was made, so they must be
        // taken again.
        hull->recalcLocalAabb();
        return hull;
    }
    auto triangles = Make<btTriangleMesh>();
    // Leftover indices are dropped: 7 of them give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles->addTriangle(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
    }
    // Bullet's mesh shape only points to its triangles, so the deleter holds them for as long as
    // the shape lives.
    return {new btBvhTriangleMeshShape(triangles.get(), false), [triangles](btCollisionShape* made) { delete made; }};
}

}  // namespace

std::shared_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    if (!IsWithinReach(shape.extents)) return nullptr;
    const Vec3 size = glm::max(shape.extents, kThinnest);
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return Make<btBoxShape>(btVector3(size.x, size.y, size.z));
        case ColliderShape::Kind::Sphere: return Make<btSphereShape>(size.x);
        case ColliderShape::Kind::Capsule:
            if (shape.axis == 0) return Make<btCapsuleShapeX>(size.x, 2 * size.y);
            if (shape.axis == 2) return Make<btCapsuleShapeZ>(size.x, 2 * size.y);
            return Make<btCapsuleShape>(size.x, 2 * size.y);
        case ColliderShape::Kind::Mesh:
            // Takes the raw extents, since raising a mirrored mesh's negative scale to `kThinnest`
            // would flatten it.
            return shape.mesh ? MakeMeshShape(*shape.mesh, shape.extents, shape.convex) : nullptr;
    }
    return nullptr;
}

// The tolerance is relative: for an extent of 2 it is 0.00002. An edited mesh keeps its identity
// and counts as the same, so `SetSharedMesh` removes the collider first.
bool IsSameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.axis == b.axis && a.convex == b.convex && a.mesh.Identity() == b.mesh.Identity() &&
           glm::all(glm::lessThanEqual(glm::abs(a.extents - b.extents), glm::abs(a.extents) * 1e-5f));
}

}  // namespace engine
