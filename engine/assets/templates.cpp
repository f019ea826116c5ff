/*
 * Builds scene objects from stored files. A prefab is decoded into the world's templates and
 * wrapped as an asset, while a scene takes two steps: the constructor finds and parses the file,
 * and `Build` later creates its objects. Between the steps only blueprints, names and a handle to
 * the store are kept, so the loaded scenes stay until `Build`.
 */
#include "engine/assets/templates.h"

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

const AssetDecoder kTemplateDecoder = AssetDecoder::For<Template>({Template::kExtension}, [](AssetSource& source) {
    Blueprint root;
    root.name = WithoutExtension(FileName(source.Name()));
    source.ReadFields(root);
    return New<Template>(*Blueprint::Build({&root, 1}, World::Get().Templates(), nullptr, &source).front());
});

AssetLibrary::Location FindScene(const std::string& name) {
    AssetLibrary& library = AssetLibrary::Get();
    const std::string file = ToLower(name + ".scene");
    // Backwards, so that the newest bundle wins. Folders are ignored: "Intro" finds
    // "levels/intro.scene".
    for (auto bundle = library.Bundles().rbegin(); bundle != library.Bundles().rend(); ++bundle) {
        for (const std::string& entry : (*bundle)->Names()) {
            if (ToLower(FileName(entry)) == file) return {bundle->Get(), entry};
        }
    }
    return {&library.Scenes(), name + ".scene"};
}

}  // namespace

void Template::Destroy() {
    if (root_) root_->DestroyNow();
    Asset::Destroy();
}

SceneFile::SceneFile(std::string name) : name_(std::move(name)) {
    const auto [store, file] = FindScene(name_);
    store_ = store;
    file_ = file;
    const auto& builtIn = AssetLibrary::Get().builtInScenes;
    if (!store->Contains(file) && !builtIn.contains(name_)) throw Error("there is no scene \"{}\"", name_);
    try {
        const Value content = ParseJson(store->Contains(file) ? store->Read(file) : builtIn.at(name_));
        Fields::Load(content, nullptr, [&](Fields& fields) { fields("objects", roots_); });
    } catch (const Error& error) {
        throw Error("{}: {}", file_, error.what());
    }
}

Scene& SceneFile::Build(bool additive) const {
    // The handle does not keep the store alive, so it can end between reading and building.
    if (!store_) throw Error("{}: its bundle was released while it loaded", file_);
    AssetSource source(*store_, file_, "");
    World& world = World::Get();
    const std::vector<Scene*> former = additive ? std::vector<Scene*>() : world.Scenes();
    Scene& scene = world.AddScene(name_);
    // `former` was filled before the new scene was added, so this spares it.
    for (Scene* old : former) world.UnloadScene(*old);
    try {
        // Unloading the former scenes may have ended the new one too, and nothing may be built
        // into it then.
        if (!scene.IsAlive()) throw Error("it was unloaded while it loaded");
        Blueprint::Build(roots_, scene, nullptr, &source);
    } catch (const Error& error) {
        world.UnloadScene(scene);
        throw Error("{}: {}", file_, error.what());
    }
    return scene;
}

}  // namespace engine
