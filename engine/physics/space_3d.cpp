#include "engine/physics/space_3d.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Every collider has an object of its own, which casts and triggers see. The solver sees those of `kFixed`, and for
// each body one more object that is made of its colliders' shapes. A kinematic one meets only the moving ones. The
// others, `kUnseen`, are kept in a world of their own, where the solver's moves do not have to pass them.
enum Group { kFixed = 1, kMoving = 2, kUnseen = 4, kKinematic = 8 };

constexpr float kLongestRay = 1e8f;
constexpr float kFastest = 1e4f;
constexpr float kTouchingGap = 0.01f;
// Below these speeds, in m/s and radians a second, for two seconds, a body falls asleep. The solver's own are so high
// that a ball that rolls slowly would stop.
constexpr float kSleepingSpeed = 0.1f, kSleepingTurn = 0.1f;

btVector3 ToSolver(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromSolver(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform ToSolver(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToSolver(position)); }
bool CanBePlaced(Vec3 position, Quat q) { return IsWithinReach(position) && IsWithinReach({q.x + q.w, q.y, q.z}); }

/// NaN gives `low`.
float Limit(float value, float low, float high) { return value > low ? std::min(value, high) : low; }
btVector3 LimitSpeed(Vec3 v) {
    return ToSolver(glm::any(glm::isnan(v)) ? Vec3(0) : glm::clamp(v, -kFastest, kFastest));
}

/// Equal but for rounding, as on the way through a parent's space. NaN is near nothing.
bool IsNear(Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), (glm::abs(a) + 1.f) * 1e-6f)); }
bool IsNear(Quat a, Quat b) {
    return glm::all(glm::lessThanEqual(glm::abs(Vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w)), Vec4(1e-6f)));
}
bool IsIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return t.getOrigin().length2() < 1e-10f && std::abs(q.x()) + std::abs(q.y()) + std::abs(q.z()) < 1e-5f;
}

/// What a compound of this one shape would give: that of a box around it.
btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low, square = size * size;
    return btVector3(square.y() + square.z(), square.x() + square.z(), square.x() + square.y()) * (mass / 12);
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
        setFlags(getFlags() | BT_DISABLE_WORLD_GRAVITY);
        setSleepingThresholds(kSleepingSpeed, kSleepingTurn);
    }

    RigidBody& owner;
    std::vector<Part> parts;
    /// Only for several parts, or one away from the body's origin: otherwise the body has its part's shape.
    std::unique_ptr<btCompoundShape> compound;
    btTransform reached;  ///< Where a kinematic body was put for the last step.

    // What the components held after the last step, or gave before it: so what scripts change since is seen.
    Vec3 leftPosition{NAN}, leftVelocity{0}, leftAngularVelocity{0};
    Quat leftRotation = kNoRotation;
    float givenMass = 0;
    bool givenGravity = false, givenFreeze = false;

    bool reshape = true;  ///< Its colliders have changed.
    bool touched = true;  ///< A script has set its velocity or moved its object.
    size_t slot = 0;      ///< In `Solver::order`.
};

// What a body was at the end of the last step.
enum BodyState : uint8_t { kAwake = 1, kToHand = 2 };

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
    return body->isKinematicObject() ? FromSolver(body->getLinearVelocity()) : body->owner.Velocity();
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

/// `body` is the collider's, or null.
template <class Deliver>
void Tell(Collider& collider, const Handle<RigidBody>& body, Deliver deliver) {
    SceneObject& object = collider.GetObject();
    object.Send<ContactListener>(deliver);
    if (body && &body->GetObject() != &object) body->GetObject().Send<ContactListener>(deliver);
}

void TellOverlap(TouchingPhase phase, Collider* self, const Handle<RigidBody>& body, Collider* other) {
    using L = ContactListener;
    constexpr std::array kHandlers{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit};
    if (self && other) Tell(*self, body, [&](L& listener) { (listener.*kHandlers[size_t(phase)])(*other); });
}

