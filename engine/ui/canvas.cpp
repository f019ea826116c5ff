/*
 * Draws the graphics under a canvas as one mesh in as few batches as their order allows. `Submit`
 * calls `UpdateMesh`, which collects the elements again if the hierarchy was marked as rearranged,
 * joins their indices and marks what moved; the mesh later calls `Place` to have its vertices
 * written. Each element points to a scope, a node in a tree of groups and masks in which parents
 * come before children. `Submit` works out alpha and clip along that tree, and `Admits` climbs it
 * to decide whether a graphic takes a pointer.
 */
#include "engine/ui/canvas.h"

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

Canvas* CanvasAbove(const Canvas& canvas) {
    // Begins at the parent, so that a canvas does not find itself.
    const Transform* parent = canvas.GetTransform().Parent();
    return parent ? parent->GetObject().GetComponentInParent<Canvas>() : nullptr;
}

void RearrangeAround(const Component& component) {
    // A group also fades the canvases below it that draw themselves, so these must collect their
    // scopes again as well.
    for (Canvas* canvas : component.GetObject().GetComponentsInChildren<Canvas>()) canvas->MarkRearranged();
    if (Canvas* canvas = Canvas::Of(component.GetObject())) canvas->MarkRearranged();
}

bool Continues(const Batch& run, const Batch& next) {
    // The index ranges must touch, so a skipped graphic in between ends the run.
    return run.material == next.material && run.texture == next.texture && run.tint == next.tint &&
           run.clip == next.clip && run.range->first + run.range->count == next.range->first;
}

}  // namespace

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(RectMask);

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const auto* group = at->GetObject().GetComponent<CanvasGroup>();
        // One enabled group that is not interactable, at any height, is enough to forbid it;
        // disabled groups do not count.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void CanvasGroup::Awake() { RearrangeAround(*this); }

void RectMask::Awake() { RearrangeAround(*this); }

void Canvas::Describe(Fields& fields) {
    fields("renderMode", renderMode)("worldCamera", worldCamera)("planeDistance", planeDistance);
    fields("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight)("scaleFactor",
                                                                                                 scaleFactor);
    fields("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder)("overrideSorting", overrideSorting_);
}

// A nested canvas without its own sorting leaves its graphics to the one above. The topmost always
// draws itself, so the result is null only where there is no canvas at all.
Canvas* Canvas::Of(const SceneObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    while (canvas && !canvas->DrawsItself()) canvas = CanvasAbove(*canvas);
    return canvas;
}

bool Canvas::DrawsItself() const { return overrideSorting_ || !CanvasAbove(*this); }

const Canvas& Canvas::Root() const {
    const Canvas* above = CanvasAbove(*this);
    return above ? above->Root() : *this;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::Overlay) return nullptr;
    // Null for a `Camera` canvas without a camera, which is then fitted and drawn like an overlay.
    // A world canvas falls back on the main camera.
    return root.worldCamera || root.renderMode == RenderMode::Camera ? root.worldCamera.Get() : Camera::Main();
}

void Canvas::MarkRearranged() {
    // Only a mark: the walk waits for the next `Collect`, so many changes cost one.
    rearranged_ = true;
    UISystem::NoteChange();
}

void Canvas::SetOverrideSorting(bool overrides) {
    overrideSorting_ = overrides;
    // The graphics pass between this canvas and one above it, so both have to collect again.
    Rearrange();
}

void Canvas::OnEnable() {
    UISystem::Get().Add(*this);
    SetDrawn(true);
    Rearrange();
    FitScreen();
}

void Canvas::OnDisable() {
    UISystem::Get().Remove(*this);
    SetDrawn(false);
    Rearrange();
}

void Canvas::Rearrange() {
    for (Canvas* canvas = this; canvas; canvas = CanvasAbove(*canvas)) canvas->MarkRearranged();
}

