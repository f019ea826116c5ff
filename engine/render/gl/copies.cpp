// The GPU's copies of assets.

#include <cstddef>

#include "engine/base/log.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/screen.h"

namespace engine::gl {

struct TextureCopy : Resource {
    ~TextureCopy() {
        if (device.expired()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &id);
    }

    GLuint id = 0, framebuffer = 0, depth = 0;
    std::optional<std::tuple<FilterMode, WrapMode, bool>> sampling;
    bool mipmapsStale = true;
};

struct MeshCopy : Resource {
    ~MeshCopy() {
        if (device.expired()) return;
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }

    GLuint array = 0, vertices = 0, indices = 0;
};

namespace {

/// Returns whether `copy` had to be made.
template <class Copy>
bool Provide(std::shared_ptr<Copy>& copy, const std::shared_ptr<void>& device) {
    if (copy && !copy->device.expired()) return false;
    copy = std::make_shared<Copy>();
    copy->device = device;
    return true;
}

void SetSampling(const Texture& texture) {
    const bool smooth = texture.filterMode == FilterMode::Bilinear;
    const GLint enlarged = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? mipmapped : enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetChannels(TextureFormat format) {
    if (format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    if (format != TextureFormat::Alpha8) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// In the order of the locations in prelude.glsl.
void SetVertexLayout() {
    const std::pair<GLint, size_t> attributes[] = {{3, offsetof(Vertex, position)},
                                                   {4, offsetof(Vertex, color)},
                                                   {2, offsetof(Vertex, uv)},
                                                   {2, offsetof(Vertex, uv1)},
                                                   {3, offsetof(Vertex, normal)}};
    GLuint location = 0;
    for (auto [size, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

}  // namespace

TextureCopy& Device::Bind(const Texture& texture) {
    const bool isNew = Provide(texture.copy_, alive_);
    TextureCopy& copy = *texture.copy_;
    if (isNew) glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);

    const bool single = texture.Format() == TextureFormat::Alpha8;
    const GLenum channels = single ? GL_RED : GL_RGBA;
    const int begin = std::exchange(texture.changedBegin_, 0), end = std::exchange(texture.changedEnd_, 0);
    if (isNew || begin < end) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        copy.mipmapsStale = true;
    }
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0, channels,
                     GL_UNSIGNED_BYTE, texture.bytes_.data());
        SetChannels(texture.Format());
    } else if (begin < end) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, texture.Width(), end - begin, channels, GL_UNSIGNED_BYTE,
                        &texture.bytes_[texture.Offset(0, begin)]);
    }

    const std::tuple sampling(texture.filterMode, texture.wrapMode, texture.mipmaps);
    if (std::exchange(copy.sampling, sampling) != sampling) SetSampling(texture);
    if (texture.mipmaps && std::exchange(copy.mipmapsStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
    return copy;
}

void Device::Bind(const Mesh& mesh) {
    const bool isNew = Provide(mesh.copy_, alive_);
    MeshCopy& copy = *mesh.copy_;
    if (isNew) {
        glGenVertexArrays(1, &copy.array);
        glGenBuffers(1, &copy.vertices);
        glGenBuffers(1, &copy.indices);
    }
    glBindVertexArray(copy.array);

    const size_t begin = std::exchange(mesh.editedBegin_, 0), end = std::exchange(mesh.editedEnd_, 0);
    if (std::exchange(mesh.replaced_, false) || isNew) {
        const GLenum usage = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        const size_t count = mesh.VertexCount();
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(Vertex)), mesh.write_ ? nullptr : mesh.vertices_.data(),
                     usage);
        if (mesh.write_) Write(mesh, 0, count, true);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices_.size() * sizeof(uint32_t)), mesh.indices_.data(),
                     usage);
        if (isNew) SetVertexLayout();
    } else if (begin < end) {
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        if (mesh.write_) {
            Write(mesh, begin, end, false);
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, GLintptr(begin * sizeof(Vertex)),
                            GLsizeiptr((end - begin) * sizeof(Vertex)), &mesh.vertices_[begin]);
        }
    }
}

void Device::Write(const Mesh& mesh, size_t begin, size_t end, bool whole) {
    if (begin == end) return;
    // Without invalidation, what is not written keeps its place.
    void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(begin * sizeof(Vertex)),
                                    GLsizeiptr((end - begin) * sizeof(Vertex)), GL_MAP_WRITE_BIT);
    if (!mapped) throw Error("the GPU gave no memory for {} vertices of the mesh \"{}\"", end - begin, mesh.name);
    try {
        mesh.write_(std::span(static_cast<Vertex*>(mapped), end - begin), begin, whole);
    } catch (...) {
        glUnmapBuffer(GL_ARRAY_BUFFER);
        mesh.replaced_ = true;
        throw;
    }
    // The copy can be lost meanwhile, as when the screen changes mode; it is then written again.
    if (!glUnmapBuffer(GL_ARRAY_BUFFER)) mesh.replaced_ = true;
}

Program* Device::Compiled(const Shader& shader, const std::set<std::string>& keywords) {
    std::string defines;
    for (const std::string& keyword : keywords) defines += "#define " + keyword + " 1\n";
    std::shared_ptr<Program>& program = shader.programs_[defines];
    if (Provide(program, alive_)) Guarded("shader " + shader.name, [&] { program->Build(shader, defines); });
    return program->id ? program.get() : nullptr;
}

void Device::SetTarget(const RenderTexture* target) {
    target_ = target;
    targetSize_ = target ? target->Size() : Screen::Size();
    glViewport(0, 0, GLsizei(targetSize_.x), GLsizei(targetSize_.y));
    if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);

    TextureCopy& copy = Bind(*target);
    const bool isNew = !copy.framebuffer;
    if (isNew) glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    if (isNew) {
        glGenRenderbuffers(1, &copy.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->Width(), target->Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depth);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.id, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            static_cast<const Texture*>(target)->copy_.reset();
            throw Error("the GPU cannot draw into a texture of {} x {}", target->Width(), target->Height());
        }
        Clear(std::nullopt);
    }
    copy.mipmapsStale = true;
    static_cast<const Texture*>(target)->drawnInto_ = true;
}

void Device::ReadBack(const Texture& texture) {
    if (!texture.copy_ || texture.copy_->device.expired()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, texture.copy_->framebuffer);
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, texture.bytes_.data());
}

}  // namespace engine::gl
