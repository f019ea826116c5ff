/*
 * Gives scripts paths, text files, asset bundles and skeletons. Bundles are opened from DataPath
 * and kept in `bundles` by full file name until they are unloaded; InitBundleDependencies closes
 * them all and reads the manifest that lets a load bring in its dependencies. LoadAsset and
 * LoadAssetOfType open the bundle first and then search it by a loose name. The skeleton methods
 * do not use these bundles but the built-in store.
 */
#include "src/resources/wuz_resource_controller.h"

#include <algorithm>

#include "engine/animation/skeleton/world_skeleton.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/templates.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "engine/script/vm.h"
#include "src/core/folder_roots.h"
#include "src/core/game_config.h"
#include "src/core/script_route.h"
#include "src/resources/bundle_names.h"
#include "src/resources/loaders/skeleton_loaders.h"

namespace GameHost {

using engine::Application;
using engine::AssetBundle;
using engine::Error;
using engine::Ref;
using engine::SceneObject;
using engine::SkeletonData;
using engine::ToLower;

namespace {

// Makes "hero" and "hero.assetbundle" the same key, so one bundle is not opened twice under two
// names.
std::string WithEnding(const std::string& name) {
    return name.ends_with(".assetbundle") ? name : name + ".assetbundle";
}

template <class Unit>
std::basic_string<Unit> CodeUnits(std::string_view bytes, bool bigEndian) {
    // Bytes at the end that do not fill a whole unit are left out.
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        const size_t place = bigEndian ? sizeof(Unit) - 1 - i % sizeof(Unit) : i % sizeof(Unit);
        // The step through uint8_t is needed where char is signed: a byte such as 0xFE would
        // otherwise widen to a negative number and set all the higher bits. In big-endian text the
        // bytes FE FF give 0xFE << 8 | 0xFF, which is 0xFEFF.
        units[i / sizeof(Unit)] |= Unit(uint32_t(uint8_t(bytes[i])) << (8 * place));
    }
    return units;
}

engine::Object* LoadByLooseName(AssetBundle& bundle, const std::string& name, const engine::ObjectType& type) {
    // An exact name is tried first. What follows a '#' is left out of this test only; Load gets
    // the whole name.
    if (bundle.Contains(name.substr(0, name.find('#')))) return bundle.Load(name, type);
    const std::string wanted = ToLower(name);
    // Components are not files of their own but sit in templates, so for them, as for scene
    // objects, only template files are searched.
    const bool inTemplate = type.id == typeid(SceneObject) || engine::ComponentClass::Find(engine::TypeName(type.id));
    for (const std::string& entry : bundle.Names()) {
        const std::string path = ToLower(entry);
        // These are views into `path`, which therefore has to stay a named variable for the whole
        // pass.
        const std::string_view file = engine::FileName(path), extension = engine::Extension(path);
        // Case is ignored. "Assets/UI/Hero.png" is found as "hero.png", as "Hero" and as
        // "assets/ui/hero".
        if (wanted != file && wanted != engine::WithoutExtension(file) && wanted != engine::WithoutExtension(path))
            continue;
        // Files of different kinds may share a name, so one whose extension does not suit the
        // wanted type is passed over and the search goes on.
        if (inTemplate ? extension == engine::Template::kExtension
                       : bool(engine::AssetDecoder::Find(type.id, extension))) {
            return bundle.Load(entry, type);
        }
    }
    return nullptr;
}

/// The first that there is of a skeleton's files with these endings.
template <class T>
Ref<T> SkeletonFile(int resId, std::initializer_list<const char*> endings) {
    // The endings are tried in the order given, so an earlier one is preferred when both files
    // exist. The error names only the first.
    for (const char* ending : endings) {
        const std::string name = fmt::format("Spine/{}{}", resId, ending);
        if (Ref<T> asset = engine::AssetLibrary::Get().Resources().Load<T>(name)) return asset;
    }
    throw Error("the built-in store has no Spine/{}{}", resId, *endings.begin());
}

/// Null when the skeleton has none, and the default will do.
Ref<engine::Material> WhiteMaterial(int resId) {
    auto material =
        engine::AssetLibrary::Get().Resources().Load<engine::Material>(fmt::format("Spine/{}_Material.mat", resId));
    if (material) material->SetColor("_Color", engine::Color());
    return material;
}

Ref<SkeletonData> DataAsset(int resId) { return SkeletonFile<SkeletonData>(resId, {"_SkeletonData.asset"}); }

}  // namespace