void Canvas::FitScreen() {
    // A nested canvas takes its place from its parent's layout, and a world canvas keeps the one
    // it was given.
    if (renderMode == RenderMode::World || CanvasAbove(*this)) return;
    const Camera* camera = ViewCamera();
    const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        const Vec2 ratio = pixels / referenceResolution;
        // Blends the two ratios as powers. With ratios of 2 and 1, a match of 0 gives 2, 1 gives
        // 1, and 0.5 gives about 1.41.
        scaleFactor = ratio.x * std::pow(ratio.y / ratio.x, std::clamp(matchWidthOrHeight, 0.f, 1.f));
    }
    // Keeps the divisions below from meeting 0. The comparison is false for NaN as well, which
    // becomes 0.001.
    scaleFactor = scaleFactor > 0.001f ? std::min(scaleFactor, 1000.f) : 0.001f;

    UIRect& rect = GetUIRect();
    rect.SetPivot(Vec2(0.5f));
    for (int axis : {0, 1}) rect.SetSize(axis, pixels[axis] / scaleFactor);

    const Transform* eye = camera ? &camera->GetTransform() : nullptr;
    // Without a camera one world unit is one pixel, and the pivot in the middle puts the canvas at
    // half the screen size.
    const Vec3 position = eye ? eye->Position() + eye->Forward() * planeDistance : Vec3(pixels / 2.f, 0);
    const Quat rotation = eye ? eye->Rotation() : kNoRotation;
    // With a camera, the height of the rectangle fills the view at the plane: a view 10 high and a
    // rectangle of 1000 give 0.01.
    const Vec3 scale(eye ? camera->ViewSizeAt(planeDistance).y / rect.Size().y : scaleFactor);
    // Setting what is there already would still count as a move of every graphic.
    Transform& transform = GetTransform();
    if (glm::distance(transform.Position(), position) > scale.x * 0.01f) transform.SetPosition(position);
    // The absolute value, because a quaternion and its negative are the same rotation.
    if (std::abs(glm::dot(transform.Rotation(), rotation)) < 1 - 1e-7f) transform.SetRotation(rotation);
    if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
}

void Canvas::Collect() {
    if (!std::exchange(rearranged_, false)) return;
    regrown_ = true;
    elements_.clear();
    // Scope 0 has no group and no mask, and is where every chain of parents ends.
    scopes_.assign(1, {});
    if (!DrawsItself()) return;

    // The groups above it still fade it; masks above it do not cut it.
    int scope = 0;
    for (const Transform* above = GetTransform().Parent(); above; above = above->Parent()) {
        if (auto* group = above->GetObject().GetComponent<CanvasGroup>()) {
            // The new scope takes the current one as its parent and becomes current itself. This
            // nests the groups from the inside out, which does not matter for a product of alphas.
            scopes_.push_back({std::exchange(scope, int(scopes_.size())), group});
        }
    }
    Collect(GetObject(), scope);
}

void Canvas::Collect(SceneObject& object, int scope) {
    // A nested canvas with its own sorting collects its subtree itself, and a disabled one hides
    // it.
    const auto* nested = object.GetComponent<Canvas>();
    if (!object.ActiveSelf() || (nested && nested != this && (nested->overrideSorting_ || !nested->IsEnabled())))
        return;

    auto* group = object.GetComponent<CanvasGroup>();
    auto* mask = object.GetComponent<RectMask>();
    // Pushed before the object's own graphics are added, so its group and mask apply to these too.
    if (group || mask) scopes_.push_back({std::exchange(scope, int(scopes_.size())), group, mask});
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) elements_.push_back({graphic, scope});
    }
    // Children come after their parent's graphics and so are drawn over them.
    for (Transform* child : object.GetTransform().Children()) Collect(child->GetObject(), scope);
}

