#include "bindings/bindings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    using R = ResourceManager;
    using Path = const std::string&;
    lua.Class<R>("ResourceManager")
        .Method("LoadGameObject", &R::LoadGameObject, {"path"},
                "A new copy of the template `path` .. \".prefab\", or nil when it is missing.")
        .Method(
            "LoadGameObject_Async", &R::LoadGameObject_Async, {"fileName", "callBack"},
            "Loads the template asynchronously, falling back on the on-demand fetch, and gives `callBack` a new "
            "copy of it, or nil; nothing at all when it is not found and `LoadRes_NetAB` makes no call for its bundle.")
        .Method("LoadShader", &R::LoadShader, {"path"}, "The shader `path` .. \".shader\", or nil.")
        .Method("LoadMaterial", &R::LoadMaterial, {"path"}, "The material `path` .. \".mat\", or nil.")
        .Method("LoadMaterial_Async", &R::LoadMaterial_Async, {"path", "func"},
                "Loads the material asynchronously, falling back on the on-demand fetch; `func` gets it, or nil; "
                "nothing at all when it is not found and `LoadRes_NetAB` makes no call for its bundle.")
        .Method("LoadTextAsset", &R::LoadTextAsset, {"path"}, "The text asset `path` .. \".txt\", or nil.")
        .Method("LoadText", &R::LoadText, {"path"},
                "The text of the asset `path` .. \".txt\"; \"\" when it is missing.")
        .Method("LoadXml", &R::LoadXml, {"path"}, "The text of the asset `path` .. \".xml\"; \"\" when it is missing.")
        .Method("LoadTexture", &R::LoadTexture, {"imagePath", "ex"},
                "The texture `imagePath` .. `ex` (the extension with its dot, \".png\"), or nil.")
        .Method("LoadTexture_Async", &R::LoadTexture_Async, {"imagePath", "ex", "callBack", {"isNet", false}},
                "Loads the texture asynchronously; `callBack` gets it, or nil. It never fetches on demand, whatever "
                "`isNet` says.")

        .Method("LoadFont", &R::LoadFont, {"path"}, "The font `path` .. \".ttf\", or nil.")
        .Method("GetGameFont", &R::GetGameFont, {"strFont"},
                "The font named `strFont` in `GameMain`'s font list, or nil.")
        .Method("Load_TMP_FontAsset", &R::Load_TMP_FontAsset, {"path"},
                "The distance-field font `path` .. \".asset\", or nil; it is registered, so that rich-text mark-up can "
                "name it.")
        .Method("Load_TMP_SpriteAsset", &R::Load_TMP_SpriteAsset, {"path"},
                "The text sprite set `path` .. \".asset\", or nil; it is registered, so that rich-text mark-up can "
                "name it.")
        .Method("LoadTMPFont", &R::LoadTMPFont, {"name"},
                "The distance-field font \"Fonts & Materials/\" .. `name` .. \".asset\", or nil. Each name is looked "
                "for once: a missing font stays nil for good, and one found is kept until its bundle is released.")
        .Method("LoadTMPFont_Async", &R::LoadTMPFont_Async, {"name", "callBack"},
                "Gives `callBack` the font of `LoadTMPFont`'s cache, or else loads it asynchronously without caching "
                "it and forgets its glyphs first. A font that is missing calls nothing.")
        .Method("ClearTMPFontData", &R::ClearTMPFontData, {},
                "Forgets the glyphs of `GameMain`'s distance-field fonts; when that list is empty it first loads "
                "\"Font/HKPOP SDF\", \"Font/JPFont SDF\" and \"Font/KRFont SDF\" into it.")
        .StaticField("LanguageRes", &R::LanguageRes,
                     "A host list of font names, {\"HKPOP SDF\", \"Acme-Regular SDF\"}, for the scripts' own use.")

        .Method("LoadSprite", &R::LoadSprite, {"imagePath"},
                "The sprite named by the last part of `imagePath` in the loaded atlases, in load order; else the asset "
                "`imagePath` .. \".png\" or \".jpg\"; else nil.")
        .Method("LoadSprite_Async", &R::LoadSprite_Async, {"imagePath", "callBack", {"isNet", false}},
                "As `LoadSprite`, asynchronously, and with `isNet` falling back on the on-demand fetch; `callBack` "
                "gets the sprite, or nil (with `isNet`, nothing at all when it is not found and `LoadRes_NetAB` makes "
                "no call for its bundle).")
        .Method("LoadSprite_Async_Alone", &R::LoadSprite_Async_Alone, {"imagePath", "callBack"},
                "Loads the asset `imagePath` .. \".png\" asynchronously, trying twice, without a look at the atlases; "
                "`callBack` gets the sprite, or nil.")
        .Method(
            "LoadSpriteImage",
            [](R& self, engine::Image* image, Path path) { return self.LoadSpriteImage(image, path); },
            {"image", "imagePath"},
            "Shows the sprite that `LoadSprite` finds on the UI image, or clears it when there is none, and returns "
            "whether one was found. An empty path changes nothing and gives false; a nil image is logged.")
        .Method(
            "LoadSpriteImage",
            [](R& self, engine::SpriteRenderer* image, Path path) { return self.LoadSpriteImage(image, path); },
            {"image", "imagePath"}, "The same for a sprite renderer in the world.")
        .Method("LoadSpriteImage_Async", &R::LoadSpriteImage_Async,
                {"image", "imagePath", "callBack", {"isNet", false}},
                "As `LoadSprite_Async`, then shows the sprite on the image (or clears it) unless the image has been "
                "destroyed meanwhile; `callBack` gets whether a sprite was found.")
        .Method("LoadSpriteImage_Font", &R::LoadSpriteImage_Font, {"image", "imagePath", "fontType"},
                "As `LoadSpriteImage`, but only the atlases whose name contains `fontType` are searched; it returns "
                "nothing, and a nil image is an error.")
        .Method("CheckSpriteAtlas", &R::CheckSpriteAtlas, {},
                "Loads the atlases that the version manifest lists in `dynamicAtlas`, from \"Atlas/\". Each name is "
                "tried once: a missing atlas is not tried again, and one found is loaded again only once its bundle "
                "has been released.")
        .Method("InitSpriteAtlas", &R::InitSpriteAtlas, {}, "The same as `CheckSpriteAtlas`.")
        .Method("AddSpriteAtla", &R::AddSpriteAtla, {"path"},
                "Loads the atlas `path` .. \".spriteatlas\" and adds it to those searched, after the others; a missing "
                "one changes nothing.")
        .Method("GetSpriteByAtlas", &R::GetSpriteByAtlas, {"path"},
                "The sprite named `path` in the loaded atlases, in load order, or nil; no asset is loaded.")
        .Method("GetLanguageAtlas", &R::GetLanguageAtlas, {},
                "A table from each language's number, 1 to 10, to an array of the names of its font atlases; a fixed "
                "list, not the manifest's.")
        .StaticField("s_dicLanguageAtlas", &R::s_dicLanguageAtlas,
                     "From a language's number to its atlases' names, as the version manifest's `listAsset_Language` "
                     "gives them.")
        .StaticField("s_listCurLanguageAtlas", &R::s_listCurLanguageAtlas,
                     "A host list of atlas names for the scripts' own use; empty at first.")

        .Method("LoadAudioClip", &R::LoadAudioClip, {"name"}, "The sound \"Audio/\" .. `name` .. \".mp3\", or nil.")
        .Method("AsyncLoadAudioClip", &R::AsyncLoadAudioClip, {"assetName", "func"},
                "Loads the sound asynchronously, falling back on the on-demand fetch; `func` gets it, or nil, which is "
                "also logged as an error; nothing at all when it is not found and `LoadRes_NetAB` makes no call for "
                "its bundle.")
        .Method("LoadVideoClip", &R::LoadVideoClip, {"name"}, "The video \"Video/\" .. `name` .. \".avi\", or nil.")
        .Method("AsyncLoadVideoClip", &R::AsyncLoadVideoClip, {"assetName", "func"},
                "Loads the \".avi\" video asynchronously, falling back on the on-demand fetch; `func` gets it, or nil, "
                "which is also logged as an error; nothing at all when it is not found and `LoadRes_NetAB` makes no "
                "call for its bundle.")
        .Method("LoadVideoClip_Async", &R::LoadVideoClip_Async, {"assetName", "func"},
                "Loads \"Video/\" .. `assetName` .. \".mp4\" asynchronously, falling back on the on-demand fetch; "
                "`func` gets it, or nil, without a log line; nothing at all when it is not found and `LoadRes_NetAB` "
                "makes no call for its bundle.")

        .Method("SceneLoadByName", &R::SceneLoadByName, {"name", {"add", false}},
                "Loads the scene `name`, beside the open ones if `add`. \"Main\" loads at once; outside resource mode "
                "0 another scene loads once its bundle \"ab_scene_\" .. name has been tried (the downloaded one comes "
                "before the package's) and replaces the open ones, whatever `add` says.")
        .Method("SceneLoadByName_Async", &R::SceneLoadByName_Async,
                {"sceneName", "progress", "callBack", {"add", false}},
                "Loads the scene over several frames: `progress` gets the fraction done, 0 to 1, each frame, and "
                "`callBack` runs once it is loaded. One that fails is logged, and calls nothing. A later load or "
                "unload of the same scene takes the reports over.")
        .Method("SceneUnloadByName_Async", &R::SceneUnloadByName_Async, {"sceneName", "progress", "callBack"},
                "Unloads the open scene `sceneName` over several frames, reporting as `SceneLoadByName_Async` does; a "
                "scene that is not open calls nothing.");
}
