#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENGINE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 = 4 };
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

/// Draws a sprite, or without one a plain rectangle. A sprite of 100 pixels to the unit has one pixel to a UI unit.
class Image : public Graphic, public LayoutSource {
public:
    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in place of its own while it is set; how a control shows its state.
    void SetOverrideSprite(Ref<Sprite> sprite) { Change(overrideSprite_, std::move(sprite)); }
    Sprite* ActiveSprite() const { return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get(); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }
    bool PreservesAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }
    bool FillsCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { Change(fillCenter_, fill); }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, std::clamp(amount, 0.f, 1.f)); }
    /// 0 from the left or the bottom, 1 from the other side. A radial fill begins at 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Change(fillOrigin_, origin); }
    bool FillsClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }

    /// Sprite pixels to a UI unit.
    float PixelsPerUnit() const;
    /// Gives the rectangle the sprite's own size.
    virtual void SetNativeSize();

    const Texture* MainTexture() const override;
    LayoutSizes GetLayoutSizes(int axis) override;
    void Describe(Fields& fields) override;

protected:
    /// The four lines that cut a bordered sprite into nine, as positions and as texture coordinates.
    struct Slices {
        std::array<Vec2, 4> positions, uvs;
    };

    void PopulateMesh(VertexList& mesh) override;
    bool IsMeshStale() const override { return MainTexture() != builtFor_; }

    /// The rectangle, narrowed to the sprite's aspect if asked.
    Rect DrawingRect(bool preserveAspect) const;
    /// `border` is in sprite pixels: left, bottom, right, top. Pairs that do not fit the rectangle are shrunk.
    Slices Slice(Vec4 border) const;
    void AddSlices(VertexList& mesh, const Slices& slices) const;
    /// Along an axis of `mirrored`, every second tile of the centre is flipped.
    void AddTiles(VertexList& mesh, const Slices& slices, glm::bvec2 mirrored = glm::bvec2(false)) const;
    /// What `PopulateMesh` does when there is a sprite; a subclass can lay it out otherwise.
    virtual void PopulateSprite(VertexList& mesh, const Sprite& sprite);

private:
    void AddFill(VertexList& mesh, Vec4 uv) const;

    Ref<Sprite> sprite_, overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false, fillCenter_ = true, fillClockwise_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    const void* builtFor_ = nullptr;  ///< Only compared: a late atlas or a released bundle changes the texture.
};

/// Draws a texture, such as a camera's target or a video.
class RawImage final : public Graphic {
public:
    Ref<Texture> texture;

    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { Change(uvRect_, rect); }

    const Texture* MainTexture() const override { return texture.Get(); }
    void Describe(Fields& fields) override;

private:
    void PopulateMesh(VertexList& mesh) override;

    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
