/*
 * Gives scripts the asset classes and two ways to load an asset by name: from an open bundle, or
 * from the files shipped with the game. Both ways end in one helper, which turns the class a
 * script names into a native type and then asks the store for the asset. No state is kept here;
 * the class registry and the stores belong to the engine.
 */
#include "bindings/bindings.h"
#include "engine/assets/asset_library.h"
#include "engine/script/vm.h"

using namespace engine;

namespace {

// When this is bound as a method of `AssetBundle`, `store` is the bundle itself, which is why the
// binding names just the two parameters after it. `Resources.Load` passes its store explicitly.
Object* LoadAsset(AssetStore& store, std::string_view name, const ClassName& className) {
    const BoundClass* boundClass = Vm::Get().Bindings().Find(className.name);
    // A class can be missing, or be bound without an asset type; both must stop here, because the
    // next line dereferences both pointers. A call with "Foo", bound nowhere, raises an error and
    // the store is not searched.
    if (!boundClass || !boundClass->type) throw Error("there is no asset class \"{}\"", className.name);
    return store.Load(name, *boundClass->type);
}

}  // namespace

BINDINGS(lua) {
    lua.Class<Asset>("Asset",
                     "Data that components share: a texture, a clip, a text... One that a bundle or store has loaded "
                     "lives until that is unloaded, and then counts as null wherever it is still held.")
        .Field("name", &Asset::name,
               "For a loaded asset, its file's name without folders and extension (or the name after \"#\" in the "
               "reference).");

    lua.Class<TextAsset, Asset>("TextAsset",
                                "Any file, as it is; what `LoadAsset` and `Resources.Load` give by default.")
        .Property("text", &TextAsset::Text,
                  "Its bytes as UTF-8 text, without a byte-order mark; a byte that is not UTF-8 becomes U+FFFD.")
        .ReadOnlyField("bytes", &TextAsset::bytes, "Its bytes, as they are, in a string.");

    lua.Class<AssetBundle>("AssetBundle",
                           "An open archive of assets. It stays open, and other assets can refer into it, until it is "
                           "unloaded. Its entries' names are matched without regard to case.")
        .Property("name", &AssetBundle::Name, "Its file's name, without folders.")
        .Method("Contains", &AssetBundle::Contains, {"name"}, "Whether it has an entry of that name.")
        .Method("GetAllAssetNames", &AssetBundle::Names, {}, "The names of its entries, as it spells them, in order.")
        .Method("LoadAsset", &LoadAsset, {"name", {"className", "TextAsset"}},
                "The entry `name` as an asset of `className` (a class or its name, `TextAsset` by default), decoded "
                "once and then shared; for `SceneObject` or a component, that of the root of a template. Nil when "
                "there is no such entry, and, with the reason logged, when it is damaged or cannot be of that class. "
                "A name that is no class at all is an error. `name` may end in \"#part\", for one thing inside "
                "the file.");

    lua.Static("Resources",
               "The assets shipped with the game: the files in its `Resources` folder, as they were at the start.")
        .Function(
            "Load",
            [](std::string_view name, ClassName type) {
                // The store is fetched at each call and not while the bindings are set up, so
                // registering this function does not touch the library.
                return LoadAsset(AssetLibrary::Get().Resources(), name, type);
            },
            {"name", {"className", "TextAsset"}},
            "The file `name` (its path below the folder, with its extension, matched without regard to case) as "
            "`AssetBundle.LoadAsset` gives an entry.");
}