void Canvas::UpdateMesh() {
    Collect();
    // What moved is placed where the mesh is drawn from, when it is next drawn.
    const size_t placed = moved_.size();
    bool packs = true;
    for (uint32_t i = 0; i < elements_.size(); ++i) {
        Graphic* graphic = elements_[i].graphic.Get();
        if (!graphic) continue;
        if (graphic->dirty_ || graphic->IsMeshStale()) graphic->Rebuild();
        // `|=` does not short-circuit, so the flag of every graphic is cleared even once the mesh
        // is known to regrow.
        regrown_ |= std::exchange(graphic->regrown_, false);
        packs &= graphic->packs_;
        if (std::exchange(graphic->moved_, false) && !regrown_ && !placeAll_) moved_.push_back(i);
    }
    // Colours that 8 bits would change keep the vertices whole, so that they look the same either way.
    regrown_ |= std::exchange(packed_, packs) != packs;

    if (std::exchange(regrown_, false)) {
        size_t indexCount = 0;
        for (const Element& element : elements_)
            indexCount += element.graphic ? element.graphic->mesh_.indices.size() : 0;
        std::vector<uint32_t> indices;
        indices.reserve(indexCount);
        uint32_t vertexCount = 0;
        for (Element& element : elements_) {
            if (!element.graphic) continue;
            const VertexList& own = element.graphic->mesh_;
            element.vertexCount = uint32_t(own.vertices.size());
            // After a graphic of 4 vertices the next one starts at 4, and its index 2 becomes 6.
            element.firstVertex = std::exchange(vertexCount, vertexCount + element.vertexCount);
            element.firstIndex = uint32_t(indices.size());
            for (uint32_t index : own.indices) indices.push_back(element.firstVertex + index);
        }
        if (!mesh_) mesh_ = New<Mesh>();
        mesh_->SetWrittenGeometry(
            vertexCount, std::move(indices),
            [this](Mesh::WrittenVertices to, size_t first, bool whole) { Place(to, first, whole); }, packed_);
        moved_.clear();
        placeAll_ = false;
    } else if (moved_.size() > elements_.size()) {
        // Not drawn for a while: all of it, rather than a list that grows.
        moved_.clear();
        placeAll_ = true;
        mesh_->MarkWritten(0, mesh_->VertexCount());
    } else {
        // Those before `placed` were marked by earlier calls and still wait to be written.
        for (size_t i = placed; i < moved_.size(); ++i) {
            const Element& element = elements_[moved_[i]];
            mesh_->MarkWritten(element.firstVertex, element.vertexCount);
        }
    }
}

void Canvas::Place(Mesh::WrittenVertices written, size_t first, bool whole) {
    std::visit([&](auto to) { Place(to, first, whole); }, written);
}

template <class Written>
void Canvas::Place(std::span<Written> to, size_t first, bool whole) {
    // Vertices are stored in the space of the canvas, so that graphics with different transforms
    // can share a batch.
    const Mat4 toCanvas = GetTransform().InverseWorldMatrix();
    const auto place = [&](const Element& element) {
        const Graphic* graphic = element.graphic.Get();
        if (!graphic || element.vertexCount == 0 || element.firstVertex < first ||
            element.firstVertex + element.vertexCount > first + to.size())
            return;
        // Straight from the local placement for what hangs from the canvas itself, which is most of it.
        const Transform& at = graphic->GetTransform();
        const Mat4 matrix = at.Parent() == &GetTransform()
                                ? Compose(at.LocalPosition(), at.LocalRotation(), at.LocalScale())
                                : toCanvas * at.WorldMatrix();
        const std::vector<Vertex>& own = graphic->mesh_.vertices;
        // `to` begins at vertex `first` of the mesh, not at 0.
        Written* placed = &to[element.firstVertex - first];
        // Its vertices can only have changed in number if it is rebuilt, which regrows the mesh before it is drawn.
        for (size_t i = 0; i < std::min<size_t>(own.size(), element.vertexCount); ++i) {
            placed[i].position = TransformPoint(matrix, own[i].position);
            if constexpr (std::is_same_v<Written, PackedVertex>) {
                placed[i].SetColor(own[i].color * graphic->tint_);
            } else {
                placed[i].color = own[i].color * graphic->tint_;
                placed[i].normal = own[i].normal;
            }
            placed[i].uv = own[i].uv;
            placed[i].uv1 = own[i].uv1;
        }
    };
    if (whole || placeAll_) {
        for (const Element& element : elements_) place(element);
    } else {
        // May hold the moves of several updates, as only writing the vertices or rebuilding the
        // mesh empties it.
        for (uint32_t i : moved_) place(elements_[i]);
    }
    moved_.clear();
    placeAll_ = false;
}

