#include "engine/assets/templates.h"

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/scene/blueprint.h"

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
    for (auto bundle = library.Bundles().rbegin(); bundle != library.Bundles().rend(); ++bundle) {
        for (const std::string& entry : (*bundle)->Names()) {
            if (ToLower(FileName(entry)) == file) return {bundle->Get(), entry};
        }
    }
    if (!library.Scenes().Contains(file)) throw Error("there is no scene \"{}\"", name);
    return {&library.Scenes(), name + ".scene"};
}

}  // namespace

void Template::Destroy() {
    if (root_) root_->DestroyNow();
    Asset::Destroy();
}

Scene& LoadScene(const std::string& name, bool additive) {
    const auto [store, file] = FindScene(name);
    AssetSource source(*store, file, "");
    try {
        return LoadScene(name, source.Json(), source, additive);
    } catch (const Error& error) {
        throw Error("{}: {}", file, error.what());
    }
}

Scene& LoadScene(const std::string& name, const Value& content, AssetSource& source, bool additive) {
    std::vector<Blueprint> roots;
    Fields::Load(content, nullptr, [&](Fields& fields) { fields("objects", roots); });

    World& world = World::Get();
    const std::vector<Scene*> former = additive ? std::vector<Scene*>() : world.Scenes();
    Scene& scene = world.AddScene(name);
    for (Scene* old : former) world.UnloadScene(*old);
    if (!scene.IsAlive()) throw Error("it was unloaded while it loaded");
    try {
        Blueprint::Build(roots, scene, nullptr, &source);
    } catch (const Error&) {
        world.UnloadScene(scene);
        throw;
    }
    return scene;
}

}  // namespace engine
