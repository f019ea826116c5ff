/*
 * Finds sprites by image path, first in the atlases loaded so far and then as loose image files,
 * and puts them on images. `LoadAtlas` feeds `m_listSpriteAtlas`, which the searches walk, so an
 * atlas has to be loaded before its sprites can be found there. `m_dicSpriteAtlas` records atlases
 * by tag, for the engine's requests and for the version data's list.
 */
#include "src/resources/loaders/sprite_loaders.h"

#include "engine/base/files.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"

namespace GameHost {

using engine::Ref;
using engine::Sprite;
using engine::SpriteAtlas;

// Atlases are searched in the order they were loaded, so the earliest one wins when two hold the
// same sprite name. The fragment may match anywhere in the atlas name: "FontDE" admits "FontDE1"
// and "FontDE2". An empty fragment rules out none.
Sprite* SpriteLoaders::FindInAtlases(std::string_view spriteName, std::string_view atlasFragment) const {
    const std::string name(spriteName);
    for (const Ref<SpriteAtlas>& atlas : m_listSpriteAtlas) {
        if (!atlas || atlas->name.find(atlasFragment) == std::string::npos) continue;
        if (Sprite* sprite = atlas->GetSprite(name)) return sprite;
    }
    return nullptr;
}

// Atlases are searched by file name alone, so "UI/Icons/coin" looks for "coin", while the loose
// files use the whole path. A packed sprite costs no request to the store, a ".png" one and a
// ".jpg" two.
Sprite* SpriteLoaders::Find(const std::string& imagePath, std::string_view atlasFragment) {
    if (Sprite* packed = FindInAtlases(engine::FileName(imagePath), atlasFragment)) return packed;
    const Ref<Sprite> png = store_.LoadRes<Sprite>(imagePath, ".png", false);
    return png ? png.Get() : store_.LoadRes<Sprite>(imagePath, ".jpg", false).Get();
}

// The steps are written in reverse, since each lambda needs the next: atlases, then ".png", then
// ".jpg", then a download if `isNet` is set. A packed sprite calls back before this returns. The
// lambdas capture by value because they can outlive the call.
void SpriteLoaders::LoadSprite_Async(const std::string& imagePath, SpriteCallback callBack, bool isNet) {
    if (Sprite* packed = FindInAtlases(engine::FileName(imagePath), "")) return callBack(packed);

    const auto fetched = [=](const std::string& folder, engine::AssetBundle* bundle) {
        Ref<Sprite> sprite;
        for (const char* extension : {".png", ".jpg"}) {
            // Both extensions are tried in the one downloaded bundle; the test of `sprite` keeps a
            // ".png" from being replaced.
            if (bundle && !sprite) sprite = bundle->Load<Sprite>(folder + imagePath + extension);
        }
        callBack(sprite.Get());
    };
    const auto triedJpg = [=, this](Sprite* sprite) {
        if (sprite || !isNet) return callBack(sprite);
        updates_.LoadRes_NetAB(imagePath, true, HotUpdate::kOnDemandLevel, fetched);
    };
    store_.LoadRes<Sprite>(imagePath, ".png", true, [=, this](Sprite* sprite) {
        if (sprite) return callBack(sprite);
        store_.LoadRes<Sprite>(imagePath, ".jpg", true, triedJpg);
    });
}

// Goes straight to the loose file, with no search of the atlases and no download.
void SpriteLoaders::LoadSprite_Async_Alone(const std::string& imagePath, SpriteCallback callBack) {
    store_.LoadRes<Sprite>(imagePath, ".png", true, [=, this](Sprite* sprite) {
        if (sprite) return callBack(sprite);
        store_.LoadRes<Sprite>(imagePath, ".png", true, callBack);
    });
}

// The result tells whether a sprite was found, not whether an image was set: with a null `image`
// and a good path it is still true. A missing sprite sets null on the image, but an empty path
// leaves it as it was.
bool SpriteLoaders::LoadSpriteImage(engine::Image* image, const std::string& imagePath) {
    if (imagePath.empty()) return false;
    Sprite* sprite = LoadSprite(imagePath);
    image ? image->SetSprite(sprite) : engine::LogInfo("加载图片失败 2{}", imagePath);
    return sprite;
}

bool SpriteLoaders::LoadSpriteImage(engine::SpriteRenderer* image, const std::string& imagePath) {
    if (imagePath.empty()) return false;
    Sprite* sprite = LoadSprite(imagePath);
    // The cast to void gives both arms of the conditional the same type.
    image ? void(image->sprite = sprite) : engine::LogInfo("加载图片失败 1{}", imagePath);
    return sprite;
}

void SpriteLoaders::LoadSpriteImage_Async(engine::Handle<engine::Image> image, const std::string& imagePath,
                                          engine::Callback<void(bool)> callBack, bool isNet) {
    const auto loaded = [=](Sprite* sprite) {
        if (!sprite) engine::LogInfo("加载图片失败 3{}", imagePath);
        // The image may have been destroyed during the load, so its handle is tested here;
        // `callBack` still learns whether the sprite was found.
        if (image) image->SetSprite(sprite);
        callBack(sprite != nullptr);
    };
    LoadSprite_Async(imagePath, loaded, isNet);
}

void SpriteLoaders::LoadSpriteImage_Font(engine::Image& image, const std::string& imagePath,
                                         const std::string& fontType) {
    // `fontType` limits only the atlas search. If no matching atlas has the sprite, the loose file
    // is used.
    image.SetSprite(Find(imagePath, fontType));
}

Ref<SpriteAtlas> SpriteLoaders::LoadAtlas(const std::string& path) {
    Ref<SpriteAtlas> atlas = store_.LoadRes<SpriteAtlas>(path, ".spriteatlas", false);
    // One whose bundle was released can never give a sprite again.
    std::erase_if(m_listSpriteAtlas, [](const Ref<SpriteAtlas>& listed) { return !listed; });
    if (atlas) m_listSpriteAtlas.push_back(atlas);
    return atlas;
}

// Answers a request for the atlas of a tag: "Common" loads "Atlas/Common.spriteatlas". A failed
// load is not recorded here, so the next request tries again.
void SpriteLoaders::OnAtlasRequested(const std::string& tag, const std::function<void(SpriteAtlas*)>& action) {
    auto recorded = m_dicSpriteAtlas.find(tag);
    if (recorded == m_dicSpriteAtlas.end() || recorded->second.Expired()) {
        const Ref<SpriteAtlas> atlas = LoadAtlas("Atlas/" + tag);
        if (!atlas) return;
        // The tag may still have an expired entry, which a plain insert would leave in place.
        recorded = m_dicSpriteAtlas.insert_or_assign(tag, atlas).first;
    }
    if (recorded->second) action(recorded->second.Get());
}

void SpriteLoaders::CheckSpriteAtlas() {
    // The loop walks a copy of the names, so it stays valid if the list changes during a load.
    // `m_VersionData` has to be set by then.
    for (const std::string& name : std::vector(catalog_.m_VersionData->dynamicAtlas)) {
        auto recorded = m_dicSpriteAtlas.find(name);
        // A failed load is recorded as null, which is not expired, so later passes do not repeat
        // it.
        if (recorded == m_dicSpriteAtlas.end() || recorded->second.Expired())
            m_dicSpriteAtlas[name] = LoadAtlas("Atlas/" + name);
    }
}

void SpriteLoaders::AddSpriteAtla(const std::string& path) { LoadAtlas(path); }

// Each list keeps its order, with the four English names first: key 5 gives those and then
// "FontDE1" to "FontDE3", seven in all. Key 8 is written out because "FontJA1" comes before them.
std::map<int, std::vector<std::string>> SpriteLoaders::GetLanguageAtlas() const {
    const auto withEnglish = [](std::initializer_list<const char*> own) {
        std::vector<std::string> keys{"FontEnglish1", "FontEnglish2", "FontEnglish3", "FontEnglish4"};
        keys.insert(keys.end(), own.begin(), own.end());
        return keys;
    };
    return {{1, withEnglish({"FontChineseHK1", "FontChineseHK2", "FontChineseHK3"})},
            {2, withEnglish({})},
            {3, withEnglish({"FontChineseHK1", "FontChineseHK2", "FontChineseHK3"})},
            {4, withEnglish({"FontChineseTW", "FontChineseHK1", "FontChineseHK2", "FontChineseHK3"})},
            {5, withEnglish({"FontDE1", "FontDE2", "FontDE3"})},
            {6, withEnglish({"FontFR1", "FontFR2", "FontFR3"})},
            {7, withEnglish({"FontRU1", "FontRU2", "FontRU3"})},
            {8, {"FontJA1", "FontEnglish1", "FontEnglish2", "FontEnglish3", "FontEnglish4", "FontJA2"}},
            {9, withEnglish({"FontKO1", "FontKO2", "FontKO3"})},
            {10, withEnglish({"FontPO1", "FontPO2", "FontPO3"})}};
}

}  // namespace GameHost
