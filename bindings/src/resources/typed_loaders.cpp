#include "bindings/bindings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    using R = ResourceManager;
    using Path = const std::string&;
    lua.Class<R>("ResourceManager")
        .Method("LoadGameObject", &R::LoadGameObject, {"path"})
        .Method("LoadGameObject_Async", &R::LoadGameObject_Async, {"fileName", "callBack"})
        .Method("LoadShader", &R::LoadShader, {"path"})
        .Method("LoadMaterial", &R::LoadMaterial, {"path"})
        .Method("LoadMaterial_Async", &R::LoadMaterial_Async, {"path", "func"})
        .Method("LoadTextAsset", &R::LoadTextAsset, {"path"})
        .Method("LoadText", &R::LoadText, {"path"})
        .Method("LoadXml", &R::LoadXml, {"path"})
        .Method("LoadTexture", &R::LoadTexture, {"imagePath", "ex"})
        .Method("LoadTexture_Async", &R::LoadTexture_Async, {"imagePath", "ex", "callBack", {"isNet", false}})

        .Method("LoadFont", &R::LoadFont, {"path"})
        .Method("GetGameFont", &R::GetGameFont, {"strFont"})
        .Method("Load_TMP_FontAsset", &R::Load_TMP_FontAsset, {"path"})
        .Method("Load_TMP_SpriteAsset", &R::Load_TMP_SpriteAsset, {"path"})
        .Method("LoadTMPFont", &R::LoadTMPFont, {"name"})
        .Method("LoadTMPFont_Async", &R::LoadTMPFont_Async, {"name", "callBack"})
        .Method("ClearTMPFontData", &R::ClearTMPFontData)
        .StaticField("LanguageRes", &R::LanguageRes)

        .Method("LoadSprite", &R::LoadSprite, {"imagePath"})
        .Method("LoadSprite_Async", &R::LoadSprite_Async, {"imagePath", "callBack", {"isNet", false}})
        .Method("LoadSprite_Async_Alone", &R::LoadSprite_Async_Alone, {"imagePath", "callBack"})
        .Method("LoadSpriteImage",
                [](R& self, engine::Image* image, Path path) { return self.LoadSpriteImage(image, path); },
                {"image", "imagePath"})
        .Method("LoadSpriteImage",
                [](R& self, engine::SpriteRenderer* image, Path path) { return self.LoadSpriteImage(image, path); },
                {"image", "imagePath"})
        .Method("LoadSpriteImage_Async", &R::LoadSpriteImage_Async,
                {"image", "imagePath", "callBack", {"isNet", false}})
        .Method("LoadSpriteImage_Font", &R::LoadSpriteImage_Font, {"image", "imagePath", "fontType"})
        .Method("CheckSpriteAtlas", &R::CheckSpriteAtlas)
        .Method("InitSpriteAtlas", &R::InitSpriteAtlas)
        .Method("AddSpriteAtla", &R::AddSpriteAtla, {"path"})
        .Method("GetSpriteByAtlas", &R::GetSpriteByAtlas, {"path"})
        .Method("GetLanguageAtlas", &R::GetLanguageAtlas)
        .StaticField("s_dicLanguageAtlas", &R::s_dicLanguageAtlas)
        .StaticField("s_listCurLanguageAtlas", &R::s_listCurLanguageAtlas)

        .Method("LoadAudioClip", &R::LoadAudioClip, {"name"})
        .Method("AsyncLoadAudioClip", &R::AsyncLoadAudioClip, {"assetName", "func"})
        .Method("LoadVideoClip", &R::LoadVideoClip, {"name"})
        .Method("AsyncLoadVideoClip", &R::AsyncLoadVideoClip, {"assetName", "func"})
        .Method("LoadVideoClip_Async", &R::LoadVideoClip_Async, {"assetName", "func"})

        .Method("SceneLoadByName", &R::SceneLoadByName, {"name", {"add", false}})
        .Method("SceneLoadByName_Async", &R::SceneLoadByName_Async,
                {"sceneName", "progress", "callBack", {"add", false}})
        .Method("SceneUnloadByName_Async", &R::SceneUnloadByName_Async, {"sceneName", "progress", "callBack"});
}