ENGINE_COMPONENT(WuzResourceController);

void WuzResourceController::Awake() {
    // The first controller stays the instance; one that awakes while it exists does not take its
    // place.
    if (!Instance) Instance = this;
}

bool WuzResourceController::IsApplePlatform() {
    const int platform = Application::Get().platform;
    return platform == Application::kPlatformIos || platform == 0 || platform == 1;  // The desktop editor and player.
}

std::string WuzResourceController::DataPath() {
    // Both results are used as prefixes to which a file name is added directly, so the mobile path
    // needs its closing slash.
    if (!Application::Get().isMobile) return StreamingAssetsPath();
    std::string path = fmt::format("{}/{}/", Application::Get().PersistentDataPath(), ToLower(GameConfig::gameName));
    engine::LogWarning("DataPath {}", path);
    return path;
}

std::string WuzResourceController::StreamingAssetsPath() { return Util::AppContentPath(); }

std::string WuzResourceController::GetDataPath(std::string_view folder) {
    const Application& application = Application::Get();
    const std::string below = ToLower(folder) + '/';
    const std::string logged = (application.isMobile ? application.PersistentDataPath() : "out") + '/' + below;
    engine::LogWarning("GetDataPath {}", logged);
    // Away from mobile, the caller gets a path in the content folder, and the one under "out"
    // appears only in the log.
    return application.isMobile ? logged : StreamingAssetsPath() + below;
}

std::string WuzResourceController::LuaPath(std::string_view name) {
    // The ending has to go before dots become slashes: "ui.main.lua" gives "ui/main.lua", where
    // otherwise it would give "ui/main/lua.lua".
    if (ToLower(name).ends_with(".lua")) name = name.substr(0, name.rfind('.'));
    return fmt::format("{}/StreamingAssets/Scripts/Lua/{}.lua", Application::Get().DataPath(),
                       engine::ReplaceAll(name, ".", "/"));
}

void WuzResourceController::WriteAllText(const std::string& path, std::string_view text) {
    engine::WriteFile(path, text);
}

std::string WuzResourceController::ReadAllText(const std::string& path) {
    using namespace std::string_view_literals;
    const std::string bytes = engine::ReadFile(path);
    // The four-byte marks are tested first, because the little-endian one begins with the two
    // bytes that mark UTF-16. The sv literals keep the zero bytes, at which a plain string literal
    // would seem to end.
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) {
        // A zero first byte means the big-endian mark. The mark itself becomes one unit, which
        // substr(1) removes.
        return engine::ToUtf8(CodeUnits<char32_t>(bytes, bytes[0] == 0).substr(1));
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return engine::ToUtf8(CodeUnits<char16_t>(bytes, bytes[0] == '\xFE').substr(1));
    }
    return engine::DecodeText(bytes);
}

std::string WuzResourceController::GetFileMD5(const std::string& file) {
    try {
        return engine::Md5Hex(engine::ReadFile(file));
    } catch (const Error& error) {
        throw Error("GetFileMD5 Failed:{}", error.what());
    }
}

SceneObject& WuzResourceController::CreateParticle(const SceneObject& prefeb, SceneObject& cameraGO, engine::Vec3 pos,
                                                   engine::Vec3 scale, bool isLocalPos) {
    const engine::Handle<SceneObject> copy = &SceneObject::Instantiate(prefeb);
    engine::Transform& transform = copy->GetTransform();
    // The parent is set before the position and scale, because local values are measured from it.
    transform.SetParent(&cameraGO.GetTransform());
    isLocalPos ? transform.SetLocalPosition(pos) : transform.SetPosition(pos);
    transform.SetLocalScale(scale);
    // Comes last, so that a copy of an inactive template becomes active only when it is in place.
    copy->SetActive(true);
    return *copy;
}

