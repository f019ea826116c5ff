#include "engine/physics/space_3d.h"

#include <btBulletDynamicsCommon.h>

#include <list>
#include <unordered_map>

#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Every collider has an object of its own, which casts and triggers see. The solver sees those of `kFixed`, and for
// each body one more object that is made of its colliders' shapes. A kinematic one meets only the moving ones.
enum Group { kFixed = 1, kMoving = 2, kUnseen = 4, kKinematic = 8 };

constexpr float kLongestRay = 1e8f;
constexpr float kFastest = 1e4f;
constexpr float kTouchingGap = 0.01f;

btVector3 ToSolver(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromSolver(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform ToSolver(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToSolver(position)); }
bool CanBePlaced(Vec3 position, Quat q) { return IsWithinReach(position) && IsWithinReach({q.x + q.w, q.y, q.z}); }

/// NaN gives `low`.
float Limit(float value, float low, float high) { return value > low ? std::min(value, high) : low; }
btVector3 LimitSpeed(Vec3 v) {
    return ToSolver(glm::any(glm::isnan(v)) ? Vec3(0) : glm::clamp(v, -kFastest, kFastest));
}

struct Solid : btCollisionObject {
    Collider* collider = nullptr;
    Handle<RigidBody> body;
    ColliderShape form;
    std::shared_ptr<btCollisionShape> shape;
    int group = 0;  ///< 0 while it is not in the world.
};

struct Body : btRigidBody {
    struct Part {
        Handle<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
    };

    explicit Body(RigidBody& component) : btRigidBody(1, nullptr, nullptr), owner(component) {
        setActivationState(DISABLE_DEACTIVATION);
        setFlags(getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }

    RigidBody& owner;
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    btTransform reached;  ///< Where a kinematic body was put for the last step.
};

/// Null for a part that has gone.
Collider* ColliderOf(const btCollisionObject* object, int part) {
    const auto* body = static_cast<const Body*>(btRigidBody::upcast(object));
    if (!body) return static_cast<const Solid*>(object)->collider;
    if (body->parts.size() == 1) part = 0;
    return size_t(part) < body->parts.size() ? body->parts[size_t(part)].collider.Get() : nullptr;
}

Vec3 VelocityOf(const btCollisionObject* object) {
    const auto* body = static_cast<const Body*>(btRigidBody::upcast(object));
    if (!body) return Vec3(0);
    return body->isKinematicObject() ? FromSolver(body->getLinearVelocity()) : body->owner.velocity;
}

struct RayQuery : btDbvt::ICollide {
    RayQuery(const Ray& cast, float castLength, int mask, const std::function<void(const RaycastHit&)>& taker)
        : ray(cast), length(castLength), layers(uint32_t(mask)), take(taker) {}

    void Process(const btDbvtNode* leaf) override {
        auto* object = static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(leaf->data)->m_clientObject);
        if (btRigidBody::upcast(object)) return;
        Collider& collider = *static_cast<Solid*>(object)->collider;
        if (!(layers >> collider.GetObject().Layer() & 1)) return;

        // Only the stretch beside the collider is cast: along all of a long ray, floats are too coarse.
        const float middle = glm::dot(FromSolver(leaf->volume.Center()) - ray.origin, ray.direction);
        const float reach = leaf->volume.Extents().length() + 1;
        const float begin = std::max(middle - reach, 0.f), end = std::min(middle + reach, length);
        if (begin >= end) return;
        const btTransform from = ToSolver(ray.At(begin), kNoRotation), to = ToSolver(ray.At(end), kNoRotation);
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                        result);
        if (!result.hasHit()) return;

        RaycastHit hit;
        hit.collider = &collider;
        hit.distance = glm::mix(begin, end, result.m_closestHitFraction);
        hit.point = ray.At(hit.distance);
        hit.normal = Normalized(FromSolver(result.m_hitNormalWorld));
        take(hit);
    }

    const Ray& ray;
    float length;
    uint32_t layers;
    const std::function<void(const RaycastHit&)>& take;
};

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(const Solid& solid, std::vector<Touching<Collider>>& touches) : trigger(solid), found(touches) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_collisionFilterGroup & (kMoving | kKinematic)) return false;
        const auto& other = *static_cast<Solid*>(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return &other.collider->GetObject() != &trigger.collider->GetObject() &&
               !(trigger.body && trigger.body == other.body);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const btCollisionObject* other = (a->getCollisionObject() == &trigger ? b : a)->getCollisionObject();
        if (point.getDistance() <= 0) found.push_back({trigger.collider, ColliderOf(other, 0)});
        return 0;
    }

    const Solid& trigger;
    std::vector<Touching<Collider>>& found;
};

