#include "engine/render/sprite.h"

#include "engine/render/render_system.h"

namespace engine {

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
    if (!request || std::exchange(requested_, true)) return;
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
    const Texture* texture = GetTexture();
    return texture ? Vec4(rect_.Min() / texture->Size(), rect_.Max() / texture->Size()) : Vec4(0);
}

Vec4 Sprite::InnerUv() const {
    const Texture* texture = GetTexture();
    return texture ? OuterUv() + border / Vec4(texture->Size(), -texture->Size()) : Vec4(0);
}

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto found = sprites_.find(spriteName);
    return found == sprites_.end() ? nullptr : found->second.Get();
}

void SpriteAtlas::Add(Ref<Sprite> sprite) {
    const std::string spriteName = sprite->name;
    sprites_[spriteName] = std::move(sprite);
}

void SpriteAtlas::Destroy() {
    for (const auto& [spriteName, sprite] : std::exchange(sprites_, {})) {
        if (sprite) sprite->Destroy();
    }
    Asset::Destroy();
}

}  // namespace engine
