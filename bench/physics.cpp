// Boxes on a floor, through the host's bodies and colliders, against the same boxes in a bare world of the solver
// library: at rest, and falling onto each other.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/ratio.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "tests/harness/test_host.h"

using namespace engine;

namespace {

constexpr int kBoxes = 2000;
constexpr int kSettlingSteps = 400;  // Enough for every box to fall asleep.
constexpr int kRestingSteps = 200;
constexpr int kFallingSteps = 100;
constexpr int kRounds = 9;
constexpr float kStep = float(Time::kFixedStep);

/// Unit boxes. At rest: one layer, apart, on the floor. Falling: in layers, the boxes of one above those of the next.
std::vector<Vec3> Places(bool falling) {
    std::vector<Vec3> places;
    for (int i = 0; i < kBoxes; ++i) {
        // Whole layers and rows, counted by integer division.
        if (falling) {
            const int layer = i / 400, row = i / 20 % 20;
            places.push_back({float(i % 20) * 1.5f, 3 + float(layer) * 2, float(row) * 1.5f});
        } else {
            const int row = i / 50;
            places.push_back({float(i % 50) * 2, 0.5f, float(row) * 2});
        }
    }
    return places;
}

/// The same boxes in a world of their own, each body with one box shape.
class Peer {
public:
    Peer() {
        world_.setGravity({0, -9.81f, 0});
        world_.setForceUpdateAllAabbs(false);  // As the host has it: a body at rest keeps its bounds.
        floor_.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        world_.addRigidBody(&floor_);
    }
    ~Peer() { Clear(); }

    void Add(const std::vector<Vec3>& places) {
        for (const Vec3& place : places) {
            auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
            btVector3 inertia;
            shape->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape.get(), inertia);
            info.m_startWorldTransform.setOrigin({place.x, place.y, place.z});
            info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.1f;  // The host's.
            world_.addRigidBody(bodies_.emplace_back(std::make_unique<btRigidBody>(info)).get());
        }
    }
    void Clear() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
        bodies_.clear();
        shapes_.clear();
    }
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) world_.stepSimulation(kStep, 0);
    }
    int Awake() const {
        return int(std::count_if(bodies_.begin(), bodies_.end(), [](auto& body) { return body->isActive(); }));
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btBoxShape floorShape_{btVector3(100, 0.5f, 100)};
    btRigidBody floor_{0, nullptr, &floorShape_};
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

/// The same through the host: an object with a box collider and a body for each box, stepped as each fixed step is.
class Host {
public:
    explicit Host(harness::TestHost& host) : host_(host) {
        SceneObject& floor = SceneObject::Create("floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({200, 1, 200});
    }

    void Add(const std::vector<Vec3>& places) {
        for (const Vec3& place : places) {
            SceneObject& box = SceneObject::Create("box");
            box.GetTransform().SetPosition(place);
            box.AddComponent<BoxCollider>();
            box.AddComponent<RigidBody>();
            boxes_.emplace_back(&box);
        }
    }
    void Clear() {
        for (const Handle<SceneObject>& box : boxes_) box->DestroyNow();
        boxes_.clear();
        host_.Step();  // Which frees them.
    }
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) Physics::Get().Step();
    }
    Vec3 Spread() const {
        Vec3 low(1e9f), high(-1e9f);
        for (const Handle<SceneObject>& box : boxes_) {
            low = glm::min(low, box->GetTransform().Position());
            high = glm::max(high, box->GetTransform().Position());
        }
        return high - low;
    }

private:
    harness::TestHost& host_;
    std::vector<Handle<SceneObject>> boxes_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Print(std::string_view what, const std::vector<double>& host, const std::vector<double>& peer,
           std::string_view goal) {
    const double a = Median(host), b = Median(peer);
    fmt::print("{}: host/peer {:.3g} (host {:.3f} ms, peer {:.3f} ms; medians of {} rounds; goal {})\n", what, a / b,
               a * 1e3, b * 1e3, host.size(), goal);
}

}  // namespace

int main() {
    harness::TestHost testHost;
    testHost.Start();
    Host host(testHost);
    Peer peer;

    // At rest: both settle once, and then each round steps both in turn.
    host.Add(Places(false));
    peer.Add(Places(false));
    host.Step(kSettlingSteps);
    peer.Step(kSettlingSteps);
    fmt::print("at rest: {} of {} of the peer's boxes awake; the host's within {:.3g} m of one height\n", peer.Awake(),
               kBoxes, host.Spread().y);
    std::vector<double> hostTimes, peerTimes;
    for (int round = 0; round < kRounds; ++round) {
        peerTimes.push_back(bench::Seconds([&] { peer.Step(kRestingSteps); }) / kRestingSteps);
        hostTimes.push_back(bench::Seconds([&] { host.Step(kRestingSteps); }) / kRestingSteps);
    }
    Print("2,000 boxes at rest on a floor, a step", hostTimes, peerTimes, "at most 1.5");
    host.Clear();
    peer.Clear();

    // Falling: each round makes the boxes again; a world takes them in as part of its first step.
    hostTimes.clear();
    peerTimes.clear();
    const std::vector<Vec3> falling = Places(true);
    for (int round = 0; round < kRounds; ++round) {
        peerTimes.push_back(bench::Seconds([&] {
            peer.Add(falling);
            peer.Step(kFallingSteps);
        }));
        peer.Clear();
        host.Add(falling);
        hostTimes.push_back(bench::Seconds([&] { host.Step(kFallingSteps); }));
        host.Clear();
    }
    Print("2,000 boxes falling, the first 100 steps", hostTimes, peerTimes, "at most 1.3");
}
