/*
 * Keeps a graphic's mesh and rebuilds it lazily: a change sets a flag and queues the graphic with
 * the UI system, and the mesh is filled again when it is next asked for. A rebuild fills an empty
 * list, runs the enabled modifiers over it in turn and checks the indices. Separate flags record
 * whether vertices or triangles differ from the canvas's copy, so that a move or a tint needs no
 * rebuild.
 */
#include "engine/ui/graphics/graphic.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

ENGINE_COMPONENT(Graphic);
ENGINE_COMPONENT(MeshModifier);

void Graphic::Describe(Fields& fields) {
    fields("color", color_)("raycastTarget", raycastTarget)("material", material);
}

void Graphic::SetTint(Color tint) {
    if (std::exchange(tint_, tint) == tint) return;
    moved_ = true;
    CheckPacking();
}

// Tests the product of vertex colour and tint, so it has to run after a change of either.
void Graphic::CheckPacking() {
    packs_ = std::all_of(mesh_.vertices.begin(), mesh_.vertices.end(),
                         [&](const Vertex& vertex) { return PackedVertex::Fits(vertex.color * tint_); });
}

void Graphic::SetVerticesDirty() {
    // While the flag is set, further calls queue nothing. An inactive graphic only sets it, and
    // `OnEnable` does the queueing.
    if (!std::exchange(dirty_, true) && IsActiveAndEnabled()) UISystem::Get().dirtyGraphics_.emplace_back(this);
}

void Graphic::SetLayoutDirty() {
    if (UIRect* rect = UIRect::Of(GetTransform())) Layout::MarkDirty(*rect);
}

const VertexList& Graphic::GetMesh() {
    if (dirty_ || IsMeshStale()) Rebuild();
    return mesh_;
}

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetObject()); }

Camera* Graphic::ViewCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ViewCamera() : nullptr;
}

void Graphic::PopulateMesh(VertexList& mesh) {
    const Rect rect = GetUIRect().GetRect();
    mesh.AddQuad(rect.Min(), rect.Max(), color_, Vec2(0), Vec2(1));
}

void Graphic::OnAttached() {
    UIElement::OnAttached();
    WatchTransform();
    dirty_ = true;
}

void Graphic::OnEnable() {
    if (dirty_) UISystem::Get().dirtyGraphics_.emplace_back(this);
    TellCanvas();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    TellCanvas();
    SetLayoutDirty();
}

void Graphic::OnParentChanged() {
    if (IsActiveAndEnabled()) TellCanvas();
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
    UISystem::NoteChange();
}

void Graphic::OnTransformChanged() {
    moved_ = true;
    UISystem::NoteChange();
}

void Graphic::TellCanvas() {
    // After a move to another canvas, both the one it left and the one it joined are told.
    if (canvas_) canvas_->MarkRearranged();
    canvas_ = GetCanvas();
    if (canvas_) canvas_->MarkRearranged();
}

void Graphic::Rebuild() {
    ++UISystem::Get().meshRebuilds_;
    // Cleared before the fill, so that a change made during it marks the mesh dirty again.
    dirty_ = false;
    moved_ = true;
    const size_t vertexCount = mesh_.vertices.size();
    const std::vector<uint32_t> indices = std::move(mesh_.indices);
    mesh_.Clear();
    try {
        PopulateMesh(mesh_);
        for (MeshModifier* modifier : GetObject().GetComponents<MeshModifier>()) {
            if (modifier->IsEnabled()) modifier->ModifyMesh(mesh_);
        }
        // Checked after the modifiers, since they may add or drop vertices. A failure anywhere in
        // the block leaves an empty mesh, not half of one.
        for (uint32_t index : mesh_.indices) {
            if (index >= mesh_.vertices.size())
                throw Error("index {} in a mesh of {} vertices", index, mesh_.vertices.size());
        }
    } catch (const std::exception& error) {
        LogError("{} of \"{}\": {}", TypeName(typeid(*this)), GetObject().Path(), error.what());
        mesh_.Clear();
    }
    // The lists grew by doubling; many graphics hold theirs for long.
    const auto fit = [](auto& list) {
        // With 80 vertices in room for 128, 128 > 90 and the list shrinks; with 120 it stays.
        if (list.capacity() > list.size() + list.size() / 8) list.shrink_to_fit();
    };
    fit(mesh_.vertices);
    fit(mesh_.indices);
    // Or-ed in, so that a rebuild with equal triangles does not hide an earlier change.
    regrown_ |= mesh_.vertices.size() != vertexCount || mesh_.indices != indices;
    CheckPacking();
}

void MeshModifier::SetGraphicDirty() const {
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace engine