void TellCollision(TouchingPhase phase, const Touching<Collider>& touch, const Handle<RigidBody>& body) {
    using L = ContactListener;
    constexpr std::array kHandlers{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit};
    if (!touch.a || !touch.b) return;
    Tell(*touch.a, body, [&](L& listener) {
        const Ref<Collision> collision = New<Collision>();
        collision->collider = touch.b;
        collision->point = touch.point;
        collision->normal = touch.normal;
        collision->relativeVelocity = touch.relativeVelocity;
        (listener.*kHandlers[size_t(phase)])(*collision);
    });
}

}  // namespace

struct WakeQuery : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (btRigidBody::upcast(object)) object->activate(true);
        return true;
    }
};

struct Space3D::Solver {
    Solver() { world.setForceUpdateAllAabbs(false); }

    void Change(Collider& collider);
    void Place(Collider& collider);
    void Withdraw(Solid& solid);
    void Reshape(const Handle<RigidBody>& owner);
    void WakeAround(const btCollisionObject& object);
    Body* BodyOf(const Collider* collider);
    /// The body that the collider was last found to be part of, or a null handle.
    Handle<RigidBody> OwnerOf(const Collider* collider) {
        const auto found = solids.find(collider);
        if (found != solids.end()) return found->second.body;
        return collider ? collider->AttachedBody() : nullptr;
    }
    bool IsResting(const Touching<Collider>& touch);
    void Assemble(Body& body);
    void Prepare(Body& body, float seconds, Vec3 gravity);
    void PrepareKinematic(Body& body, const btTransform& place);
    bool Simulate(float seconds, Vec3 gravity, std::vector<Touching<Collider>>& touching,
                  std::vector<Touching<Collider>>& resting);
    void Hand();
    void FindCollisions(std::vector<Touching<Collider>>& touching, std::vector<Touching<Collider>>* resting);
    std::vector<Touching<Collider>> FindOverlaps();

    // The world, which goes first, still reaches for what is in it.
    std::unordered_map<const Collider*, Solid> solids;
    std::vector<Solid*> triggers;
    std::unordered_map<const RigidBody*, Body*> bodyOf;
    // The bodies, and the state of each, side by side: so a step passes over those at rest quickly.
    std::vector<std::unique_ptr<Body>> order;
    std::vector<uint8_t> states;
    bool regroup = true;  ///< Some body has fallen asleep, woken or gone since the resting contacts were listed.

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
    btCollisionDispatcher unseenDispatcher{&configuration};
    btDbvtBroadphase unseenBroadphase;
    btCollisionWorld unseen{&unseenDispatcher, &unseenBroadphase, &configuration};

    btCollisionWorld& WorldOf(const Solid& solid) { return solid.group == kFixed ? world : unseen; }
};

// What a script changed: the bodies that had the collider or have it now are shaped again, and the bodies by a fixed
// one that moves or goes are woken, as nothing else would wake them.
void Space3D::Solver::Change(Collider& collider) {
    Handle<RigidBody> before;
    if (const auto found = solids.find(&collider); found != solids.end()) {
        before = found->second.body;
        if (found->second.group == kFixed) WakeAround(found->second);
    }
    if (collider.IsActiveAndEnabled()) {
        Place(collider);
        const Solid& solid = solids[&collider];
        if (solid.group == kFixed) WakeAround(solid);
        Reshape(solid.body);
    }
    Reshape(before);
}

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
        return WorldOf(solid).updateSingleAabb(&solid);
    }
    Withdraw(solid);
    solid.group = group;
    solid.setCollisionFlags(Solid::CF_STATIC_OBJECT | (collider.IsTrigger() ? Solid::CF_NO_CONTACT_RESPONSE : 0));
    solid.forceActivationState(ISLAND_SLEEPING);
    WorldOf(solid).addCollisionObject(&solid, group, group == kFixed ? kMoving : 0);
    if (collider.IsTrigger()) triggers.push_back(&solid);
}

