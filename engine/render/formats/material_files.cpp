/*
 * Decodes ".mat" files into `Material`s and ".shader" files into `Shader`s, by way of the decoder
 * table at the end. A material is first read into a plain `MaterialFile`, then its shader is
 * resolved, and last the values go in through the material's own setters.
 */
#include "engine/base/strings.h"
#include "engine/render/material.h"

namespace engine {
namespace {

struct MaterialFile {
    std::string shader = "Lit";
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, Ref<Texture>> textures;
    std::map<std::string, std::string> tags;
    std::vector<std::string> keywords;
    int renderQueue = -1;

    void Describe(Fields& fields) {
        fields("shader", shader)("floats", floats)("colors", colors)("vectors", vectors)("textures", textures);
        fields("tags", tags)("keywords", keywords)("renderQueue", renderQueue);
    }
};

Ref<Asset> DecodeMaterial(AssetSource& source) {
    MaterialFile file;
    source.ReadFields(file);

    // A built-in shader takes precedence, and a null `shader` afterwards means that none has this
    // name. Then a name ending in ".shader" is resolved as an asset through `source`, while one
    // such as "Litt" throws, so that a misspelt name is reported as such.
    Ref<Material> material = New<Material>(Shader::Find(file.shader));
    if (!material->shader) {
        if (!file.shader.ends_with(".shader")) throw Error("there is no built-in shader \"{}\"", file.shader);
        FromValue(file.shader, material->shader, &source);
    }
    for (const auto& [name, value] : file.floats) material->SetFloat(name, value);
    for (const auto& [name, value] : file.colors) material->SetColor(name, value);
    for (const auto& [name, value] : file.vectors) material->SetVector(name, value);
    for (const auto& [name, value] : file.textures) material->SetTexture(name, value);
    for (const auto& [name, value] : file.tags) material->SetOverrideTag(name, value);
    for (const std::string& keyword : file.keywords) material->EnableKeyword(keyword);
    material->SetRenderQueue(file.renderQueue);
    return material;
}

const AssetDecoder kDecoders[] = {
    AssetDecoder::For<Material>({".mat"}, &DecodeMaterial),
    AssetDecoder::For<Shader>({".shader"}, [](AssetSource& source) { return New<Shader>(DecodeText(source.Bytes())); }),
};

}  // namespace
}  // namespace engine
