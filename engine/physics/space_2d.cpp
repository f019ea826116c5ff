/*
 * Finds which 2D triggers overlap other colliders, and tells the listeners on both objects when
 * that begins or ends. Each step builds a fresh tree of boxes from the colliders' current areas,
 * so moves need no notice. The overlaps are all gathered before any listener is called, since a
 * listener may enable or disable colliders.
 */
#include "engine/physics/space_2d.h"

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Box {
    Collider2D* collider = nullptr;
    b2PolygonShape shape;
    b2Transform place;
    b2AABB bounds;
};

struct OverlapQuery {
    const b2DynamicTree& tree;
    const Box& trigger;
    std::vector<Touching<Collider2D>>& found;

    bool QueryCallback(int proxy) {
        const Box& other = *static_cast<const Box*>(tree.GetUserData(proxy));
        // The tree compares only upright bounds, which it also widens, so the turned boxes are
        // tested here. Colliders of one object do not meet.
        if (&other.collider->GetObject() != &trigger.collider->GetObject() &&
            b2TestOverlap(&trigger.shape, 0, &other.shape, 0, trigger.place, other.place)) {
            found.push_back({trigger.collider, other.collider});
        }
        return true;
    }
};

void Tell(TouchingPhase phase, Collider2D* self, Collider2D* other) {
    // A handle is null once its collider is gone, so that contact ends unheard.
    if (!self || !other || phase == TouchingPhase::Stay) return;
    self->GetObject().Send<ContactListener2D>([&](ContactListener2D& listener) {
        phase == TouchingPhase::Enter ? listener.OnTriggerEnter2D(*other) : listener.OnTriggerExit2D(*other);
    });
}

}  // namespace

void Space2D::Step() {
    std::vector<Touching<Collider2D>> overlaps = FindOverlaps();
    overlaps_.Advance(overlaps, [](TouchingPhase phase, const Touching<Collider2D>& touch) {
        Tell(phase, touch.a.Get(), touch.b.Get());
        Tell(phase, touch.b.Get(), touch.a.Get());
    });
}

std::vector<Touching<Collider2D>> Space2D::FindOverlaps() const {
    // Without triggers the tree is not built. `Step` still passes on the empty list, so that
    // earlier overlaps can end.
    if (std::none_of(colliders_.begin(), colliders_.end(), [](Collider2D* each) { return each->isTrigger; })) return {};

    b2DynamicTree tree;
    std::vector<Box> boxes;
    boxes.reserve(colliders_.size());  // The tree points into it.
    for (Collider2D* collider : colliders_) {
        const Collider2D::Area area = collider->WorldArea();
        if (!IsWithinReach({area.center, area.radians}) || !IsWithinReach({area.halfSize, 0})) continue;
        Box& box = boxes.emplace_back();
        box.collider = collider;
        box.shape.SetAsBox(area.halfSize.x, area.halfSize.y);
        // Box2D gives polygons a thin skin, which would let boxes with a small gap count as
        // overlapping.
        box.shape.m_radius = 0;
        box.place.Set({area.center.x, area.center.y}, area.radians);
        box.shape.ComputeAABB(&box.bounds, box.place, 0);
        tree.CreateProxy(box.bounds, &box);
    }

    std::vector<Touching<Collider2D>> found;
    for (const Box& box : boxes) {
        OverlapQuery query{tree, box, found};
        // Two triggers that overlap are found once from each side.
        if (box.collider->isTrigger) tree.Query(&query, box.bounds);
    }
    return found;
}

}  // namespace engine