void Space3D::Solver::Withdraw(Solid& solid) {
    if (!solid.group) return;
    WorldOf(solid).removeCollisionObject(&solid);
    solid.group = 0;
    if (!solid.hasContactResponse()) std::erase(triggers, &solid);
}

void Space3D::Solver::Reshape(const Handle<RigidBody>& owner) {
    if (!owner) return;
    if (const auto found = bodyOf.find(owner.Get()); found != bodyOf.end()) {
        found->second->reshape = true;
        found->second->activate(true);
    }
}

void Space3D::Solver::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    WakeQuery query;
    if (proxy) broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, query);
}

Body* Space3D::Solver::BodyOf(const Collider* collider) {
    const auto solid = solids.find(collider);
    if (solid == solids.end() || !solid->second.body) return nullptr;
    const auto found = bodyOf.find(solid->second.body.Get());
    return found == bodyOf.end() ? nullptr : found->second;
}

/// Whether none of the two moves, and one is a body: such a pair goes on unheard. Two colliders that never move are
/// heard as long as they touch.
bool Space3D::Solver::IsResting(const Touching<Collider>& touch) {
    const Body* a = BodyOf(touch.a.Get());
    const Body* b = BodyOf(touch.b.Get());
    return (a || b) && !(a && a->isActive()) && !(b && b->isActive());
}

void Space3D::Solver::Assemble(Body& body) {
    body.reshape = false;
    std::vector<const Solid*> members;
    for (Collider* collider : body.owner.GetObject().GetComponentsInChildren<Collider>()) {
        const auto found = solids.find(collider);
        if (found == solids.end() || collider->IsTrigger()) continue;
        // Moved with the body in the steps before, and maybe not placed since.
        if (collider->moved_) Place(*collider);
        if (found->second.group && found->second.body == &body.owner) members.push_back(&found->second);
    }

    // A body that keeps its shapes keeps its contacts too, without which it would not come to rest.
    const btTransform toBody = body.getWorldTransform().inverse();
    const auto same = [](const Solid* solid, const Body::Part& part) { return solid->shape == part.shape; };
    const bool kinematic = body.owner.IsKinematic();
    const bool whole = members.size() == 1 && IsIdentity(toBody * members[0]->getWorldTransform());
    if (body.isInWorld() && kinematic == body.isKinematicObject() && whole == !body.compound &&
        std::equal(members.begin(), members.end(), body.parts.begin(), body.parts.end(), same)) {
        for (size_t i = 0; body.compound && i < members.size(); ++i) {
            body.compound->updateChildTransform(int(i), toBody * members[i]->getWorldTransform());
        }
        return;
    }

    if (body.isInWorld()) world.removeRigidBody(&body);
    body.compound.reset();
    body.parts.clear();
    for (const Solid* solid : members) body.parts.push_back({solid->collider, solid->shape});
    if (whole) {
        body.setCollisionShape(members[0]->shape.get());
    } else {
        body.compound = std::make_unique<btCompoundShape>(false);
        for (const Solid* solid : members) {
            body.compound->addChildShape(toBody * solid->getWorldTransform(), solid->shape.get());
        }
        body.setCollisionShape(body.compound.get());
    }
    body.givenMass = 0;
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
    body.activate(true);
}

