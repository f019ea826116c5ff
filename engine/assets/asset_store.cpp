/*
 * Loads named files from a bundle or a folder and caches the assets made from them. `Load` wraps
 * `Decode`, which picks a decoder, runs it and is entered again for each asset that the file
 * refers to. Lookups go through the names given to `SetNames`, whose index `ReadEntry` then
 * receives. For a `BundleRequest` a worker opens the archive, but the bundle itself is made and
 * registered only in `Take`.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/asset_library.h"
#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/threads/main_queue.h"
#include "engine/base/threads/worker_pool.h"

namespace engine {
namespace {

// Assets that refer to assets are decoded recursively.
constexpr int kMaxReferenceDepth = 24;

ZipArchive OpenArchive(const std::string& address) {
    return IsArchiveAddress(address) ? ZipArchive::FromBytes(ReadAddress(address)) : ZipArchive::FromFile(address);
}

/// Reads the whole file once, as a load from storage does, telling `read` the fraction done; what it reads is kept
/// only by the system's cache, for the archive that opens it next.
void ReadThrough(const std::string& path, std::atomic<float>& read) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!file || error || size == 0) return;
    std::vector<char> chunk(size_t(1) << 20);
    // The last chunk is usually short, which makes `read` fail, so `gcount` tells whether it
    // brought anything. A file of 2.5 MiB reports 0.4, 0.8 and 1.
    for (uintmax_t done = 0; file.read(chunk.data(), std::streamsize(chunk.size())) || file.gcount() > 0;) {
        done += uintmax_t(file.gcount());
        read = float(double(std::min(done, size)) / double(size));
    }
}

// `open` is called inside the `try`, so an `Error` from the archive and one from the bundle both
// end as null and a message. Other exceptions pass through.
Ref<AssetBundle> TryOpen(std::string_view name, std::string* failure, const std::function<ZipArchive()>& open) {
    try {
        return New<AssetBundle>(std::string(FileName(name)), open());
    } catch (const Error& error) {
        if (failure) *failure = error.what();
        return nullptr;
    }
}

}  // namespace

bool AssetStore::Contains(std::string_view name) const { return indices_.contains(ToLower(name)); }

size_t AssetStore::IndexOf(std::string_view name) const {
    auto found = indices_.find(ToLower(name));
    if (found == indices_.end()) throw Error("there is no file {}", name);
    return found->second;
}

std::string AssetStore::Read(std::string_view name) const { return ReadEntry(IndexOf(name)); }

Object* AssetStore::Load(std::string_view name, const ObjectType& type) {
    // A file that the store lacks gives null without a log, unlike one that is there and fails to
    // decode.
    if (!Contains(name) && !Contains(name.substr(0, name.rfind('#')))) return nullptr;
    Object* asset = nullptr;
    Guarded(name, [&] { asset = &Decode(name, type); });
    return asset;
}

Object& AssetStore::Decode(std::string_view name, const ObjectType& type) {
    // A file whose own name contains "#" is found whole. Otherwise "a.png#b" means the fragment
    // "b" of "a.png".
    const size_t mark = Contains(name) ? std::string_view::npos : name.rfind('#');
    // Takes the spelling from `names_`, so that requests in different case share one cache entry.
    const std::string file = names_[IndexOf(name.substr(0, mark))];
    const std::string fragment(mark == std::string_view::npos ? "" : name.substr(mark + 1));
    const std::string extension = ToLower(Extension(file));

    const AssetDecoder::Decode* decode = AssetDecoder::Find(type.id, extension);
    // A scene object or component has no decoder of its own. It is taken from the root of the
    // template, which is decoded and cached under its own type.
    if (!decode && extension == Template::kExtension) {
        SceneObject& root = static_cast<Template&>(Decode(file, ObjectType::Of<Template>())).Root();
        if (type.matches(&root)) return root;
        return root.Require(type);
    }
    if (!decode) throw Error("such a file cannot be loaded as a {}", TypeName(type.id));

    const Key key(file + '#' + fragment, type.id);
    // An entry whose asset has been destroyed reads as null and is decoded again. The type is part
    // of the key, so a texture and a sprite from one file are kept apart.
    if (auto cached = assets_.find(key); cached != assets_.end() && cached->second) return *cached->second;

    // One count for all stores, since references lead from one store to another.
    static int depth = 0;
    if (depth >= kMaxReferenceDepth) throw Error("assets refer to one another more than {} deep", kMaxReferenceDepth);
    // The key stays in the set while its decoder runs, so finding it there means a circle, such as
    // A to B to A.
    if (!decoding_.insert(key).second) throw Error("it refers to itself");
    ++depth;
    // Runs its deleter at the end of the scope even though it holds null, so the depth and the set
    // are restored when the decoder throws as well.
    const std::shared_ptr<void> leave(nullptr, [&](void*) {
        --depth;
        decoding_.erase(key);
    });

    AssetSource source(*this, file, fragment);
    const Ref<Asset> asset = (*decode)(source);
    if (asset->name.empty()) asset->name = fragment.empty() ? WithoutExtension(FileName(file)) : fragment;
    return *(assets_[key] = asset);
}

void AssetStore::SetNames(std::vector<std::string> names) {
    names_ = std::move(names);
    indices_.clear();
    // `emplace` keeps the first of two names that differ only in case.
    for (size_t i = 0; i < names_.size(); ++i) indices_.emplace(ToLower(names_[i]), i);
}

void AssetStore::DropUnusedAssets() {
    for (auto& [key, asset] : assets_) {
        // A template's objects are held by weak handles, which say nothing of whether it is in use.
        if (key.second == typeid(Template)) continue;
        // Gives up the store's own reference and looks through a weak handle. If nothing else held
        // the asset the handle is null, and the entry is erased below.
        const Handle<Asset> survivor = std::exchange(asset, nullptr);
        asset = survivor;
    }
    std::erase_if(assets_, [](const auto& entry) { return !entry.second; });
}

void AssetStore::DestroyAssets() {
    // The cache is emptied before anything is destroyed, so that nothing done by `Destroy` can
    // disturb the loop.
    for (const auto& [key, asset] : std::exchange(assets_, {})) {
        if (asset) asset->Destroy();
    }
}

Ref<AssetBundle> AssetBundle::Open(const std::string& address, std::string* failure) {
    return TryOpen(address, failure, [&] { return OpenArchive(address); });
}

Ref<AssetBundle> AssetBundle::OpenBytes(std::string name, std::string bytes, std::string* failure) {
    return TryOpen(name, failure, [&] { return ZipArchive::FromBytes(std::move(bytes)); });
}

AssetBundle::AssetBundle(std::string name, ZipArchive archive) : name_(std::move(name)), archive_(std::move(archive)) {
    // The names must be set before `Add`, which files the bundle under them.
    SetNames(archive_->Names());
    AssetLibrary::Get().Add(*this);
}

void AssetBundle::Unload(bool destroyAssets) {
    if (!IsAlive()) return;
    // `Remove` goes by the bundle's names, so it has to come before they are cleared.
    if (AssetLibrary* library = AssetLibrary::Find()) library->Remove(*this);
    Retire();
    if (destroyAssets) DestroyAssets();
    SetNames({});
    archive_.reset();
}

std::string AssetBundle::ReadEntry(size_t index) const {
    try {
        return archive_->Read(index);
    } catch (const Error& error) {
        throw Error("damaged in bundle {}: {}", name_, error.what());
    }
}

Ref<BundleRequest> BundleRequest::Start(std::string address) {
    Ref<BundleRequest> request = New<BundleRequest>();
    request->address_ = address;
    const Completion<std::shared_ptr<ZipArchive>, std::string> done(
        [request](const std::shared_ptr<ZipArchive>& archive, std::string failure) {
            if (archive) request->archive_ = std::move(*archive);
            request->failure_ = std::move(failure);
            request->done_ = true;
        });
    WorkerPool::Get().Run([address = std::move(address), done, read = request->read_] {
        try {
            // Only a plain file is read through for progress.
            if (!IsArchiveAddress(address)) ReadThrough(address, *read);
            done(std::make_shared<ZipArchive>(OpenArchive(address)), "");
        } catch (const std::exception& error) {
            // Catches every standard exception, not just `Error`, so that running out of memory,
            // for one, still completes the request.
            done(nullptr, error.what());
        }
    });
    return request;
}

Ref<AssetBundle> BundleRequest::Take(std::string* failure) {
    return TryOpen(address_, failure, [this] {
        // Throws the worker's failure anew, so that it reaches the caller just as one from `Open`
        // does. The archive is moved out, so a second call gives null, as does one made too early.
        if (!archive_) throw Error("{}", failure_);
        return *std::exchange(archive_, std::nullopt);
    });
}

FolderStore::FolderStore(std::string folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty store instead of an exception.
    for (fs::recursive_directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        if (FileExists(entry->path())) names.push_back(entry->path().lexically_relative(folder_));
    }
    // The file system lists entries in no fixed order. Sorting makes the choice between names that
    // differ only in case the same in every run.
    std::sort(names.begin(), names.end());
    SetNames(std::move(names));
}

std::string FolderStore::ReadEntry(size_t index) const { return ReadFile(folder_ + '/' + Names()[index]); }

}  // namespace engine
