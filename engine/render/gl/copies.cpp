// The GPU's copies of assets.

#include <algorithm>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/screen.h"

namespace engine::gl {

// The OpenGL objects behind a texture. `framebuffer` and `depth` stay 0 until the texture first
// becomes a target.
struct TextureCopy : Resource {
    // The names mean something only in the context of the `Device` that made them, so once that is
    // gone they are dropped without a call. OpenGL ignores the deletion of names that are still 0.
    ~TextureCopy() {
        if (device.expired()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &id);
    }

    GLuint id = 0, framebuffer = 0, depth = 0;
    // What `SetSampling` last sent. Being empty at first, it differs from any settings, so a new
    // copy always gets them.
    std::optional<std::tuple<FilterMode, WrapMode, bool>> sampling;
    // Stays set while the texture wants no mipmaps, so that switching them on later still
    // generates them.
    bool mipmapsStale = true;
};

// The vertex array records the layout and the index buffer, so binding it is enough for a mesh
// that has not changed.
struct MeshCopy : Resource {
    ~MeshCopy() {
        if (device.expired()) return;
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }

    GLuint array = 0, vertices = 0, indices = 0;
    bool packed = false;  ///< Of `PackedVertex`es rather than `Vertex`es.
};

namespace {

/// Returns whether `copy` had to be made.
template <class Copy>
bool Provide(std::shared_ptr<Copy>& copy, const std::shared_ptr<void>& device) {
    // A copy whose device is gone counts as none. The caller must fill a new copy with OpenGL
    // objects, as its names are all 0.
    if (copy && !copy->device.expired()) return false;
    copy = std::make_shared<Copy>();
    copy->device = device;
    return true;
}

// Acts on the texture that is bound. Without mipmaps the minifying filter must be one that reads
// none, or OpenGL would treat the texture as incomplete.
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

// Makes every format read as RGBA in a shader. `RGB24` is opaque whatever its fourth byte holds;
// `Alpha8` is uploaded as red and read as white with that alpha, so a byte of 128 gives about (1,
// 1, 1, 0.5).
void SetChannels(TextureFormat format) {
    if (format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    if (format != TextureFormat::Alpha8) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// In the order of the locations in prelude.glsl. Packed vertices leave the normal to the constant that `Draw` sets.
void SetVertexLayout(bool packed) {
    struct Attribute {
        GLint size;
        GLenum type;
        size_t offset;
    };
    // Needs both the vertex array and the vertex buffer bound, since each attribute pointer
    // captures the buffer of that moment. Bytes are normalised, so a colour byte of 255 reads as
    // 1.
    const auto set = [](std::initializer_list<Attribute> attributes, GLsizei stride) {
        GLuint location = 0;
        for (auto [size, type, offset] : attributes) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, size, type, type == GL_UNSIGNED_BYTE, stride,
                                  reinterpret_cast<const void*>(offset));
        }
        // The packed layout ends at location 3. Location 4 may still be enabled from an unpacked
        // layout, and must be off for the constant normal to be used.
        for (; location < kVertexAttributes; ++location) glDisableVertexAttribArray(location);
    };
    if (packed) {
        set({{3, GL_FLOAT, offsetof(PackedVertex, position)},
             {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
             {2, GL_FLOAT, offsetof(PackedVertex, uv)},
             {2, GL_FLOAT, offsetof(PackedVertex, uv1)}},
            sizeof(PackedVertex));
    } else {
        set({{3, GL_FLOAT, offsetof(Vertex, position)},
             {4, GL_FLOAT, offsetof(Vertex, color)},
             {2, GL_FLOAT, offsetof(Vertex, uv)},
             {2, GL_FLOAT, offsetof(Vertex, uv1)},
             {3, GL_FLOAT, offsetof(Vertex, normal)}},
            sizeof(Vertex));
    }
}

/// Whether the vertices from `begin` to `end` can go to the GPU packed.
bool Packs(const Mesh& mesh, size_t begin, size_t end) {
    // A packed vertex has no normal, so it will do only where nobody reads normals. Its colour
    // must fit as well, which one vertex can spoil for the whole range.
    if (!mesh.normalsUnread) return false;
    const std::vector<Vertex>& vertices = mesh.Vertices();
    return std::all_of(vertices.begin() + ptrdiff_t(begin), vertices.begin() + ptrdiff_t(end),
                       [](const Vertex& vertex) { return PackedVertex::Fits(vertex.color); });
}

}  // namespace

// Binds to whichever texture unit is active. The first time it uploads the whole texture, later
// only the rows changed since the last call.
TextureCopy& Device::Bind(const Texture& texture) {
    const bool isNew = Provide(texture.copy_, alive_);
    TextureCopy& copy = *texture.copy_;
    if (isNew) glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);

