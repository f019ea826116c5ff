#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace engine::gl {

/// Something on the GPU. An asset can outlive the device, and its names then go with the context.
struct Resource {
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    std::weak_ptr<void> device;
};

/// A shader, compiled with one set of keywords.
struct Program : Resource {
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        GLint count;
    };

    ~Program();

    /// Throws `Error` with the compiler's message, and leaves `id` 0.
    void Build(const Shader& shader, const std::string& defines);
    GLint Location(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id = 0;
    std::vector<Uniform> properties;  ///< The uniforms that a material fills.
    GLint model = -1, normalMatrix = -1, tint = -1, lightmapped = -1, lightmapScaleOffset = -1;
    uint64_t pass = 0;  ///< The last one whose camera and lights it was given.
};

}  // namespace engine::gl