const engine::ObjectType* WuzResourceController::FindType(std::string_view name) {
    if (const auto* component = engine::ComponentClass::Find(name)) return &component->type;
    const engine::Vm* vm = engine::Vm::Find();
    // Components are looked up by the full name, script classes by the part after the last dot:
    // "Game.Sprite" becomes "Sprite". Without a dot, rfind gives npos, and npos + 1 is 0, so the
    // whole name is used.
    const engine::BoundClass* bound = vm ? vm->Bindings().Find(name.substr(name.rfind('.') + 1)) : nullptr;
    return bound ? bound->type : nullptr;
}

void WuzResourceController::InitBundleDependencies() {
    // Nobody could close a forgotten bundle later. What was loaded from it stays good.
    for (const auto& [name, bundle] : std::exchange(bundles, {})) {
        if (bundle) bundle->Unload(false);
    }
    const std::string path = DataPath() + "StreamingAssets";
    // Without the file, the dependencies read earlier, if any, stay in force. If there were none,
    // bundles load without their dependencies.
    if (!engine::FileExists(path)) return;
    std::string failure;
    const Ref<AssetBundle> bundle = AssetBundle::OpenBytes("StreamingAssets", engine::ReadFile(path), &failure);
    if (!bundle) throw Error("{} does not open as a bundle: {}", path, failure);
    const Ref<engine::TextAsset> manifest = bundle->Load<engine::TextAsset>(BundleNames::kManifestAsset);
    // Stands before the test, so that the bundle is closed even when the manifest is not in it.
    bundle->Unload(false);
    if (!manifest) throw Error("{} has no {}", path, BundleNames::kManifestAsset);
    bundleDependencies = engine::ParseJson(manifest->Text()).As<Manifest>();
}

std::vector<std::string> WuzResourceController::DependenciesOf(const std::string& name) const {
    if (!bundleDependencies) throw Error("there is no manifest to give the dependencies of {}", name);
    const auto found = bundleDependencies->find(name);
    // A bundle without dependencies has to be listed with an empty list; a name that is absent is
    // an error.
    if (found == bundleDependencies->end()) throw Error("the manifest does not list {}", name);
    return found->second;
}

AssetBundle* WuzResourceController::LoadAssetBundle(const std::string& abname) {
    if (DebugLevel > 1) engine::LogWarning("LoadAssetBundle {}", abname);
    const std::string name = WithEnding(abname);
    // A bundle that is open already is returned at once, and its dependencies are not gone through
    // again.
    if (const auto found = bundles.find(name); found != bundles.end()) return found->second.Get();

    const std::string path = DataPath() + name;
    engine::LogInfo("Loading AssetBundle: {}", path);
    if (!engine::FileExists(path)) {
        engine::LogError("AssetBundle {} Not Found", path);
        return nullptr;
    }
    std::string failure;
    const Ref<AssetBundle> bundle = AssetBundle::OpenBytes(name, engine::ReadFile(path), &failure);
    if (!bundle) {
        engine::LogError("{} does not open as a bundle: {}", path, failure);
        return nullptr;
    }
    // Entered before the dependencies are loaded, so that bundles that need each other end the
    // recursion: if a needs b and b needs a, the second call for a finds it here.
    bundles[name] = bundle;
    if (bundleDependencies) {
        // A dependency that cannot be opened is logged by its own call, and this bundle is still
        // returned.
        for (const std::string& dependency : DependenciesOf(name)) LoadAssetBundle(dependency);
    }
    return bundle.Get();
}

bool WuzResourceController::UnloadAssetBundle(const std::string& abname, bool unloadAssets, bool unloadDepends) {
    // Keeps the fonts loaded, also when they are reached as a dependency or by
    // BattlePreClearAssetBundle.
    if (abname == "fonts.assetbundle") return true;
    const std::string name = WithEnding(ToLower(abname));
    if (DebugLevel > 1) engine::LogWarning("UnloadAssetBundle {}", name);
    // Taken out before the dependencies are visited, so a circle of them ends at the test below.
    const auto loaded = bundles.extract(name);
    if (!loaded) return false;
    if (loaded.mapped()) loaded.mapped()->Unload(unloadAssets);
    if (unloadDepends) {
        for (const std::string& dependency : DependenciesOf(name)) UnloadAssetBundle(dependency, unloadAssets, true);
    }
    return false;
}

