#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture. One that was loaded with an atlas tag asks for that atlas when it is first looked at, and
/// has no texture while the request is unanswered.
class Sprite final : public Asset {
public:
    /// The whole texture.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, Rect rect);
    /// The sprite of this one's name in the atlas of that tag.
    explicit Sprite(std::string atlasTag);

    Vec2 pivot{0.5f};  ///< As a fraction of the rectangle.
    Vec4 border{0};    ///< Left, bottom, right, top, in pixels.
    float pixelsPerUnit = 100;

    /// May be null.
    Texture* GetTexture() const;
    /// In its texture, in pixels.
    Rect GetRect() const;
    bool HasBorder() const { return border != Vec4(0); }
    /// Texture coordinates as left, bottom, right, top: of the whole sprite, and of what is inside its border.
    Vec4 OuterUv() const;
    Vec4 InnerUv() const;

private:
    void Bind() const;

    mutable Ref<Texture> texture_;
    mutable Rect rect_;
    std::string atlasTag_;
    mutable bool requested_ = false;
};

/// Sprites that share one texture, found by name in constant time.
class SpriteAtlas final : public Asset {
public:
    /// Null when it has none of exactly that name.
    Sprite* GetSprite(std::string_view spriteName) const;
    int SpriteCount() const { return count_; }
    /// Replaces one of the same name.
    void Add(Ref<Sprite> sprite);

    /// Ends its sprites too.
    void Destroy() override;

private:
    // Open addressing with the name inside the slot: a lookup in a large atlas touches one slot and the sprite's
    // anchor, where a node-based map also walks a bucket's chain (see bench/atlas.cpp).
    struct Slot {
        size_t hash = 0;
        Ref<Sprite> sprite;  ///< Unset in a free slot.
        std::string name;
    };

    Slot* Probe(std::string_view spriteName, size_t hash) const;

    mutable std::vector<Slot> slots_;  ///< A power of two in size, and never more than half full.
    int count_ = 0;
};

}  // namespace engine
