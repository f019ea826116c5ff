#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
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

bool IsMergeable(const Batch& batch) {
    const Shader* shader = batch.material ? batch.material->shader.Get() : nullptr;
    return batch.mergeable && batch.mesh && shader && shader->IgnoresModelSpace() && !batch.clip;
}

bool AreAlike(const Batch& a, const Batch& b) {
    return a.material == b.material && a.texture == b.texture && a.depthTest == b.depthTest &&
           a.lightmap == b.lightmap && a.lightmapScaleOffset == b.lightmapScaleOffset;
}

/// What a matrix's linear part decides, made again only when that part changes: the pieces of a run mostly share it.
/// It is compared bit for bit, so that what is made is what the matrix itself would give.
template <class Made>
class ByLinearPart {
public:
    explicit ByLinearPart(Made (*make)(const glm::mat3&)) : make_(make) {}

    const Made& operator()(const Mat4& matrix) {
        const glm::mat3 linear(matrix);
        if (!known_ || !SameBits(linear, linear_)) {
            known_ = true;
            linear_ = linear;
            made_ = make_(linear);
        }
        return made_;
    }

private:
    Made (*make_)(const glm::mat3&);
    bool known_ = false;
    glm::mat3 linear_{};
    Made made_{};
};

/// The batches' triangles in the world, in their order, facing as they did. Where tints differ, each is put into the
/// vertex colours, by which shaders multiply it. While the pieces give the triangles that the mesh holds, as they do
/// while the same pieces stay in the run, their vertices are written over its own in place, in one pass over them; from
/// the first that differs on, triangles and vertices are made anew.
void MergeInto(std::span<const DrawList::Entry* const> run, Batch& merged, Mesh& mesh) {
    const Color tint = run.front()->batch.tint;
    const bool oneTint =
        std::all_of(run.begin(), run.end(), [&](const DrawList::Entry* entry) { return entry->batch.tint == tint; });

    const std::vector<uint32_t>& held = mesh.Indices();
    const std::span<Vertex> heldVertices = mesh.EditVertices();
    std::vector<uint32_t> indices;
    std::vector<Vertex> fresh;
    bool asHeld = true;
    size_t indexCount = 0, vertexCount = 0;
    const auto leaveHeld = [&] {
        asHeld = false;
        indices.assign(held.begin(), held.begin() + ptrdiff_t(indexCount));
        fresh.assign(heldVertices.begin(), heldVertices.begin() + ptrdiff_t(vertexCount));
    };
    // A mirrored piece winds the other way round, as drawing it alone would have taken into account.
    ByLinearPart<bool> mirrored([](const glm::mat3& linear) { return glm::determinant(linear) < 0; });
    ByLinearPart<glm::mat3> normalMatrix([](const glm::mat3& linear) { return glm::transpose(glm::inverse(linear)); });
    for (const DrawList::Entry* entry : run) {
        const Batch& batch = entry->batch;
        const std::vector<Vertex>& ownVertices = batch.mesh->Vertices();
        if (asHeld && vertexCount + ownVertices.size() > heldVertices.size()) leaveHeld();

        const std::vector<uint32_t>& own = batch.mesh->Indices();
        const IndexRange range = batch.range.value_or(IndexRange{0, uint32_t(own.size())});
        const bool turned = mirrored(batch.matrix);
        const auto first = uint32_t(vertexCount);
        for (uint32_t at = range.first; at + 3 <= range.first + range.count; at += 3) {
            const uint32_t triangle[3] = {first + own[at], first + own[turned ? at + 2 : at + 1],
                                          first + own[turned ? at + 1 : at + 2]};
            if (asHeld) {
                if (indexCount + 3 <= held.size() && std::equal(triangle, triangle + 3, &held[indexCount])) {
                    indexCount += 3;
                    continue;
                }
                leaveHeld();
            }
            indices.insert(indices.end(), triangle, triangle + 3);
            indexCount += 3;
        }

        if (!asHeld) fresh.resize(vertexCount + ownVertices.size());
        Vertex* placed = (asHeld ? heldVertices.data() : fresh.data()) + vertexCount;
        const glm::mat3& normals = normalMatrix(batch.matrix);
        for (const Vertex& ownVertex : ownVertices) {
            Vertex& vertex = *placed++ = ownVertex;
            vertex.position = TransformPoint(batch.matrix, ownVertex.position);
            vertex.normal = normals * ownVertex.normal;
            if (!oneTint) vertex.color = ownVertex.color * batch.tint;
        }
        vertexCount += ownVertices.size();
    }
    if (asHeld && (indexCount != held.size() || vertexCount != heldVertices.size())) leaveHeld();
    if (!asHeld) mesh.SetGeometry(std::move(fresh), std::move(indices));
    mesh.normalsUnread = !merged.material->shader->ReadsNormals();

    merged.mesh = &mesh;
    merged.range.reset();
    merged.matrix = Mat4(1);
    if (!oneTint) merged.tint = Color();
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

void DrawList::Add(const SortKey& key, const Batch& batch) {
    entries_.push_back({key, batch});
    if (!order_.empty()) {
        merged_.clear();
        order_.clear();
    }
}

std::vector<const DrawList::Entry*> DrawList::Sorted() const {
    if (!order_.empty() || entries_.empty()) return order_;
    std::vector<const Entry*> sorted;
    sorted.reserve(entries_.size());
    for (const Entry& entry : entries_) sorted.push_back(&entry);
    const auto before = [](const Entry* a, const Entry* b) { return Rank(a->key) < Rank(b->key); };
    // Often they came in order already.
    if (!std::is_sorted(sorted.begin(), sorted.end(), before)) std::stable_sort(sorted.begin(), sorted.end(), before);
    return sorted;
}

void DrawList::Merge(std::vector<Ref<Mesh>>& meshes) {
    if (!order_.empty()) return;
    const std::vector<const Entry*> sorted = Sorted();
    order_.reserve(sorted.size());
    size_t used = 0;
    for (size_t first = 0, end = 0; first < sorted.size(); first = end) {
        const Batch& lead = sorted[first]->batch;
        end = first + 1;
        if (IsMergeable(lead)) {
            while (end < sorted.size() && IsMergeable(sorted[end]->batch) && AreAlike(lead, sorted[end]->batch)) ++end;
        }
        if (end - first < 2) {
            order_.push_back(sorted[first]);
            continue;
        }
        if (used == meshes.size()) meshes.push_back(New<Mesh>());
        Entry& merged = merged_.emplace_back(*sorted[first]);
        MergeInto(std::span(sorted).subspan(first, end - first), merged.batch, *meshes[used++]);
        order_.push_back(&merged);
    }
}

void Drawable::SetDrawn(bool drawn) {
    RenderSystem* system = RenderSystem::Find();
    if (!system || drawn == (ticket_ != 0)) return;
    if (drawn) {
        system->AddDrawable(*this, ticket_, IsWorldOnly());
    } else {
        system->RemoveDrawable(std::exchange(ticket_, 0));
    }
}

}  // namespace engine