void WuzResourceController::BattlePreClearAssetBundle() {
    // The names are collected first, because UnloadAssetBundle removes entries from the map that
    // this loop walks through.
    std::vector<std::string> doomed;
    for (const auto& [name, bundle] : bundles) {
        // Names are compared exactly, so BattleLoadingBundles has to hold them as the map does,
        // with the ending.
        if (std::count(BattleLoadingBundles.begin(), BattleLoadingBundles.end(), name) == 0) doomed.push_back(name);
    }
    // Dependencies are not followed, since each bundle to be closed is in the list itself, and
    // following them could close one that the battle needs.
    for (auto name = doomed.rbegin(); name != doomed.rend(); ++name) UnloadAssetBundle(*name, true, false);
    BattlePostClearAssetBundle();
}

void WuzResourceController::BattlePostClearAssetBundle() const {
    // First, so that what only unreachable script values held counts as unused.
    if (ScriptRoute* route = ScriptRoute::Find()) route->LuaGC();
    engine::AssetLibrary::Get().UnloadUnusedAssets();
}

AssetBundle* WuzResourceController::BundleForAsset(const std::string& abname, const std::string& assetname) {
    if (DebugLevel > 1) engine::LogWarning("LoadAsset {} {}", abname, assetname);
    // Only the bundle's name is put in lower case. The asset's name keeps its case for the exact
    // match that is tried first.
    return LoadAssetBundle(ToLower(abname));
}

SceneObject* WuzResourceController::LoadAsset(const std::string& abname, const std::string& assetname) {
    AssetBundle* bundle = BundleForAsset(abname, assetname);
    engine::Object* asset =
        bundle ? LoadByLooseName(*bundle, assetname, engine::ObjectType::Of<SceneObject>()) : nullptr;
    // A missing bundle and a missing asset both end here, and the added words in the log tell them
    // apart.
    if (!asset) {
        engine::LogError("Load Asset {} Failed From Bundle {}{}", assetname, abname,
                         bundle ? " (Asset Not Found)" : "");
    }
    return engine::Cast<SceneObject>(asset);
}

engine::Object* WuzResourceController::LoadAssetOfType(const std::string& abname, const std::string& assetname,
                                                       const std::string& assettype) {
    AssetBundle* bundle = BundleForAsset(abname, assetname);
    // Unlike LoadAsset, this throws for a missing bundle or an unknown class. An asset that is not
    // found gives null without a log line.
    if (!bundle) throw Error("there is no bundle \"{}\"", abname);
    const engine::ObjectType* type = FindType(assettype);
    if (!type) throw Error("there is no asset class \"{}\"", assettype);
    return LoadByLooseName(*bundle, assetname, *type);
}

SceneObject& WuzResourceController::CreateSkeletonGraphic(int resId, engine::Transform* parent, engine::Vec3 /*pos*/,
                                                          float scale) const {
    return SkeletonLoaders::MakeHero(*DataAsset(resId), WhiteMaterial(resId), parent, scale, "idle");
}

SceneObject& WuzResourceController::LoadSkeletonByDataAsset(int resId) const {
    auto& skeleton = engine::WorldSkeleton::Create(DataAsset(resId));
    // A skeleton that has no "idle" is returned with no animation set.
    if (skeleton.FindAnimation("idle")) skeleton.SetAnimation(0, "idle", true);
    return skeleton.GetObject();
}

SceneObject& WuzResourceController::LoadSkeletonByJsonFile(int resId) const {
    // Builds the skeleton from its raw files. For the number 12 it tries Spine/12.json and then
    // Spine/12.txt, and it throws when neither exists; the atlas and the texture are found in the
    // same way.
    const std::string json = SkeletonFile<engine::TextAsset>(resId, {".json", ".txt"})->Text();
    const engine::SkeletonAtlas atlas(SkeletonFile<engine::TextAsset>(resId, {".atlas.txt", ".atlas"})->Text(),
                                      SkeletonFile<engine::Texture>(resId, {".png", ".jpg"}), WhiteMaterial(resId));
    const auto data = engine::New<SkeletonData>(json, atlas, 0.01f);
    // This data is made here and not loaded as an asset, so it is given the skeleton's number as
    // its name.
    data->name = std::to_string(resId);
    return engine::WorldSkeleton::Create(data).GetObject();
}

}  // namespace GameHost