    const bool single = texture.Format() == TextureFormat::Alpha8;
    const GLenum channels = single ? GL_RED : GL_RGBA;
    // Taking the range also empties it, so rows are sent once. Changes in rows 10 to 20 upload ten
    // rows, starting at row 10; a new copy sends everything and needs no range.
    const int begin = std::exchange(texture.changedBegin_, 0), end = std::exchange(texture.changedEnd_, 0);
    if (isNew || begin < end) {
        // Rows are stored without gaps. At the default alignment of 4, OpenGL would step 8 bytes
        // for each row of an `Alpha8` texture that is 5 wide.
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
    // The flag is cleared only if the texture wants mipmaps, because `&&` stops before the
    // exchange otherwise.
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
    // Bound before any buffer work, because the index buffer and the attributes set below are
    // recorded in the bound vertex array.
    glBindVertexArray(copy.array);

    const size_t begin = std::exchange(mesh.editedBegin_, 0), end = std::exchange(mesh.editedEnd_, 0);
    const size_t count = mesh.VertexCount();
    // An edit that no longer packs has the copy made again unpacked.
    const bool repacked = begin < end && copy.packed && !mesh.write_ && !Packs(mesh, begin, end);
    // `replaced_` is tested first so that it is cleared in any case; behind `isNew` it could stay
    // set and cause a second full upload. It is cleared before `Write`, which may set it again.
    if (std::exchange(mesh.replaced_, false) || isNew || repacked) {
        // A mesh uploaded once is expected to stay as it is; one that comes here again is
        // evidently changing.
        const GLenum usage = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        const bool packed = mesh.write_ ? mesh.writtenPacked_ : Packs(mesh, 0, count);
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        // Vertices that are written or packed go straight into mapped memory, so only storage is
        // allocated here. Unpacked ones kept by the mesh already have the buffer's form and are
        // uploaded as they are.
        if (packed || mesh.write_) {
            const size_t size = packed ? sizeof(PackedVertex) : sizeof(Vertex);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * size), nullptr, usage);
            Write(mesh, 0, count, true, packed);
        } else {
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(Vertex)), mesh.vertices_.data(), usage);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices_.size() * sizeof(uint32_t)), mesh.indices_.data(),
                     usage);
        if (isNew || std::exchange(copy.packed, packed) != packed) SetVertexLayout(packed);
        copy.packed = packed;
    } else if (begin < end) {
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        // An edit keeps the format of the rest of the buffer, since one layout serves all its
        // vertices.
        if (copy.packed || mesh.write_) {
            Write(mesh, begin, end, false, copy.packed);
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, GLintptr(begin * sizeof(Vertex)),
                            GLsizeiptr((end - begin) * sizeof(Vertex)), &mesh.vertices_[begin]);
        }
    }
}

void Device::Write(const Mesh& mesh, size_t begin, size_t end, bool whole, bool packed) {
    // OpenGL refuses to map an empty range.
    if (begin == end) return;
    const size_t size = packed ? sizeof(PackedVertex) : sizeof(Vertex);
    // Without invalidation, what is not written keeps its place.
    void* mapped =
        glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(begin * size), GLsizeiptr((end - begin) * size), GL_MAP_WRITE_BIT);
    if (!mapped) throw Error("the GPU gave no memory for {} vertices of the mesh \"{}\"", end - begin, mesh.name);
    try {
        // The span starts at vertex `begin`, not at vertex 0, which is why a writer is also told
        // `begin`. Writers fill the mapped memory directly, and no second copy of the vertices is
        // made.
        if (!packed) {
            mesh.write_(std::span(static_cast<Vertex*>(mapped), end - begin), begin, whole);
        } else if (const std::span to(static_cast<PackedVertex*>(mapped), end - begin); mesh.write_) {
            mesh.write_(to, begin, whole);
        } else {
            for (size_t i = 0; i < to.size(); ++i) to[i].Set(mesh.vertices_[begin + i]);
        }
    } catch (...) {
        // A buffer cannot be drawn from while it is mapped. What was written may be incomplete, so
        // the next `Bind` is made to upload the whole mesh.
        glUnmapBuffer(GL_ARRAY_BUFFER);
        mesh.replaced_ = true;
        throw;
    }
    // The copy can be lost meanwhile, as when the screen changes mode; it is then written again.
    if (!glUnmapBuffer(GL_ARRAY_BUFFER)) mesh.replaced_ = true;
}

// The text of the defines is the key to the shader's programs. The set is sorted, so A and B give
// "#define A 1" before "#define B 1" in whatever order they were enabled. A failed build stays in
// the map with an `id` of 0, which yields null from then on without another attempt. The shader
// owns the program that is returned.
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

    // Gives the texture its storage, which the framebuffer needs before it can be attached.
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
            // Dropping the copy makes the next attempt start afresh, rather than find a
            // framebuffer that is set and take it for a working one.
            static_cast<const Texture*>(target)->copy_.reset();
            throw Error("the GPU cannot draw into a texture of {} x {}", target->Width(), target->Height());
        }
        // The contents of a new depth buffer are undefined. The colour is kept, as `Bind` has just
        // uploaded the texture's own pixels.
        Clear(std::nullopt);
    }
    // The drawing to come outdates the mipmaps. `BindSampler` never binds the current target, so
    // they are not generated halfway through.
    copy.mipmapsStale = true;
    static_cast<const Texture*>(target)->drawnInto_ = true;
}

// Without a living copy there is nothing to fetch, and the pixels stay as they are. Only the
// binding for reading changes, so drawing still goes to the current target. The pixels arrive as
// four bytes each, for which `bytes_` must have room.
void Device::ReadBack(const Texture& texture) {
    if (!texture.copy_ || texture.copy_->device.expired()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, texture.copy_->framebuffer);
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, texture.bytes_.data());
}

}  // namespace engine::gl
