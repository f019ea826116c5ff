#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Graphic;

enum class RenderMode { Overlay, Camera, World };
ENGINE_ENUM(RenderMode, Overlay, Camera, World)

/// Fades all below it, and can keep pointers from it. Groups multiply.
class CanvasGroup final : public UIElement {
public:
    float alpha = 1;
    bool interactable = true, blocksRaycasts = true;

    // For tweens and clips.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// Whether no group on or above the object has switched interaction off.
    static bool AllowsInteraction(const SceneObject& object);

    void Describe(Fields& fields) override {
        fields("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    }

private:
    bool IsOnePerObject() const override { return true; }
    void Awake() override;
};

/// Cuts off what is drawn and hit below it at its rectangle, as that lies on the screen without rotation.
class RectMask final : public UIElement {
    bool IsOnePerObject() const override { return true; }
    void Awake() override;
};

/// Draws the graphics on and below its object, in the order of the hierarchy. A root canvas that is not in the world
/// makes its rectangle cover the screen. One below another is part of that, unless it has `overrideSorting`.
class Canvas final : public UIElement, private Drawable {
public:
    // A canvas below another has its root's mode and camera.
    RenderMode renderMode = RenderMode::Overlay;
    Handle<Camera> worldCamera;  ///< In the mode `Camera`, without one it is an overlay.
    float planeDistance = 100;

    /// With one, the canvas is as wide as this (`matchWidthOrHeight` 0), as high (1), or in between, on every screen.
    Vec2 referenceResolution{0};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  ///< Pixels to the unit; follows the screen if there is a reference resolution.

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool OverridesSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides);

    /// The canvas that draws what is on `object`, or null.
    static Canvas* Of(const SceneObject& object);
    const Canvas& Root() const;
    /// The camera through which it is seen and pointed at; null for an overlay.
    Camera* ViewCamera() const;

    /// Graphics have come, gone or changed their order.
    void MarkRearranged();

    void Describe(Fields& fields) override;

private:
    friend class Graphic;
    friend class UISystem;

    /// A group or a mask, with what it and those above it come to.
    struct Scope {
        int parent = -1;
        Handle<CanvasGroup> group;
        Handle<RectMask> mask;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    struct Element {
        Handle<Graphic> graphic;
        int scope;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0;
    };

    bool IsOnePerObject() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Rearrange(); }
    void Submit(DrawList& list) override;

    bool DrawsItself() const;
    void Rearrange();
    void FitScreen();
    void Collect();
    void Collect(SceneObject& object, int scope);
    void UpdateMesh();
    /// Writes the vertices of the graphics that moved, or of all, from `first` on into `to`, in this canvas's space.
    void Place(Mesh::WrittenVertices to, size_t first, bool whole);
    template <class Written>
    void Place(std::span<Written> to, size_t first, bool whole);
    /// Whether the point lies on the graphic's rectangle; what only moves and changes of the hierarchy can change.
    static bool Covers(const Element& element, Vec2 screenPoint, const Camera* camera);
    /// Whether the graphic and the groups and masks around it let a pointer there reach it.
    bool Admits(const Element& element, Vec2 screenPoint, const Camera* camera) const;

    bool overrideSorting_ = false;
    bool rearranged_ = true, regrown_ = true;
    std::vector<Scope> scopes_;
    std::vector<Element> elements_;
    Ref<Mesh> mesh_;               ///< All graphics' vertices, in this canvas's space, kept where they are drawn from.
    std::vector<uint32_t> moved_;  ///< Of `elements_`, those to place when `mesh_` is next drawn.
    bool placeAll_ = false;        ///< Instead of those.
    bool packed_ = false;          ///< Whether `mesh_` is of packed vertices, as when every graphic's colours fit.
};

}  // namespace engine
