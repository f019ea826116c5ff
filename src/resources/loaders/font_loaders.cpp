/*
 * Fetches fonts and text sprites through the bundle store, and resets the glyphs of distance-field
 * fonts. `m_TmpFont` is filled by the blocking `LoadTMPFont` and read by the asynchronous form
 * too, so an earlier blocking call spares a later one the load. The lists in `GameSettings` are
 * separate from that cache.
 */
#include "src/resources/loaders/font_loaders.h"

#include "src/core/game_settings.h"

namespace GameHost {

using engine::Ref;
using engine::SdfFont;

namespace {

constexpr const char* kFontFolder = "Fonts & Materials/";

// Null is returned unregistered, so callers can test the result as they would a plain load.
template <class T>
Ref<T> Registered(Ref<T> asset) {
    if (asset) engine::Fonts::Get().Register(*asset);
    return asset;
}

}  // namespace

Ref<engine::Font> FontLoaders::LoadFont(const std::string& path) {
    return store_.LoadRes<engine::Font>(path, ".ttf", false);
}

engine::Font* FontLoaders::GetGameFont(const std::string& strFont) const {
    for (const Ref<engine::Font>& font : GameSettings::Instance->listFont) {
        if (font && font->name == strFont) return font.Get();
    }
    return nullptr;
}

Ref<SdfFont> FontLoaders::Load_TMP_FontAsset(const std::string& path) {
    return Registered(store_.LoadRes<SdfFont>(path, ".asset", false));
}

Ref<engine::TextSpriteAsset> FontLoaders::Load_TMP_SpriteAsset(const std::string& path) {
    return Registered(store_.LoadRes<engine::TextSpriteAsset>(path, ".asset", false));
}

// An entry stored as null does not count as expired, so it is a hit: that is how a missing name is
// remembered.
const Ref<SdfFont>* FontLoaders::Cached(const std::string& name) const {
    auto found = m_TmpFont.find(name);
    return found == m_TmpFont.end() || found->second.Expired() ? nullptr : &found->second;
}

Ref<SdfFont> FontLoaders::LoadTMPFont(const std::string& name) {
    if (const Ref<SdfFont>* cached = Cached(name)) return *cached;
    return m_TmpFont[name] = store_.LoadRes<SdfFont>(kFontFolder + name, ".asset", false);
}

// A cached font is handed over before this returns, with its glyphs kept; a newly loaded one has
// them cleared first.
void FontLoaders::LoadTMPFont_Async(const std::string& name, engine::Callback<void(SdfFont*)> callBack) {
    if (const Ref<SdfFont>* cached = Cached(name)) return callBack(cached->Get());
    store_.LoadRes<SdfFont>(kFontFolder + name, ".asset", true, [=](SdfFont* font) {
        if (!font) return;
        font->ClearGlyphs();
        callBack(font);
    });
}

void FontLoaders::ClearTMPFontData() {
    std::vector<Ref<SdfFont>>& fonts = GameSettings::Instance->listTMPFont;
    // The list holds three entries after this even if a load failed, so it is not filled again,
    // and the loop below has to skip nulls.
    if (fonts.empty()) {
        fonts = {Load_TMP_FontAsset("Font/HKPOP SDF"), Load_TMP_FontAsset("Font/JPFont SDF"),
                 Load_TMP_FontAsset("Font/KRFont SDF")};
    }
    for (const Ref<SdfFont>& font : fonts) {
        if (font) font->ClearGlyphs();
    }
}

}  // namespace GameHost