template <class Deliver>
void Tell(Collider& collider, Deliver deliver) {
    const Handle<RigidBody> body = collider.AttachedBody();
    SceneObject& object = collider.GetObject();
    object.Send<ContactListener>(deliver);
    if (body && &body->GetObject() != &object) body->GetObject().Send<ContactListener>(deliver);
}

void TellOverlap(TouchingPhase phase, Collider* self, Collider* other) {
    using L = ContactListener;
    constexpr std::array kHandlers{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit};
    if (self && other) Tell(*self, [&](L& listener) { (listener.*kHandlers[size_t(phase)])(*other); });
}

void TellCollision(TouchingPhase phase, const Touching<Collider>& touch) {
    using L = ContactListener;
    constexpr std::array kHandlers{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit};
    if (!touch.a || !touch.b) return;
    Tell(*touch.a, [&](L& listener) {
        const Ref<Collision> collision = New<Collision>();
        collision->collider = touch.b;
        collision->point = touch.point;
        collision->normal = touch.normal;
        collision->relativeVelocity = touch.relativeVelocity;
        (listener.*kHandlers[size_t(phase)])(*collision);
    });
}

}  // namespace

struct Space3D::Solver {
    Solver() { world.setForceUpdateAllAabbs(false); }

    void Place(Collider& collider);
    void Withdraw(Solid& solid);
    void Assemble(Body& body);
    void Prepare(Body& body, float seconds, Vec3 gravity);
    void PrepareKinematic(Body& body, const btTransform& place);
    std::vector<Touching<Collider>> Simulate(float seconds, Vec3 gravity);
    std::vector<Touching<Collider>> FindCollisions();
    std::vector<Touching<Collider>> FindOverlaps();

    // The world, which goes first, still reaches for what is in it.
    std::unordered_map<const Collider*, Solid> solids;
    std::vector<Solid*> triggers;
    std::list<Body> bodies;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

void Space3D::Solver::Place(Collider& collider) {
    Solid& solid = solids[&collider];
    const Transform& transform = collider.GetTransform();
    solid.collider = &collider;
    solid.body = collider.AttachedBody();
    if (const ColliderShape form = collider.Shape(transform.LossyScale());
        !solid.shape || !IsSameShape(form, solid.form)) {
        Withdraw(solid);
        solid.form = form;
        solid.shape = MakeShape(form);
        solid.setCollisionShape(solid.shape.get());
    }

    const Vec3 position = transform.TransformPoint(collider.Center());
    const Quat rotation = transform.Rotation();
    if (!solid.shape || !CanBePlaced(position, rotation)) return Withdraw(solid);
    solid.setWorldTransform(ToSolver(position, rotation));

    const int group = collider.IsTrigger() || solid.body ? kUnseen : kFixed;
    if (group == solid.group && collider.IsTrigger() == !solid.hasContactResponse()) {
        return world.updateSingleAabb(&solid);
    }
    Withdraw(solid);
    solid.group = group;
    solid.setCollisionFlags(Solid::CF_STATIC_OBJECT | (collider.IsTrigger() ? Solid::CF_NO_CONTACT_RESPONSE : 0));
    solid.forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&solid, group, group == kFixed ? kMoving : 0);
    if (collider.IsTrigger()) triggers.push_back(&solid);
}

void Space3D::Solver::Withdraw(Solid& solid) {
    if (!std::exchange(solid.group, 0)) return;
    world.removeCollisionObject(&solid);
    if (!solid.hasContactResponse()) std::erase(triggers, &solid);
}

