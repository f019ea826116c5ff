#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws its object for the cameras that see its layer. A subclass gives `LocalBounds` and `AddBatches`.
class Renderer : public Component, public Drawable {
public:
    /// One for each sub-mesh. A change to one shows wherever it is used.
    std::vector<Ref<Material>> sharedMaterials;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    /// The first, or null.
    Material* SharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get(); }
    void SetSharedMaterial(Ref<Material> material);
    /// These first replace the shared materials by copies that are this renderer's alone, once.
    Material* OwnMaterial();
    const std::vector<Ref<Material>>& OwnMaterials();
    /// Sets the first material, and takes it for its own.
    void SetOwnMaterial(Ref<Material> material);

    /// Around what it draws, in its object's space.
    virtual Bounds LocalBounds() = 0;
    virtual Bounds WorldBounds();

    void Describe(Fields& fields) override;

protected:
    /// Called for each camera that may see it, right after `WorldBounds`; calls `Add` for each draw call.
    virtual void AddBatches(DrawList& list) = 0;

    /// A batch with the object's matrix, the lightmap, and the material at `index` or else that of "Sprites/Default".
    Batch MakeBatch(const Mesh& mesh, size_t index = 0) const;
    /// Adds it in this renderer's place in the order.
    void Add(DrawList& list, const Batch& batch) const;
    /// Adds each sub-mesh with its material.
    void AddSubMeshes(DrawList& list, const Mesh& mesh) const;

    // An override calls these.
    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }

private:
    static constexpr const char* kDefaultShader = "Sprites/Default";

    void Submit(DrawList& list) final;
    bool IsWorldOnly() const final { return true; }
    void MakeOwn(Ref<Material>& material);

    std::vector<Handle<Material>> own_;
    float distance_ = 0;  ///< From the camera being served.
};

}  // namespace engine