// For a body that is awake. What scripts changed is passed on, and wakes it for longer.
void Space3D::Solver::Prepare(Body& body, float seconds, Vec3 gravity) {
    const RigidBody& owner = body.owner;
    const bool reshaped = body.reshape || !body.isInWorld() || body.isKinematicObject();
    // Its object is where the solver left it, unless a script has moved it since.
    Vec3 position = body.leftPosition;
    Quat rotation = body.leftRotation;
    if (std::exchange(body.touched, false) || reshaped || owner.IsKinematic()) {
        const Transform& transform = owner.GetTransform();
        position = transform.Parent() ? transform.Position() : transform.LocalPosition();
        rotation = transform.Parent() ? transform.Rotation() : transform.LocalRotation();
    }
    if (!CanBePlaced(position, rotation)) {
        if (body.isInWorld()) world.removeRigidBody(&body);
        return;
    }
    if (owner.IsKinematic()) return PrepareKinematic(body, ToSolver(position, rotation));

    const bool placed = reshaped || !IsNear(position, body.leftPosition) || !IsNear(rotation, body.leftRotation);
    const float mass = Limit(owner.mass, 1e-4f, 1e9f);
    const bool changed = placed || mass != body.givenMass || owner.freezeRotation != body.givenFreeze ||
                         owner.useGravity != body.givenGravity || !IsNear(owner.velocity_, body.leftVelocity) ||
                         !IsNear(owner.angularVelocity_, body.leftAngularVelocity);

    if (placed) {
        body.setCenterOfMassTransform(ToSolver(position, rotation));
        body.leftPosition = position;
        body.leftRotation = rotation;
    }
    if (reshaped) Assemble(body);
    if (mass != body.givenMass || owner.freezeRotation != body.givenFreeze) {
        btVector3 inertia(mass, mass, mass);
        if (!body.parts.empty()) inertia = InertiaOf(*body.getCollisionShape(), mass);
        body.setMassProps(mass, owner.freezeRotation ? btVector3(0, 0, 0) : inertia);
        body.updateInertiaTensor();
        body.givenMass = mass;
        body.givenFreeze = owner.freezeRotation;
    }
    body.setGravity(LimitSpeed(owner.useGravity ? gravity : Vec3(0)));
    body.givenGravity = owner.useGravity;

    const auto slowed = [&](Vec3 speed, float drag) { return LimitSpeed(speed * (1 - Limit(drag * seconds, 0, 1))); };
    body.setLinearVelocity(slowed(owner.velocity_, owner.drag));
    body.setAngularVelocity(
        slowed(owner.freezeRotation ? Vec3(0) : glm::radians(owner.angularVelocity_), owner.angularDrag));
    if (changed) body.activate(true);
}

// Over the step, the body goes from where it was put for the last one to where it is now, at the speed that takes: so
// it pushes what is in its way, rather than sinking into it or running ahead of it. One that was not in the world
// stands still.
void Space3D::Solver::PrepareKinematic(Body& body, const btTransform& place) {
    const bool wasThere = body.isInWorld() && body.isKinematicObject();
    body.setWorldTransform(place);
    if (body.reshape || !wasThere) Assemble(body);
    const btTransform from = wasThere ? body.reached : place;
    if (!wasThere || !(place == from)) body.activate(true);
    body.reached = place;
    // The world takes the speed from the way between two places, so the place before `from` mirrors `place` in it.
    const btQuaternion turn = place.getRotation() * from.getRotation().inverse();
    body.setWorldTransform(from);
    body.setInterpolationWorldTransform(
        btTransform(turn.inverse() * from.getRotation(), 2 * from.getOrigin() - place.getOrigin()));
}

// A body asleep is passed over: what would wake it has done so already. Returns whether `resting` has the contacts of
// those at rest; else they are those of the step before.
bool Space3D::Solver::Simulate(float seconds, Vec3 gravity, std::vector<Touching<Collider>>& touching,
                               std::vector<Touching<Collider>>& resting) {
    if (order.empty()) return true;
    for (const std::unique_ptr<Body>& body : order) {
        if (body->getActivationState() != ISLAND_SLEEPING) Prepare(*body, seconds, gravity);
    }
    world.stepSimulation(seconds, 0);

    // One that fell asleep in the step still moved in it.
    for (size_t i = 0; i < order.size(); ++i) {
        const bool awake = order[i]->isActive(), was = states[i] & kAwake;
        states[i] = uint8_t((awake ? kAwake : 0) | (awake || was ? kToHand : 0));
        regroup = regroup || awake != was;
    }
    // While the components still have the velocities from before the step.
    const bool listed = std::exchange(regroup, false);
    FindCollisions(touching, listed ? &resting : nullptr);
    return listed;
}

