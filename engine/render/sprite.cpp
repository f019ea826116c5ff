/*
 * Resolves sprites to a texture and a rectangle, and keeps atlases as hash tables of sprites.
 * Everything that reads a sprite's place goes through `Bind`, which asks the `RenderSystem` for
 * the atlas when there is a tag; the answer fills `texture_` and `rect_`, possibly much later.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <functional>

#include "engine/render/render_system.h"

namespace engine {

// `texture` is copied, not moved, because the other argument reads its size and the order of
// evaluation is not fixed.
Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, Rect::FromCorners(Vec2(0), texture->Size())) {}

Sprite::Sprite(Ref<Texture> texture, Rect rect) : texture_(std::move(texture)), rect_(rect) {}

Sprite::Sprite(std::string atlasTag) : atlasTag_(std::move(atlasTag)) {}

void Sprite::Bind() const {
    if (atlasTag_.empty()) return;
    // An atlas that went with its bundle is asked for again.
    if (texture_.Expired()) {
        texture_ = nullptr;
        requested_ = false;
    }
    const auto& request = RenderSystem::Get().atlasRequested;
    // Without a handler the test stops before `requested_` is set, so a later look asks again.
    // With one, the flag is set before the call and one request goes out, even if the answer is
    // null.
    if (!request || std::exchange(requested_, true)) return;
    // Holds a handle to the sprite, as it may be gone when the answer comes. Pivot, border and
    // scale remain its own.
    request(atlasTag_, [self = Handle<const Sprite>(this)](SpriteAtlas* atlas) {
        if (!self || !atlas) return;
        const Sprite* packed = atlas->GetSprite(self->name);
        if (!packed) return LogError("the atlas {} has no sprite \"{}\"", self->atlasTag_, self->name);
        self->texture_ = packed->texture_;
        self->rect_ = packed->rect_;
    });
}

Texture* Sprite::GetTexture() const {
    Bind();
    return texture_.Get();
}

Rect Sprite::GetRect() const {
    Bind();
    return rect_;
}

Vec4 Sprite::OuterUv() const {
    // Comes before `rect_` is read, since `Bind` may fill it in.
    const Texture* texture = GetTexture();
    return texture ? Vec4(rect_.Min() / texture->Size(), rect_.Max() / texture->Size()) : Vec4(0);
}

Vec4 Sprite::InnerUv() const {
    const Texture* texture = GetTexture();
    // The minus moves right and top inwards: a whole 100 x 50 texture with a border of 10, 5, 10,
    // 5 gives 0.1, 0.1, 0.9, 0.9.
    return texture ? OuterUv() + border / Vec4(texture->Size(), -texture->Size()) : Vec4(0);
}

SpriteAtlas::Slot* SpriteAtlas::Probe(std::string_view spriteName, size_t hash) const {
    // Works as a remainder because the size is a power of two. The loop ends because at least half
    // the slots are free.
    const size_t mask = slots_.size() - 1;
    for (size_t index = hash & mask;; index = (index + 1) & mask) {
        Slot& slot = slots_[index];
        if (!slot.sprite.Identity() || (slot.hash == hash && slot.name == spriteName)) return &slot;
    }
}

Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    if (slots_.empty()) return nullptr;
    return Probe(spriteName, std::hash<std::string_view>{}(spriteName))->sprite.Get();
}

void SpriteAtlas::Add(Ref<Sprite> sprite) {
    // The ninth sprite in 16 slots makes 18 > 16, and the table grows to 32. The swap comes before
    // the moving, as `Probe` looks in `slots_`.
    if (2 * (count_ + 1) > int(slots_.size())) {
        std::vector<Slot> old(std::max<size_t>(16, 2 * slots_.size()));
        std::swap(old, slots_);
        for (Slot& slot : old) {
            if (slot.sprite.Identity()) *Probe(slot.name, slot.hash) = std::move(slot);
        }
    }
    const size_t hash = std::hash<std::string_view>{}(sprite->name);
    Slot& slot = *Probe(sprite->name, hash);
    if (!slot.sprite.Identity()) ++count_;
    slot = Slot{hash, sprite, sprite->name};
}

void SpriteAtlas::Destroy() {
    // The table is emptied first, so a lookup while the sprites end finds nothing.
    for (const Slot& slot : std::exchange(slots_, {})) {
        if (slot.sprite) slot.sprite->Destroy();
    }
    count_ = 0;
    Asset::Destroy();
}

}  // namespace engine
