#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

auto Rank(const SortKey& key) {
    const bool transparent = key.queue > Material::kLastOpaqueQueue;
    const float distance = std::isnan(key.distance) ? 0 : key.distance;
    return std::tuple(transparent, key.sortingLayer, key.sortingOrder, key.queue, transparent ? -distance : distance);
}

}  // namespace

DrawList::DrawList(const Camera* camera, Vec2 pixelSize) : camera_(camera) {
    if (camera) {
        view_ = camera->ViewMatrix();
        viewProjection_ = camera->ProjectionMatrix() * view_;
    } else {
        // Flattens z, so that the overlay has no near and far plane to be cut by.
        viewProjection_ = Compose({-1, -1, 0}, kNoRotation, {2.f / pixelSize, 0});
    }
}

float DrawList::DistanceTo(Vec3 world) const { return camera_ ? TransformPoint(view_, world).z : 0; }

bool DrawList::MaySee(const Bounds& world) const {
    unsigned outsideAll = 0b111111;  // A bit for each plane of the view.
    for (int corner = 0; corner < 8 && outsideAll; ++corner) {
        const Vec3 point = glm::mix(world.min, world.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = viewProjection_ * Vec4(point, 1);
        unsigned outside = 0;
        for (int axis = 0; axis < 3; ++axis) {
            outside = outside << 2 | unsigned(clip[axis] < -clip.w) << 1 | unsigned(clip[axis] > clip.w);
        }
        outsideAll &= outside;
    }
    return !outsideAll;
}

std::vector<const DrawList::Entry*> DrawList::Sorted() const {
    std::vector<const Entry*> sorted;
    sorted.reserve(entries_.size());
    for (const Entry& entry : entries_) sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry* a, const Entry* b) { return Rank(a->key) < Rank(b->key); });
    return sorted;
}

void Drawable::SetDrawn(bool drawn) {
    RenderSystem* system = RenderSystem::Find();
    if (!system || drawn == (ticket_ != 0)) return;
    if (drawn) {
        system->drawables_[ticket_ = ++system->lastTicket_] = this;
    } else {
        system->drawables_.erase(std::exchange(ticket_, 0));
    }
}

}  // namespace engine
