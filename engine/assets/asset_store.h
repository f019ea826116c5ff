#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/zip_archive.h"

namespace engine {

/// Named files, and the assets decoded from them so far. Names are matched without regard to case.
class AssetStore : public Object {
public:
    bool Contains(std::string_view name) const;
    /// As the store spells them, in order.
    const std::vector<std::string>& Names() const { return names_; }
    /// Throws `Error` when the file is missing or damaged.
    std::string Read(std::string_view name) const;

    /// The asset of that name, decoded once and then shared. `name` may end in "#fragment". For `SceneObject` or a
    /// component it is that of a template's root. Null when there is no such file; and, with an error that names it,
    /// when it is damaged or of another kind.
    template <class T>
    Ref<T> Load(std::string_view name) {
        return Cast<T>(Load(name, ObjectType::Of<T>()));
    }
    Object* Load(std::string_view name, const ObjectType& type);

    void DropUnusedAssets();

protected:
    void SetNames(std::vector<std::string> names);
    void DestroyAssets();
    virtual std::string ReadEntry(size_t index) const = 0;

private:
    friend class AssetSource;
    using Key = std::pair<std::string, std::type_index>;

    size_t IndexOf(std::string_view name) const;
    /// Like `Load`, but throws.
    Object& Decode(std::string_view name, const ObjectType& type);

    std::vector<std::string> names_;
    std::unordered_map<std::string, size_t> indices_;
    std::map<Key, Ref<Asset>> assets_;
    std::set<Key> decoding_;
};

/// A zip file of assets. It stays open, and other assets' references can reach into it, until `Unload`.
class AssetBundle final : public AssetStore {
public:
    /// From a path or an archive address. These give null for what does not open, and put the reason in `failure`.
    static Ref<AssetBundle> Open(const std::string& address, std::string* failure = nullptr);
    static Ref<AssetBundle> OpenBytes(std::string name, std::string bytes, std::string* failure = nullptr);

    AssetBundle(std::string name, ZipArchive archive);

    const std::string& Name() const { return name_; }

    /// Closes it. The assets that were loaded from it are destroyed, or else live for as long as they are used.
    void Unload(bool destroyAssets = true);

private:
    std::string ReadEntry(size_t index) const override;

    std::string name_;
    std::optional<ZipArchive> archive_;
};

/// A bundle being opened on a worker.
class BundleRequest final : public Object {
public:
    static Ref<BundleRequest> Start(std::string address);

    bool IsDone() const { return done_; }
    /// The fraction of the file read so far, and 1 once it is done.
    float Progress() const { return done_ ? 1 : read_->load(); }
    /// Once it is done: the bundle, now open, or null with the reason in `failure`. A bundle that nobody takes is never
    /// opened to references.
    Ref<AssetBundle> Take(std::string* failure = nullptr);

private:
    std::string address_, failure_;
    std::optional<ZipArchive> archive_;
    bool done_ = false;
    /// Written by the worker that reads it.
    std::shared_ptr<std::atomic<float>> read_ = std::make_shared<std::atomic<float>>(0);
};

/// The files in and below a folder, as they were when it was made.
class FolderStore final : public AssetStore {
public:
    explicit FolderStore(std::string folder);
    using AssetStore::DestroyAssets;

private:
    std::string ReadEntry(size_t index) const override;

    std::string folder_;
};

}  // namespace engine
