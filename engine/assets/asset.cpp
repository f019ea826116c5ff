/*
 * Finds the decoder for a file and resolves the references inside it. Decoders enter one shared
 * table as they are constructed, and `Find` looks them up by asset type and extension. A running
 * decoder reads through its `AssetSource`, which sends each reference to the store that
 * `AssetLibrary` names, so loading one asset can load others.
 */
#include "engine/assets/asset.h"

#include <map>
#include <typeindex>

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Local to the function, so that it exists before the first decoder at namespace scope registers,
// in whatever order the source files are initialised. The keys only view the extensions, whose
// text must therefore last as long as the table.
auto& Decoders() {
    static std::map<std::pair<std::type_index, std::string_view>, AssetDecoder::Decode> decoders;
    return decoders;
}

const AssetDecoder kTextDecoder = AssetDecoder::For<TextAsset>({}, [](AssetSource& source) {
    Ref<TextAsset> text = New<TextAsset>();
    text->bytes = source.Bytes();
    return text;
});

}  // namespace

std::string AssetSource::Bytes() const { return store_.Read(name_); }

Value AssetSource::Json() const { return ParseJson(Bytes()); }

Object& AssetSource::SameFileAs(const ObjectType& type) { return store_.Decode(name_, type); }

Object* AssetSource::Resolve(const Value& reference, const ObjectType& type) {
    const auto* path = reference.If<std::string>();
    if (!path) detail::ThrowMismatch("an asset's path", reference);
    if (Extension(path->substr(0, path->find('#'))).empty()) throw Error("there is no object \"{}\"", *path);

    const auto [store, name] = AssetLibrary::Get().Locate(*path, &store_);
    if (!store) {
        LogError("{} refers to {}, which is in no open bundle", name_, *path);
        return nullptr;
    }
    return store->Load(name, type);
}

AssetDecoder::AssetDecoder(const std::type_info& type, std::initializer_list<std::string_view> extensions,
                           Decode decode) {
    // `insert` keeps the first decoder given for a type and extension.
    for (std::string_view extension : extensions) Decoders().insert({{type, extension}, decode});
    if (extensions.size() == 0) Decoders().insert({{type, "*"}, decode});
}

const AssetDecoder::Decode* AssetDecoder::Find(const std::type_info& type, std::string_view extension) {
    auto found = Decoders().find({type, extension});
    if (found == Decoders().end()) found = Decoders().find({type, "*"});
    return found == Decoders().end() ? nullptr : &found->second;
}

std::string TextAsset::Text() const { return DecodeText(bytes); }

}  // namespace engine
