#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/values/convert.h"

namespace engine {

class AssetStore;

/// Data that components share, kept by `Ref`. One made at run time with `New` lives as long as it is used. One that a
/// store has loaded lives until that store is unloaded, and then reads as null wherever it is still held.
class Asset : public Object {
public:
    std::string name;  ///< For a loaded asset, its file's name without folders and extension.

    /// Ends it now, whoever holds it.
    virtual void Destroy() { Retire(); }
};

/// What a decoder makes an asset from.
class AssetSource final : public ReferenceResolver {
public:
    AssetSource(AssetStore& store, std::string name, std::string fragment)
        : store_(store), name_(std::move(name)), fragment_(std::move(fragment)) {}

    AssetStore& Store() const { return store_; }
    /// The entry's full name.
    const std::string& Name() const { return name_; }
    /// What followed a "#" in the reference: the name of one thing inside the file. Often empty.
    const std::string& Fragment() const { return fragment_; }

    /// Reads the file; each call reads it anew.
    std::string Bytes() const;
    /// Reads the file as JSON into a record with `Describe`, loading the assets that it refers to.
    template <class T>
    void ReadFields(T& record) {
        FromValue(Json(), record, this);
    }
    Value Json() const;

    /// The same file as another kind of asset, such as the texture of a sprite. Throws `Error` when that fails.
    template <class T>
    Ref<T> SameFileAs() {
        return Cast<T>(&SameFileAs(ObjectType::Of<T>()));
    }

    /// Finds an asset that this one refers to. One that is missing is logged and gives null, so that the rest loads.
    Object* Resolve(const Value& reference, const ObjectType& type) override;

private:
    Object& SameFileAs(const ObjectType& type);

    AssetStore& store_;
    std::string name_, fragment_;
};

/// Says how files with some extensions become assets of one class. Define one at namespace scope, beside the class:
///
///     const AssetDecoder kDecoder = AssetDecoder::For<Texture>({".png", ".jpg"}, &DecodeTexture);
///
/// No extensions means any file. A decoder throws `Error` for a bad file; the store adds the file's name.
class AssetDecoder {
public:
    using Decode = std::function<Ref<Asset>(AssetSource&)>;

    template <class T>
    static AssetDecoder For(std::initializer_list<std::string_view> extensions, Decode decode) {
        return {typeid(T), extensions, std::move(decode)};
    }
    /// For a JSON asset that `Describe` reads whole.
    template <class T>
    static AssetDecoder ForFields(std::initializer_list<std::string_view> extensions) {
        return For<T>(extensions, [](AssetSource& source) {
            Ref<T> asset = New<T>();
            source.ReadFields(*asset);
            return asset;
        });
    }

    /// Null when such a file cannot be such an asset.
    static const Decode* Find(const std::type_info& type, std::string_view extension);

private:
    AssetDecoder(const std::type_info& type, std::initializer_list<std::string_view> extensions, Decode decode);
};

/// Any file, as it is.
class TextAsset final : public Asset {
public:
    std::string bytes;

    /// As UTF-8, without a byte-order mark.
    std::string Text() const;
};

}  // namespace engine
