#include "bindings/bindings.h"
#include "engine/assets/asset_library.h"
#include "engine/script/vm.h"

using namespace engine;

namespace {

Object* LoadAsset(AssetStore& store, std::string_view name, const ClassName& className) {
    const BoundClass* boundClass = Vm::Get().Bindings().Find(className.name);
    if (!boundClass || !boundClass->type) throw Error("there is no asset class \"{}\"", className.name);
    return store.Load(name, *boundClass->type);
}

}  // namespace

BINDINGS(lua) {
    lua.Class<Asset>("Asset").Field("name", &Asset::name);

    lua.Class<TextAsset, Asset>("TextAsset")
        .Property("text", &TextAsset::Text)
        .ReadOnlyField("bytes", &TextAsset::bytes);

    lua.Class<AssetBundle>("AssetBundle")
        .Property("name", &AssetBundle::Name)
        .Method("Contains", &AssetBundle::Contains, {"name"})
        .Method("GetAllAssetNames", &AssetBundle::Names)
        .Method("LoadAsset", &LoadAsset, {"name", {"className", "TextAsset"}});

    lua.Static("Resources")
        .Function("Load",
                  [](std::string_view name, ClassName type) {
                      return LoadAsset(AssetLibrary::Get().Resources(), name, type);
                  },
                  {"name", {"className", "TextAsset"}});
}
