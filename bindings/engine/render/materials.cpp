/*
 * Registers shaders and materials with the script layer, pairing each script name with an engine
 * member and a help text. A script gets a shader by name, builds a material from it, then reads
 * and writes that material's properties by string key. Entries bind engine members directly where
 * the signatures fit, and go through small lambdas where an argument has to be fixed or a
 * container converted. Nothing is stored here: the values live in the material objects.
 */
#include "bindings/bindings.h"
#include "engine/render/material.h"

using namespace engine;

using Name = std::string_view;

BINDINGS(lua) {
    // There is no factory here, so a script obtains a shader through Find or from a material's
    // `shader` field. Test the result for nil before building a material with it, because the
    // Material factory takes a reference and not a pointer.
    lua.Class<Shader, Asset>("Shader", "A program that draws with a material.")
        .Function("Find", &Shader::Find, {"name"},
                  "A built-in shader by name (\"UI/Default\", \"Sprites/Default\", \"Unlit\", \"Lit\" and the host's "
                  "others), or nil.");

    // The factory passes the shader's address to New, so a material starts out with a shader,
    // though the `shader` field can be changed later. The `mainTexture` setter is a lambda because
    // the property name has to be fixed to "_MainTex"; it does the same as calling SetTexture with
    // that name. It takes a pointer so that nil can clear the texture. On the queue, 2500 still
    // counts as opaque and 2501 as transparent.
    lua.Class<Material, Asset>("Material",
                               "A shader with values for its properties. \"_SrcBlend\", \"_DstBlend\", \"_ZWrite\", "
                               "\"_ZTest\" (0 or 1) and \"_Cull\" (0 none, 1 front, 2 back) set how it is drawn. A "
                               "property never set has the shader's default, or 0.")
        .Factory([](Shader& shader) { return New<Material>(&shader); }, {"shader"},
                 "A new material with that shader and no values of its own.")
        .Method("Copy", &Material::Copy, {}, "A new material with the same shader, values, keywords and tags.")
        .Field("shader", &Material::shader, "Its shader; without one it draws magenta.")
        .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue,
                  "When it is drawn: lower first, above 2500 as transparent. Setting -1 takes the shader's again.")
        .Property(
            "mainTexture", &Material::MainTexture,
            [](Material& material, Texture* texture) { material.SetTexture("_MainTex", texture); },
            "Its \"_MainTex\" texture, or nil (drawn as white).")
        .Method("HasProperty", &Material::HasProperty, {"name"},
                "Whether the property was set or the shader declares it.")
        .Method("GetFloat", &Material::GetFloat, {"name"},
                "A number property (the first part of a vector); 0 when unset and without a default.")
        .Method("GetInt", &Material::GetInt, {"name"}, "A number property as an integer.")
        .Method("GetColor", &Material::GetColor, {"name"}, "A vector property as a colour.")
        .Method("GetVector", &Material::GetVector, {"name"},
                "A vector property, the first of an array; (0, 0, 0, 0) when unset and without a default.")
        .Method("GetTexture", &Material::GetTexture, {"name"}, "A texture property, or nil (drawn as white).")
        .Method(
            "GetVectorArray",
            [](Material& material, Name name) {
                // An unset property without a default gives an empty range here, and so an empty
                // vector below.
                const auto values = material.GetVectorArray(name);
                // Copies the elements, so editing the table a script receives leaves the material
                // as it was until the table goes back through SetVectorArray. The parentheses
                // matter: with braces, the deduced type would be a vector holding the two
                // iterators and not the elements between them.
                return std::vector(values.begin(), values.end());
            },
            {"name"}, "A vector array property, a plain table of `Vec4`; empty when unset and without a default.")
        .Method("SetFloat", &Material::SetFloat, {"name", "value"}, "Sets a number property.")
        .Method("SetInt", &Material::SetInt, {"name", "value"}, "Sets a number property from an integer.")
        .Method("SetColor", &Material::SetColor, {"name", "value"}, "Sets a vector property from a colour.")
        .Method("SetVector", &Material::SetVector, {"name", "value"}, "Sets a vector property.")
        .Method("SetTexture", &Material::SetTexture, {"name", "texture"},
                "Sets a texture property; nil draws as white.")
        .Method(
            "SetVectorArray",
            [](Material& material, Name name, const std::vector<Vec4>& values) {
                // The lambda's parameter type settles what the script's table is converted to: a
                // table of three `Vec4` arrives as a vector of size 3.
                material.SetVectorArray(name, values);
            },
            {"name", "values"}, "Sets a vector array property from a table of `Vec4`.")
        .Method("EnableKeyword", &Material::EnableKeyword, {"keyword"},
                "Switches a keyword on, a `#define` in the shader; what is no identifier is an error.")
        .Method("DisableKeyword", &Material::DisableKeyword, {"keyword"},
                "Switches a keyword off; one that is not on is no error.")
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled, {"keyword"}, "Whether a keyword is on.")
        .Method("GetTag", &Material::GetTag, {"tag"}, "A tag's value: its own, else the shader's, else \"\".")
        .Method("SetOverrideTag", &Material::SetOverrideTag, {"tag", "value"},
                "Gives a tag a value of its own, over the shader's.");
}
