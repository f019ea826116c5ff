/*
 * Builds an OpenGL program from a `Shader` and finds out where its uniforms are. `Program::Build`
 * has `Attach` compile each stage, links the two and then sorts the uniforms: those beginning with
 * "u_" belong to the engine, and the rest become `properties` for materials to fill.
 */
#include "engine/render/gl/program.h"

#include "engine/base/embedded_files.h"
#include "engine/base/strings.h"

namespace engine::gl {
namespace {

constexpr const char* kStandardVertexStage = "void main() { StandardVertex(a_position); }";

/// The compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& defines, const std::string& body) {
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}{}\n#line 1\n{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
                    defines, EmbeddedFile("engine/render/shaders/prelude.glsl").value(), body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader; it lives on for as long as it is attached to the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::~Program() {
    if (!device.expired()) glDeleteProgram(id);
}

void Program::Build(const Shader& shader, const std::string& defines) {
    id = glCreateProgram();
    std::string complaints =
        Attach(id, GL_VERTEX_SHADER, defines, shader.HasVertexStage() ? shader.Source() : kStandardVertexStage);
    // A stage that fails does not throw by itself. Linking then fails, and the complaints about
    // both stages are reported together.
    complaints += Attach(id, GL_FRAGMENT_SHADER, defines, shader.Source());
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        // With `id` back at 0, `Device::Compiled` can tell that the build failed.
        glDeleteProgram(std::exchange(id, 0));
        throw Error("{}", Trim(complaints.empty() ? log : complaints.c_str()));
    }

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = "";
        Uniform uniform{};
        glGetActiveUniform(id, GLuint(i), sizeof name, nullptr, &uniform.count, &uniform.type, name);
        uniform.location = Location(name);
        // OpenGL reports an array by its first element, so "_Weights[0]" becomes "_Weights", the
        // name a material uses.
        uniform.name = Split(name, "[").front();
        if (!uniform.name.starts_with("u_")) properties.push_back(std::move(uniform));
    }
    model = Location("u_model");
    normalMatrix = Location("u_normalMatrix");
    tint = Location("u_tint");
    lightmapped = Location("u_lightmapped");
    lightmapScaleOffset = Location("u_lightmapScaleOffset");
}

}  // namespace engine::gl
