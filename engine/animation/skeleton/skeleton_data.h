#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/render/material.h"

namespace engine {

/// The named images on one texture.
struct SkeletonAtlas {
    /// `text` has a line "NAME X Y WIDTH HEIGHT" for each image. Throws `Error` for a bad one, and without a texture.
    SkeletonAtlas(std::string_view text, Ref<Texture> page, Ref<Material> pageMaterial);

    Ref<Texture> texture;
    Ref<Material> material;               ///< May be null.
    std::map<std::string, Rect> regions;  ///< In pixels from the lower left.
};

/// Where a bone or an image is, in its parent bone's space.
struct BonePlacement {
    float x = 0, y = 0;
    float rotation = 0;  ///< Degrees, anticlockwise.
    float scaleX = 1, scaleY = 1;

    Mat4 Matrix() const;
    void Describe(Fields& fields) { fields("x", x)("y", y)("rotation", rotation)("scaleX", scaleX)("scaleY", scaleY); }
};

struct Bone : BonePlacement {
    std::string name;
    int parent = -1;  ///< Always an earlier bone.
    Mat4 matrix{1};   ///< To the skeleton's space.
};

/// Shows one image at a time on a bone. Later slots are drawn over earlier ones.
struct SkeletonSlot {
    size_t bone = 0;
    int image = -1;  ///< Negative for none.
    Color color;
};

/// All that an animation can change.
struct SkeletonPose {
    std::vector<Bone> bones;
    std::vector<SkeletonSlot> slots;
};

/// One named animation of a skeleton.
class SkeletonClip final : public Object {
public:
    struct BoneKeys {
        size_t bone = 0;
        Curve x, y, rotation, scaleX, scaleY;
    };
    struct SlotKeys {
        size_t slot = 0;
        std::array<Curve, 4> color;
        std::map<float, int> images;  ///< By time.
    };

    std::string name;
    float duration = 0;
    float scale = 1;  ///< From the keys' pixels to units.
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;

    /// Sets what it has keys for. `pose` must be one of the clip's own skeleton.
    void Apply(float time, SkeletonPose& pose) const;
};

/// What the copies of one 2D skeleton share: an `.asset` file. Lengths are in units.
class SkeletonData final : public Asset {
public:
    struct Corner {
        Vec3 position{0};
        Vec2 uv{0};
    };
    /// The corners of an image in its bone's space, clockwise from the lower left.
    using Image = std::array<Corner, 4>;

    /// `scale` is the units to a pixel of the skeleton file. Throws `Error` for a bad file.
    SkeletonData(std::string_view json, const SkeletonAtlas& atlas, float scale);

    /// Null when there is none.
    SkeletonClip* FindAnimation(const std::string& animation) const;

    const SkeletonPose& SetupPose() const { return setup_; }
    const std::vector<Image>& Images() const { return images_; }
    Texture* GetTexture() const { return texture_.Get(); }
    Material* GetMaterial() const { return material_.Get(); }

private:
    SkeletonPose setup_;
    std::vector<Image> images_;
    std::map<std::string, Ref<SkeletonClip>> animations_;
    Ref<Texture> texture_;
    Ref<Material> material_;
};

}  // namespace engine