void Canvas::Submit(DrawList& list) {
    const Canvas& root = Root();
    const Camera* camera = list.GetCamera();
    // A world canvas shows in each camera that sees its layer, the others only in their own view;
    // for an overlay both sides are null.
    const bool seen =
        root.renderMode == RenderMode::World ? camera && camera->Sees(GetObject().Layer()) : camera == ViewCamera();
    if (!seen || !root.IsActiveAndEnabled()) return;
    UpdateMesh();

    // One pass is enough, since a parent's index is lower than its children's. Alphas multiply, so
    // 0.5 inside 0.5 gives 0.25.
    for (Scope& scope : std::span(scopes_).subspan(1)) {
        const Scope& outer = scopes_[size_t(scope.parent)];
        scope.alpha =
            outer.alpha * (scope.group && scope.group->IsEnabled() ? std::clamp(scope.group->alpha, 0.f, 1.f) : 1);
        scope.clip = outer.clip;
        if (!scope.mask || !scope.mask->IsEnabled()) continue;
        const Rect own = scope.mask->GetUIRect().RectIn(GetTransform()), limit = outer.clip.value_or(own);
        // Nested masks leave what they share: 0 to 100 and 50 to 200 give 50 to 100.
        scope.clip = Rect::FromCorners(glm::max(own.Min(), limit.Min()), glm::min(own.Max(), limit.Max()));
    }

    // One key for the whole canvas, so its batches are sorted against other canvases as a unit.
    const SortKey key{RenderSystem::Get().SortingLayer(sortingLayerName), sortingOrder, Material::kTransparentQueue,
                      list.DistanceTo(GetTransform().Position())};
    Batch run{.mesh = mesh_.Get(), .range = IndexRange(), .matrix = GetTransform().WorldMatrix()}, next = run;
    for (const Element& element : elements_) {
        const Graphic* graphic = element.graphic.Get();
        const Scope& scope = scopes_[size_t(element.scope)];
        if (!graphic || scope.alpha == 0) continue;
        const VertexList& own = graphic->mesh_;
        // Turn 0 is what lies before the first section. With 30 indices and sections at 6 and 18,
        // the ranges are 0 to 6, 6 to 18 and 18 to 30.
        for (size_t i = 0; i <= own.sections.size(); ++i) {
            const VertexList::Section* section = i > 0 ? &own.sections[i - 1] : nullptr;
            const uint32_t first = section ? section->firstIndex : 0;
            const uint32_t end = i < own.sections.size() ? own.sections[i].firstIndex : uint32_t(own.indices.size());
            if (end <= first) continue;
            next.range = {element.firstIndex + first, end - first};
            // The graphic's own material serves for the part before the sections and for sections
            // that name none.
            next.material = section && section->material ? section->material.Get() : graphic->MaterialForRendering();
            next.texture = section ? section->texture.Get() : graphic->MainTexture();
            next.tint.a = scope.alpha;
            next.clip = scope.clip;
            if (Continues(run, next)) {
                run.range->count += next.range->count;
                continue;
            }
            if (run.range->count > 0) list.Add(key, run);
            run = next;
        }
    }
    // The loop adds a run only when the next one breaks it, so the last is still open here.
    if (run.range->count > 0) list.Add(key, run);
}

bool Canvas::Covers(const Element& element, Vec2 screenPoint, const Camera* camera) {
    const Graphic* graphic = element.graphic.Get();
    // Tests the rectangle alone; masks and groups are left to `Admits`.
    return graphic && graphic->GetUIRect().ContainsScreenPoint(screenPoint, camera);
}

bool Canvas::Admits(const Element& element, Vec2 screenPoint, const Camera* camera) const {
    const Graphic* graphic = element.graphic.Get();
    if (!graphic || !graphic->raycastTarget) return false;
    // Climbs from the innermost scope and stops at 0. The groups above the canvas are in the chain
    // too, so they can also refuse the pointer.
    for (int at = element.scope; at > 0; at = scopes_[size_t(at)].parent) {
        const Scope& scope = scopes_[size_t(at)];
        if (scope.group && scope.group->IsEnabled() && !scope.group->blocksRaycasts) return false;
        if (scope.mask && scope.mask->IsEnabled() && !scope.mask->GetUIRect().ContainsScreenPoint(screenPoint, camera))
            return false;
    }
    return true;
}

}  // namespace engine