void Space3D::Solver::Hand() {
    for (size_t i = 0; i < order.size(); ++i) {
        Body& body = *order[i];
        if (!(states[i] & kToHand) || !body.isInWorld() || body.isKinematicObject()) continue;
        const btQuaternion q = body.getOrientation();
        const Vec3 position = FromSolver(body.getCenterOfMassPosition());
        const Quat rotation(q.w(), q.x(), q.y(), q.z());
        if (position != body.leftPosition || rotation != body.leftRotation) {
            Transform& transform = body.owner.GetTransform();
            transform.SetPositionAndRotation(position, rotation);
            // A transform whose matrix is out of date hears no more of its parent's moves, which must wake the body.
            if (transform.Parent()) transform.WorldMatrix();
        }
        body.leftPosition = position;
        body.leftRotation = rotation;
        body.owner.velocity_ = body.leftVelocity = FromSolver(body.getLinearVelocity());
        body.owner.angularVelocity_ = body.leftAngularVelocity = glm::degrees(FromSolver(body.getAngularVelocity()));
    }
}

void Space3D::Solver::FindCollisions(std::vector<Touching<Collider>>& touching,
                                     std::vector<Touching<Collider>>* resting) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const bool moving = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
        if (!moving && !resting) continue;
        auto& found = moving ? touching : *resting;
        std::pair<const Collider*, const Collider*> last{};  // Only the first point of a pair counts.
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
            Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
            Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
            if (std::exchange(last, {a, b}) == std::pair<const Collider*, const Collider*>(a, b)) continue;
            found.push_back({a, b, FromSolver(point.getPositionWorldOnB()), FromSolver(point.m_normalWorldOnB),
                             VelocityOf(manifold.getBody1()) - VelocityOf(manifold.getBody0())});
        }
    }
}

std::vector<Touching<Collider>> Space3D::Solver::FindOverlaps() {
    std::vector<Touching<Collider>> found;
    for (Solid* trigger : triggers) {
        OverlapQuery query(*trigger, found);
        world.contactTest(trigger, query);
        unseen.contactTest(trigger, query);
    }
    return found;
}

Space3D::Space3D() : solver_(std::make_unique<Solver>()) {}
Space3D::~Space3D() = default;

void Space3D::Queue(Collider& collider) {
    if (syncing_) {
        if (!std::exchange(collider.moved_, true)) moved_.emplace_back(&collider);
    } else if (!std::exchange(collider.queued_, true)) {
        queue_.emplace_back(&collider);
    }
}

void Space3D::Remove(Collider& collider) {
    const auto found = solver_->solids.find(&collider);
    if (found == solver_->solids.end()) return;
    if (found->second.group == kFixed) solver_->WakeAround(found->second);
    solver_->Reshape(found->second.body);
    solver_->Withdraw(found->second);
    solver_->solids.erase(found);
    changed_ = true;
}

void Space3D::SetSimulated(RigidBody& component, bool simulated) {
    Solver& solver = *solver_;
    const auto found = solver.bodyOf.find(&component);
    if (simulated && found == solver.bodyOf.end()) {
        Body& body = *solver.order.emplace_back(std::make_unique<Body>(component));
        solver.bodyOf.emplace(&component, &body);
        body.slot = solver.order.size() - 1;
        solver.states.push_back(kAwake);
    }
    if (simulated || found == solver.bodyOf.end()) return;
    Body& body = *found->second;
    if (body.isInWorld()) {
        solver.WakeAround(body);
        solver.world.removeRigidBody(&body);
    }
    const size_t slot = body.slot;
    solver.bodyOf.erase(found);
    solver.order[slot] = std::move(solver.order.back());
    solver.order[slot]->slot = slot;
    solver.states[slot] = solver.states.back();
    solver.order.pop_back();
    solver.states.pop_back();
    solver.regroup = true;
}