void Space3D::Solver::Assemble(Body& body) {
    std::vector<const Solid*> members;
    for (Collider* collider : body.owner.GetObject().GetComponentsInChildren<Collider>()) {
        const auto found = solids.find(collider);
        if (found == solids.end() || collider->IsTrigger()) continue;
        if (found->second.group && found->second.body == &body.owner) members.push_back(&found->second);
    }

    // A body that keeps its shapes keeps its contacts too, without which it would not come to rest.
    const btTransform toBody = body.getWorldTransform().inverse();
    const auto same = [](const Solid* solid, const Body::Part& part) { return solid->shape == part.shape; };
    const bool kinematic = body.owner.IsKinematic();
    if (body.isInWorld() && kinematic == body.isKinematicObject() &&
        std::equal(members.begin(), members.end(), body.parts.begin(), body.parts.end(), same)) {
        for (size_t i = 0; i < members.size(); ++i) {
            body.compound->updateChildTransform(int(i), toBody * members[i]->getWorldTransform());
        }
        return;
    }

    if (body.isInWorld()) world.removeRigidBody(&body);
    body.compound = std::make_unique<btCompoundShape>(false);
    body.parts.clear();
    for (const Solid* solid : members) {
        body.parts.push_back({solid->collider, solid->shape});
        body.compound->addChildShape(toBody * solid->getWorldTransform(), solid->shape.get());
    }
    body.setCollisionShape(body.compound.get());
    body.setCollisionFlags(kinematic ? body.getCollisionFlags() | Body::CF_KINEMATIC_OBJECT
                                     : body.getCollisionFlags() & ~Body::CF_KINEMATIC_OBJECT);
    // The world files a body without mass as one that never moves, and one with mass as one to move.
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        world.addRigidBody(&body, kKinematic, kMoving);
    } else {
        if (body.isStaticObject()) body.setMassProps(1, btVector3(1, 1, 1));
        world.addRigidBody(&body, kMoving, kFixed | kMoving | kKinematic);
    }
}

void Space3D::Solver::Prepare(Body& body, float seconds, Vec3 gravity) {
    const RigidBody& owner = body.owner;
    const Vec3 position = owner.GetTransform().Position();
    const Quat rotation = owner.GetTransform().Rotation();
    if (!CanBePlaced(position, rotation)) {
        if (body.isInWorld()) world.removeRigidBody(&body);
        return;
    }
    if (body.owner.IsKinematic()) return PrepareKinematic(body, ToSolver(position, rotation));
    body.setCenterOfMassTransform(ToSolver(position, rotation));
    Assemble(body);

    const float mass = Limit(owner.mass, 1e-4f, 1e9f);
    btVector3 inertia(mass, mass, mass);
    if (!body.parts.empty()) body.compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, owner.freezeRotation ? btVector3(0, 0, 0) : inertia);
    body.updateInertiaTensor();
    body.setGravity(LimitSpeed(owner.useGravity ? gravity : Vec3(0)));

    const auto slowed = [&](Vec3 speed, float drag) { return LimitSpeed(speed * (1 - Limit(drag * seconds, 0, 1))); };
    body.setLinearVelocity(slowed(owner.velocity, owner.drag));
    body.setAngularVelocity(
        slowed(owner.freezeRotation ? Vec3(0) : glm::radians(owner.angularVelocity), owner.angularDrag));
}

// Over the step, the body goes from where it was put for the last one to where it is now, at the speed that takes: so
// it pushes what is in its way, rather than sinking into it or running ahead of it. One that was not in the world
// stands still.
void Space3D::Solver::PrepareKinematic(Body& body, const btTransform& place) {
    const bool wasThere = body.isInWorld() && body.isKinematicObject();
    body.setWorldTransform(place);
    Assemble(body);
    const btTransform from = wasThere ? body.reached : place;
    body.reached = place;
    // The world takes the speed from the way between two places, so the place before `from` mirrors `place` in it.
    const btQuaternion turn = place.getRotation() * from.getRotation().inverse();
    body.setWorldTransform(from);
    body.setInterpolationWorldTransform(
        btTransform(turn.inverse() * from.getRotation(), 2 * from.getOrigin() - place.getOrigin()));
}

