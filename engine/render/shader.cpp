/*
 * Reads a shader's source as text, line by line, to learn its queue, tags, defaults and uniforms
 * without compiling it. Built-in shaders come in two steps: `BuiltInShader` objects register a
 * name and an embedded path, and `Shader::Find` builds the shader on first request and keeps it in
 * the `RenderSystem`.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <sstream>

#include "engine/base/embedded_files.h"
#include "engine/base/strings.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

auto& BuiltInPaths() {
    // A static inside a function exists from the first call, so `BuiltInShader` objects in any
    // source file can register during start-up, whatever order the files are initialised in.
    static std::map<std::string, std::string, std::less<>> paths;
    return paths;
}

const BuiltInShader kBuiltIns[] = {
    {"UI/Default", "engine/render/shaders/sprite.shader"},  {"Sprites/Default", "engine/render/shaders/sprite.shader"},
    {"Unlit", "engine/render/shaders/unlit.shader"},        {"Lit", "engine/render/shaders/lit.shader"},
    {"Hidden/Error", "engine/render/shaders/error.shader"},
};

// Turns separators into blanks before splitting: "uniform vec4 _A, _B;" gives "uniform", "vec4",
// "_A" and "_B", so the names begin at index 2.
std::vector<std::string> Words(std::string line) {
    std::replace_if(
        line.begin(), line.end(), [](char c) { return std::string_view(",;[]").find(c) != std::string_view::npos; },
        ' ');
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

BuiltInShader::BuiltInShader(std::string_view name, std::string_view embeddedPath) {
    // `emplace` keeps the first path when a name is registered twice.
    BuiltInPaths().emplace(name, embeddedPath);
}

Shader::Shader(std::string source) : source_(std::move(source)) {
    for (const std::string& line : Split(source_, "\n")) {
        // Without a "//", `find` gives `npos` and the whole line is kept. Lines with fewer than
        // two words are skipped, so `ReadPragma` can rely on `words[1]`.
        const std::vector<std::string> words = Words(line.substr(0, line.find("//")));
        if (words.size() < 2) continue;
        if (words[0] == "#pragma") ReadPragma(words);
        if (words[0] == "uniform") uniforms_.insert(words.begin() + 2, words.end());
        if (words[0] == "#ifdef" && words[1] == "VERTEX") hasVertexStage_ = true;
    }
    // Searches the whole source, comments included. A mere mention thus counts as a read, which
    // errs towards keeping model space and normals.
    const auto reads = [&](std::string_view name) { return source_.find(name) != std::string::npos; };
    ignoresModelSpace_ = !hasVertexStage_ && !reads("v_local") && !reads("u_model");
    readsNormals_ = reads("v_normal") || reads("a_normal") || reads("SceneLight");
}

void Shader::ReadPragma(const std::vector<std::string>& words) {
    const auto number = [&](size_t index) {
        const std::optional<float> value = ParseNumber<float>(words[index]);
        if (!value) throw Error("#pragma {}: \"{}\" is no number", words[1], words[index]);
        return *value;
    };
    if (words[1] == "queue" && words.size() == 3) {
        queue_ = ToInt(number(2));
    } else if (words[1] == "tag" && words.size() == 4) {
        tags_[words[2]] = words[3];
    } else if (words[1] == "default" && words.size() >= 4 && words.size() <= 7) {
        // One to four numbers fill the vector from x on, and the rest stay 0: "_SrcBlend 5" gives
        // (5, 0, 0, 0). A repeated default starts again from zeros.
        Vec4& value = defaults_[words[2]] = Vec4(0);
        for (size_t i = 3; i < words.size(); ++i) value[int(i - 3)] = number(i);
    } else {
        throw Error("#pragma {} is unknown, or has the wrong number of values", words[1]);
    }
}

Shader* Shader::Find(std::string_view name) {
    auto path = BuiltInPaths().find(name);
    if (path == BuiltInPaths().end()) return nullptr;
    // Kept by name, not by path, so "UI/Default" and "Sprites/Default" are two shaders though they
    // come from one file. If the file is not embedded the entry stays null, and the next call
    // tries again.
    Ref<Shader>& shader = RenderSystem::Get().shaders_[path->first];
    if (!shader) {
        const std::optional<std::string_view> source = EmbeddedFile(path->second);
        if (!source) throw Error("{} is not embedded", path->second);
        shader = New<Shader>(std::string(*source));
        shader->name = name;
    }
    return shader.Get();
}

bool Shader::Declares(std::string_view property) const { return uniforms_.contains(property) || Default(property); }

const Vec4* Shader::Default(std::string_view property) const {
    auto found = defaults_.find(property);
    return found == defaults_.end() ? nullptr : &found->second;
}

std::string Shader::Tag(std::string_view tag) const {
    auto found = tags_.find(tag);
    return found == tags_.end() ? "" : found->second;
}

}  // namespace engine