void Space3D::Wake(RigidBody& component) {
    if (syncing_) return;
    const auto found = solver_->bodyOf.find(&component);
    if (found == solver_->bodyOf.end()) return;
    found->second->touched = true;
    found->second->activate(true);
}

void Space3D::Refresh() {
    for (const Handle<Collider>& collider : queue_) {
        if (!collider) continue;
        collider->queued_ = false;
        solver_->Change(*collider);
        changed_ = true;
    }
    queue_.clear();
}

void Space3D::Follow() {
    for (const Handle<Collider>& collider : moved_) {
        if (!collider || !collider->moved_) continue;
        if (collider->IsActiveAndEnabled()) solver_->Place(*collider);
        collider->moved_ = false;
        changed_ = true;
    }
    moved_.clear();
}

void Space3D::Cast(Ray ray, float maxDistance, int layers, const std::function<void(const RaycastHit&)>& take) {
    ray.direction = Normalized(ray.direction);
    if (!(maxDistance > 0) || !(glm::length(ray.direction) > 0) || !IsWithinReach(ray.origin)) return;
    Refresh();
    Follow();
    RayQuery query(ray, std::min(maxDistance, kLongestRay), layers, take);
    for (const btDbvtBroadphase* broadphase : {&solver_->broadphase, &solver_->unseenBroadphase}) {
        for (const btDbvt& tree : broadphase->m_sets) {
            btDbvt::rayTest(tree.m_root, ToSolver(ray.origin), ToSolver(ray.At(std::max(query.length, 1.f))), query);
        }
    }
}

void Space3D::Step(float seconds, Vec3 gravity) {
    Refresh();
    if (gravity != std::exchange(gravity_, gravity)) {
        for (const std::unique_ptr<Body>& body : solver_->order) body->activate(true);
    }
    const bool listed = solver_->Simulate(seconds, gravity, touching_, resting_);
    syncing_ = true;
    try {
        solver_->Hand();
    } catch (...) {
        syncing_ = false;
        throw;
    }
    syncing_ = false;

    // Casts bring the colliders of moving bodies up to date when they need them, and so do triggers.
    std::vector<Touching<Collider>> overlaps, quiet;
    if (!solver_->triggers.empty()) {
        Follow();
        overlaps = std::exchange(changed_, false) ? solver_->FindOverlaps() : overlaps_.Current();
        std::erase_if(overlaps, [&](const Touching<Collider>& touch) {
            return solver_->IsResting(touch) && (quiet.push_back(touch), true);
        });
    } else if (moved_.size() > 2 * solver_->solids.size() + 64) {
        std::erase_if(moved_, [](const Handle<Collider>& collider) { return !collider; });
    }

    // From here on, listeners may change anything.
    collisions_.Advance(
        touching_,
        [&](TouchingPhase phase, const Touching<Collider>& touch) {
            if (!ContactListener::Count()) return;
            TellCollision(phase, touch, solver_->OwnerOf(touch.a.Get()));
            TellCollision(phase, {touch.b, touch.a, touch.point, -touch.normal, -touch.relativeVelocity},
                          solver_->OwnerOf(touch.b.Get()));
        },
        listed ? &resting_ : nullptr);
    overlaps_.Advance(
        overlaps,
        [&](TouchingPhase phase, const Touching<Collider>& touch) {
            if (!ContactListener::Count()) return;
            TellOverlap(phase, touch.a.Get(), solver_->OwnerOf(touch.a.Get()), touch.b.Get());
            TellOverlap(phase, touch.b.Get(), solver_->OwnerOf(touch.b.Get()), touch.a.Get());
        },
        &quiet);
}

}  // namespace engine