std::vector<Touching<Collider>> Space3D::Solver::Simulate(float seconds, Vec3 gravity) {
    if (bodies.empty()) return {};
    for (Body& body : bodies) Prepare(body, seconds, gravity);
    world.stepSimulation(seconds, 0);

    // While the components still have the velocities from before the step.
    std::vector<Touching<Collider>> collisions = FindCollisions();
    for (Body& body : bodies) {
        if (!body.isInWorld() || body.isKinematicObject()) continue;
        const btQuaternion q = body.getOrientation();
        body.owner.GetTransform().SetPosition(FromSolver(body.getCenterOfMassPosition()));
        body.owner.GetTransform().SetRotation({q.w(), q.x(), q.y(), q.z()});
        body.owner.velocity = FromSolver(body.getLinearVelocity());
        body.owner.angularVelocity = glm::degrees(FromSolver(body.getAngularVelocity()));
    }
    return collisions;
}

std::vector<Touching<Collider>> Space3D::Solver::FindCollisions() {
    std::vector<Touching<Collider>> found;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
            found.push_back({ColliderOf(manifold.getBody0(), point.m_index0),
                             ColliderOf(manifold.getBody1(), point.m_index1), FromSolver(point.getPositionWorldOnB()),
                             FromSolver(point.m_normalWorldOnB),
                             VelocityOf(manifold.getBody1()) - VelocityOf(manifold.getBody0())});
        }
    }
    return found;
}

std::vector<Touching<Collider>> Space3D::Solver::FindOverlaps() {
    std::vector<Touching<Collider>> found;
    for (Solid* trigger : triggers) {
        OverlapQuery query(*trigger, found);
        world.contactTest(trigger, query);
    }
    return found;
}

Space3D::Space3D() : solver_(std::make_unique<Solver>()) {}
Space3D::~Space3D() = default;

void Space3D::Queue(Collider& collider) {
    if (!std::exchange(collider.queued_, true)) queue_.emplace_back(&collider);
}

void Space3D::Remove(Collider& collider) {
    const auto found = solver_->solids.find(&collider);
    if (found == solver_->solids.end()) return;
    solver_->Withdraw(found->second);
    solver_->solids.erase(found);
    changed_ = true;
}

void Space3D::SetSimulated(RigidBody& component, bool simulated) {
    std::list<Body>& bodies = solver_->bodies;
    const auto found =
        std::find_if(bodies.begin(), bodies.end(), [&](Body& body) { return &body.owner == &component; });
    if (simulated && found == bodies.end()) bodies.emplace_back(component);
    if (simulated || found == bodies.end()) return;
    if (found->isInWorld()) solver_->world.removeRigidBody(&*found);
    bodies.erase(found);
}

void Space3D::Refresh() {
    for (const Handle<Collider>& collider : queue_) {
        if (!collider) continue;
        collider->queued_ = false;
        if (collider->IsActiveAndEnabled()) solver_->Place(*collider);
        changed_ = true;
    }
    queue_.clear();
}

void Space3D::Cast(Ray ray, float maxDistance, int layers, const std::function<void(const RaycastHit&)>& take) {
    ray.direction = Normalized(ray.direction);
    if (!(maxDistance > 0) || !(glm::length(ray.direction) > 0) || !IsWithinReach(ray.origin)) return;
    Refresh();
    RayQuery query(ray, std::min(maxDistance, kLongestRay), layers, take);
    for (const btDbvt& tree : solver_->broadphase.m_sets) {
        btDbvt::rayTest(tree.m_root, ToSolver(ray.origin), ToSolver(ray.At(std::max(query.length, 1.f))), query);
    }
}

void Space3D::Step(float seconds, Vec3 gravity) {
    Refresh();
    std::vector<Touching<Collider>> collisions = solver_->Simulate(seconds, gravity);
    Refresh();
    std::vector<Touching<Collider>> overlaps =
        std::exchange(changed_, false) ? solver_->FindOverlaps() : overlaps_.Current();

    // From here on, listeners may change anything.
    collisions_.Advance(std::move(collisions), [](TouchingPhase phase, const Touching<Collider>& touch) {
        TellCollision(phase, touch);
        TellCollision(phase, {touch.b, touch.a, touch.point, -touch.normal, -touch.relativeVelocity});
    });
    overlaps_.Advance(std::move(overlaps), [](TouchingPhase phase, const Touching<Collider>& touch) {
        TellOverlap(phase, touch.a.Get(), touch.b.Get());
        TellOverlap(phase, touch.b.Get(), touch.a.Get());
    });
}

}  // namespace engine
