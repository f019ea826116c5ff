#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "src/resources/bundle_store.h"

namespace GameHost {

/// Loads the fonts of plain labels, and the distance-field fonts and text sprites of rich ones.
class FontLoaders {
public:
    // Only scripts read it.
    static inline std::vector<std::string> LanguageRes = {"HKPOP SDF", "Acme-Regular SDF"};

    explicit FontLoaders(BundleStore& store) : store_(store) {}

    engine::Ref<engine::Font> LoadFont(const std::string& path);
    /// From `GameMain`'s list.
    engine::Font* GetGameFont(const std::string& strFont) const;

    /// These also register the asset, so that mark-up can name it.
    engine::Ref<engine::SdfFont> Load_TMP_FontAsset(const std::string& path);
    engine::Ref<engine::TextSpriteAsset> Load_TMP_SpriteAsset(const std::string& path);

    /// Loads each name once, even one that is missing.
    engine::Ref<engine::SdfFont> LoadTMPFont(const std::string& name);
    /// Takes from that cache but does not add to it. A load that gives nothing does not call back.
    void LoadTMPFont_Async(const std::string& name, engine::Callback<void(engine::SdfFont*)> callBack);

    /// Forgets the glyphs of `GameMain`'s distance-field fonts, filling that list first if it is empty.
    void ClearTMPFontData();

private:
    /// Null when the name has not been asked for, or its font has been released since.
    const engine::Ref<engine::SdfFont>* Cached(const std::string& name) const;

    BundleStore& store_;
    std::map<std::string, engine::Ref<engine::SdfFont>> m_TmpFont;
};

}  // namespace GameHost
