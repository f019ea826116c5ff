#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "src/resources/update/hot_update.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace GameHost {

/// Finds sprites: by the last part of their path in the loaded atlases, in load order, and else as ".png" or ".jpg".
class SpriteLoaders {
public:
    using SpriteCallback = engine::Callback<void(engine::Sprite*)>;

    // Only scripts read it.
    static inline std::vector<std::string> s_listCurLanguageAtlas;

    SpriteLoaders(const BundleCatalog& catalog, BundleStore& store, HotUpdate& updates)
        : catalog_(catalog), store_(store), updates_(updates) {}

    engine::Sprite* LoadSprite(const std::string& imagePath) { return Find(imagePath, ""); }
    /// With `isNet` it falls back on the on-demand fetch.
    void LoadSprite_Async(const std::string& imagePath, SpriteCallback callBack, bool isNet);
    /// The ".png" alone, without a look at the atlases; tried twice.
    void LoadSprite_Async_Alone(const std::string& imagePath, SpriteCallback callBack);

    /// These return whether a sprite was found; if none was, the image is cleared. An empty path changes nothing.
    bool LoadSpriteImage(engine::Image* image, const std::string& imagePath);
    bool LoadSpriteImage(engine::SpriteRenderer* image, const std::string& imagePath);
    void LoadSpriteImage_Async(engine::Handle<engine::Image> image, const std::string& imagePath,
                               engine::Callback<void(bool)> callBack, bool isNet);
    /// Of the atlases, only those whose name contains `fontType` count.
    void LoadSpriteImage_Font(engine::Image& image, const std::string& imagePath, const std::string& fontType);

    /// These load the version manifest's atlases, each once, even one that is missing.
    void CheckSpriteAtlas();
    void InitSpriteAtlas() { CheckSpriteAtlas(); }
    void AddSpriteAtla(const std::string& path);
    engine::Sprite* GetSpriteByAtlas(const std::string& path) const { return FindInAtlases(path, ""); }
    /// The font atlases of each language, by its number.
    std::map<int, std::vector<std::string>> GetLanguageAtlas() const;

protected:
    /// Leaves the request unanswered when there is no such atlas.
    void OnAtlasRequested(const std::string& tag, const std::function<void(engine::SpriteAtlas*)>& action);

private:
    engine::Sprite* FindInAtlases(std::string_view spriteName, std::string_view atlasFragment) const;
    engine::Sprite* Find(const std::string& imagePath, std::string_view atlasFragment);
    engine::Ref<engine::SpriteAtlas> LoadAtlas(const std::string& path);

    const BundleCatalog& catalog_;
    BundleStore& store_;
    HotUpdate& updates_;
    std::map<std::string, engine::Ref<engine::SpriteAtlas>> m_dicSpriteAtlas;
    std::vector<engine::Ref<engine::SpriteAtlas>> m_listSpriteAtlas;
};

}  // namespace GameHost
