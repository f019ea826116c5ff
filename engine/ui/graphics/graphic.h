#pragma once

#include "engine/ui/graphics/vertex_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;

/// Decides which points of the graphics on and below its object take pointers. An object's first one counts.
class HitFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera) = 0;

protected:
    virtual ~HitFilter() = default;
};

/// Something that a canvas draws and that pointers can hit. A subclass overrides `PopulateMesh`, and calls
/// `SetVerticesDirty` when that would give something else.
class Graphic : public UIElement {
public:
    bool raycastTarget = true;
    Ref<Material> material;  ///< Null for that of "UI/Default".

    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    /// Multiplies the mesh without rebuilding it; how a control shows its state.
    void SetTint(Color tint);

    /// These two are asked in every drawn frame, so a change needs no rebuild.
    virtual const Texture* MainTexture() const { return nullptr; }
    virtual const Material* MaterialForRendering() const { return material.Get(); }

    /// The mesh is built again before it is next drawn.
    void SetVerticesDirty();
    /// Its sizes for layout have changed.
    void SetLayoutDirty();
    /// With its modifiers applied, and up to date.
    const VertexList& GetMesh();

    /// These give null outside a canvas; the second also on an overlay.
    Canvas* GetCanvas() const;
    Camera* ViewCamera() const;

    void Describe(Fields& fields) override;

protected:
    /// Fills the empty list; by default with the rectangle in the graphic's colour. It must call no script.
    virtual void PopulateMesh(VertexList& mesh);
    /// Asked in every drawn frame, by a graphic whose mesh can go out of date without its hearing of it.
    virtual bool IsMeshStale() const { return false; }

    /// Sets a field that the mesh depends on.
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
    }

    // An override calls these.
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnRectChanged() override;
    void OnTransformChanged() override;

private:
    friend class Canvas;
    friend class UISystem;

    void Rebuild();
    void TellCanvas();
    /// Sets `packs_`.
    void CheckPacking();

    Color color_, tint_;
    VertexList mesh_;
    Handle<Canvas> canvas_;  ///< The one that was last told of it.
    bool dirty_ = false;
    bool moved_ = true;    ///< The canvas's copy of its vertices is out of date.
    bool regrown_ = true;  ///< So is the canvas's copy of its triangles.
    bool packs_ = true;    ///< Its tinted colours are kept exactly in 8 bits, as in a `PackedVertex`.
};

/// Changes the mesh of the graphic on its object, after those before it on the object.
class MeshModifier : public UIElement {
public:
    virtual void ModifyMesh(VertexList& mesh) = 0;

    /// For when `ModifyMesh` would do something else.
    void SetGraphicDirty() const;

protected:
    // An override calls these.
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace engine
